/*
 * Lays out the curve list with its two buttons to the right, inside one titled group. It only
 * builds the widgets; filling the list and reacting to the buttons is left to the code that holds
 * the frame.
 */
#include "curves/ui/crv_frm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tracely {

TCrvFrm::TCrvFrm(QWidget* parent) : QFrame(parent)
{
    setObjectName("CrvFrm");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    GroupBox1 = new QGroupBox("Curve List", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setAccessibleName(GroupBox1->title());
    auto* h = new QHBoxLayout(GroupBox1);
    h->setContentsMargins(6, 4, 6, 6);

    CrvLst = new QListWidget(GroupBox1);
    CrvLst->setObjectName("CrvLst");
    CrvLst->setAccessibleName("Curve List");
    // 180 wide where the panel has the room; narrower rather than under the buttons.
    CrvLst->setMaximumWidth(180);
    CrvLst->setMinimumWidth(110);
    // The height does not follow the number of curves; a longer list scrolls.
    CrvLst->setFixedHeight(96);
    CrvLst->setSelectionMode(QAbstractItemView::SingleSelection);
    CrvLst->setSelectionBehavior(QAbstractItemView::SelectRows);
    CrvLst->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* buttons = new QVBoxLayout;
    CrvNewBtn = new QPushButton("Input", GroupBox1);
    CrvNewBtn->setObjectName("CrvNewBtn");
    CrvDelBtn = new QPushButton("Delete", GroupBox1);
    CrvDelBtn->setObjectName("CrvDelBtn");
    buttons->addWidget(CrvNewBtn);
    buttons->addWidget(CrvDelBtn);
    // Takes the height left under the buttons, so they stay together at the top.
    buttons->addStretch(1);

    // With the stretch the list takes the spare width first, within its limits of 110 and 180.
    h->addWidget(CrvLst, 1);
    h->addLayout(buttons);
    v->addWidget(GroupBox1);
}

}  // namespace tracely
