#pragma once
// The picture frame of the splash form and the About dialog: the program's name, what
// it is for, its version and the credits, on a shaded panel.
#include <QDialog>
#include <QFrame>
#include <QWidget>

namespace tracely {

inline constexpr const char* kPurposeLine = "Data digitizing for EXFOR database";
inline constexpr const char* kVersionLine = "Version 3.5";

class TPicFrm : public QFrame {
    Q_OBJECT
public:
    explicit TPicFrm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shown while the program starts: the picture frame and "Loading...", borderless,
// centred, not enabled.
class TSplshFrm : public QWidget {
    Q_OBJECT
public:
    TSplshFrm();
};

// "About Tracely 3.0": the picture frame and "OK".
class TAbtDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAbtDlg(QWidget* parent = nullptr);
};

}  // namespace tracely
