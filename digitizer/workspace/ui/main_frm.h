#pragma once
#include <QMainWindow>

#include "model/session.h"
#include "workspace/ui/qt_messages.h"

namespace tracely {

// The main window of the digitizer. Creating it reads the settings and makes the
// service directories; its first show creates the work, which reopens the last
// project; closing saves the project and the settings.
class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFrm(QWidget* parent = nullptr);

    TDigitizerSession& Session() { return session_; }
    IMessages& Messages() { return messages_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtMessages messages_;
    TDigitizerSession session_{messages_};
    bool workCreated_ = false;
};

}  // namespace tracely
