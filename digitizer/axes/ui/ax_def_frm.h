#pragma once
// The axis definition part of the axis panel: name and colour, the basic points, and
// "Setting of Ticks" with its automatic page (scale points, "Calc") and its tick page
// (auto increment, the tick list and its buttons).
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeView>

#include "axes/ui/colour_box.h"
#include "axes/ui/point_frames.h"

namespace tracely {

class TAxDefFrm : public QFrame {
    Q_OBJECT
public:
    explicit TAxDefFrm(QWidget* parent = nullptr);
    // "Setting of X Axis" / "Setting of Y Axis".
    void SetDirection(bool isX);
    // The automatic page (true) or the tick page of SclPg.
    void ShowAutomaticPage(bool automatic);

    QGroupBox* GroupBox4;
    QLineEdit* AxNmEdt;
    TColourBox* AxClrBx;

    QGroupBox* BsBx;
    TCrdFrm* CrdFrm1;
    TCrdFrm* CrdFrm2;
    QPushButton* BtnInpBsc;
    QPushButton* BtnDelBsc;

    QGroupBox* AxSclGrp;
    QFrame* AutoPnl;
    QCheckBox* AutoCh;
    QStackedWidget* SclPg;

    QWidget* AutSht;
    TSclPntFrm* SclPntFrm1;
    TSclPntFrm* SclPntFrm2;
    QPushButton* BtnInpScl;
    QPushButton* BtnDelScl;
    QSpinBox* NTckEdt;
    QPushButton* AxClcBtn;

    QWidget* HndSht;
    QCheckBox* IncCh;
    QGroupBox* IncGrp;
    QRadioButton* IncAdd;  // "+"
    QRadioButton* IncMul;  // "x"
    QButtonGroup* IncChoice;
    QLineEdit* IncEdt;
    QPushButton* LblInpBtn;
    QPushButton* LblDelBtn;
    QPushButton* LblSrtBtn;
    QPushButton* LblChBtn;
    QPushButton* LblClrBtn;
    QTreeView* PntLst;
};

}  // namespace tracely
