#pragma once
// The result dialogs of "Check" on the tick page: "Quantization Error" (TAXInfDlg) for
// a scale that passed, "Axis Information" (TChRsltDlg) with the ticks and their steps
// for one that did not.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "axes/axis_check.h"

namespace tracely {

class TAXInfDlg : public QDialog {
    Q_OBJECT
public:
    // caption: the axis name; topLine: "Axis Scale is OK" or the two-ticks warning;
    // quantLine: the quantization error with its unit.
    TAXInfDlg(const std::string& caption, const std::string& topLine, const std::string& quantLine,
              QWidget* parent = nullptr);

    QLabel* TopLbl;
    QGroupBox* QntGrp;
    QLabel* QntLbl;
};

class TChRsltDlg : public QDialog {
    Q_OBJECT
public:
    // groupCaption: axis name + "; Scale: " + scale text; reason: why the scale is
    // degenerate (empty when the check found none).
    TChRsltDlg(const std::string& groupCaption, const std::string& topLine, const std::string& reason, bool isX,
               const std::vector<TAxisInfoRow>& rows, QWidget* parent = nullptr);

    QGroupBox* InfGrp;
    QLabel* TopLbl;
    QLabel* ReasonLbl;
    QTreeWidget* RsltLst;
};

}  // namespace tracely
