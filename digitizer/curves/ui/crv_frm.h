#pragma once
// The curve list part of the curve panel: the names of the work's curves with "Input"
// (a new curve) and "Delete".
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace tracely {

class TCrvFrm : public QFrame {
    Q_OBJECT
public:
    explicit TCrvFrm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QPushButton* CrvNewBtn;
    QPushButton* CrvDelBtn;
    QListWidget* CrvLst;
};

}  // namespace tracely
