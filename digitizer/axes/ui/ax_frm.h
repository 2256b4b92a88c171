#pragma once
// The axis list part of the axis panel: the direction's variable (heading, unit, scale)
// and the list of its axes with "Input" and "Delete".
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "axes/ui/hd_frm.h"
#include "axes/ui/point_frames.h"

namespace tracely {

class TAxFrm : public QFrame {
    Q_OBJECT
public:
    TAxFrm(TDigitizerSession& session, TDtMdl& dictionary, QWidget* parent = nullptr);
    // Captions of the direction: "X Axis", "Available X Axes" (Y alike).
    void SetDirection(bool isX);

    QGroupBox* NmGrp;
    THdFrm* XHdFrm;
    TSclFrm* SclFrm;
    QGroupBox* AxGrp;
    QPushButton* AxNewBtn;
    QPushButton* AxDelBtn;
    QListWidget* AxLst;
};

}  // namespace tracely
