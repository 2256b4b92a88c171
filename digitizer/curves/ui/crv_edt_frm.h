#pragma once
// The curve editor part of the curve panel: name and colour, the values of the
// additional variables, the axes of the curve, the mark buttons of the symmetric and
// the unsymmetric page, the three point lists and the buttons that delete rows and
// marks. The panel fills it and wires its controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include "axes/ui/colour_box.h"
#include "curves/curve_kind.h"

namespace tracely {

class TCrvEdtFrm : public QFrame {
    Q_OBJECT
public:
    explicit TCrvEdtFrm(QWidget* parent = nullptr);

    // The button that arms a mode.
    QPushButton* ModeButton(TCurveMode mode) const;
    // The point list of a row list.
    QTableView* List(TRowList list) const;

    QGroupBox* GroupBox4;
    QLineEdit* NmEdt;
    TColourBox* ClrBx;

    QGroupBox* IndpGrp;
    QLabel* VarLbl1;
    QLineEdit* VEdt1;
    QLabel* VarLbl2;
    QLineEdit* VEdt2;

    QGroupBox* GroupBox2;
    QLabel* XaxLbl;
    QComboBox* XCmbBx;
    QLabel* YaxLbl;
    QComboBox* YCmbBx;

    QFrame* Panel1;
    QCheckBox* SymCh;
    QStackedWidget* ErrPg;
    QWidget* SymTb;
    QPushButton* PntBtn;
    QPushButton* ErrXBtn;
    QPushButton* ErrYBtn;
    QPushButton* ErrMassBtn;
    QPushButton* ErrXYBtn;
    QPushButton* MinMaxBtn;
    QWidget* AssymTb;
    QPushButton* PntUnsymBtn;
    QPushButton* ErrXPlsBtn;
    QPushButton* ErrYPlsBtn;
    QPushButton* ErrMassYplsBtn;
    QPushButton* ErrMassXYplsBtn;
    QPushButton* ClrExtractBtn;  // "By Colour...": the "Points by Colour" dialog

    QGroupBox* GroupBox1;
    QStackedWidget* PntPg;
    QWidget* PntSht;
    QTableView* PntLst;
    QWidget* MassSht;
    QTableView* MinMaxLst;
    QWidget* UnsymSht;
    QTableView* UnsymLst;

    QFrame* Panel3;
    QPushButton* DelPntBtn;
    QPushButton* DelErrXBtn;
    QPushButton* DelErrYBtn;
    QPushButton* ClrBtn;
};

}  // namespace tracely
