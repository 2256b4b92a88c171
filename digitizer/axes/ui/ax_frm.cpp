/*
 * Builds the upper part of the axis panel from two group boxes, one with the heading and scale
 * frames and one with the axis list and its two buttons. It connects no signals: the widgets are
 * public members, and the owning panel wires and fills them. Only the captions depend on the
 * direction, and they can be switched at any time.
 */
#include "axes/ui/ax_frm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tracely {

TAxFrm::TAxFrm(TDigitizerSession& session, TDtMdl& dictionary, QWidget* parent) : QFrame(parent)
{
    setObjectName("AxFrm");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    NmGrp = new QGroupBox("X Axis", this);
    NmGrp->setObjectName("NmGrp");
    auto* nm = new QVBoxLayout(NmGrp);
    nm->setContentsMargins(6, 4, 6, 6);
    XHdFrm = new THdFrm(session, dictionary, NmGrp);
    XHdFrm->setObjectName("XHdFrm");
    SclFrm = new TSclFrm(NmGrp);
    SclFrm->setObjectName("SclFrm");
    nm->addWidget(XHdFrm);
    nm->addWidget(SclFrm);
    v->addWidget(NmGrp);

    AxGrp = new QGroupBox("Available X Axes", this);
    AxGrp->setObjectName("AxGrp");
    auto* ax = new QHBoxLayout(AxGrp);
    ax->setContentsMargins(6, 4, 6, 6);
    AxLst = new QListWidget(AxGrp);
    AxLst->setObjectName("AxLst");
    AxLst->setSelectionMode(QAbstractItemView::SingleSelection);
    AxLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A fixed height keeps the frame from growing with the number of axes; a longer list scrolls.
    AxLst->setFixedHeight(76);
    auto* buttons = new QVBoxLayout;
    AxNewBtn = new QPushButton("Input", AxGrp);
    AxNewBtn->setObjectName("AxNewBtn");
    AxDelBtn = new QPushButton("Delete", AxGrp);
    AxDelBtn->setObjectName("AxDelBtn");
    buttons->addWidget(AxNewBtn);
    buttons->addWidget(AxDelBtn);
    buttons->addStretch(1);
    ax->addWidget(AxLst, 1, Qt::AlignTop);
    ax->addLayout(buttons);
    v->addWidget(AxGrp);
    // Comes last because it writes to both groups and the list, which must exist by then.
    SetDirection(true);
}

void TAxFrm::SetDirection(bool isX)
{
    NmGrp->setTitle(isX ? "X Axis" : "Y Axis");
    // The accessible names are copied from the titles, so they follow each change of direction.
    NmGrp->setAccessibleName(NmGrp->title());
    AxGrp->setTitle(isX ? "Available X Axes" : "Available Y Axes");
    AxGrp->setAccessibleName(AxGrp->title());
    AxLst->setAccessibleName(AxGrp->title());
}

}  // namespace tracely
