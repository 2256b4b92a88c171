#pragma once
#include <QMainWindow>

namespace tracely {

// The main window of the digitizer.
class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFrm(QWidget* parent = nullptr);
};

}  // namespace tracely
