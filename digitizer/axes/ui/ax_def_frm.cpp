/*
 * Builds the axis panel: name and colour, the two basic points, and the tick settings, which are a
 * stack of an automatic page and a tick list page. The constructor creates the widgets and their
 * starting state but connects no signals and gives the tick list no model, so the panel does
 * nothing until its user wires it up. Afterwards only SetDirection and ShowAutomaticPage change it
 * from here.
 */
#include "axes/ui/ax_def_frm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "axes/axis_panel_logic.h"
#include "axes/ui/mode_button.h"

namespace tracely {

namespace {

// Shared by all push buttons of the panel, so that the button columns line up whatever their
// captions.
constexpr int kButtonWidth = 52;

QPushButton* Button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedWidth(kButtonWidth);
    return b;
}

// A button that switches an input mode on and off. It goes through ShowModeArmed at once, so it
// starts with the look of a mode that is not armed.
QPushButton* ModeButton(const QString& text, const QString& name, QWidget* parent)
{
    QPushButton* b = Button(text, name, parent);
    ShowModeArmed(b, false);
    return b;
}

QGroupBox* Group(const QString& title, const QString& name, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    // Copies the title once; code that changes the title later must set the accessible name again,
    // as SetDirection does.
    g->setAccessibleName(title);
    return g;
}

}  // namespace

TAxDefFrm::TAxDefFrm(QWidget* parent) : QFrame(parent)
{
    setObjectName("AxDefFrm");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    // Name and colour.
    GroupBox4 = Group("Name+Color", "GroupBox4", this);
    auto* nc = new QHBoxLayout(GroupBox4);
    nc->setContentsMargins(6, 4, 6, 6);
    AxNmEdt = new QLineEdit(GroupBox4);
    AxNmEdt->setObjectName("AxNmEdt");
    AxNmEdt->setAccessibleName("Axis name");
    AxClrBx = new TColourBox(GroupBox4);
    AxClrBx->setObjectName("AxClrBx");
    // The starting colour is the one TAxDiscr defines for a new axis.
    AxClrBx->SetColor(TAxDiscr::NewAxisColor);
    nc->addWidget(AxNmEdt, 1);
    nc->addWidget(AxClrBx);
    v->addWidget(GroupBox4);

    // Basic points.
    BsBx = Group("Setting of X Axis", "BsBx", this);
    auto* bs = new QHBoxLayout(BsBx);
    bs->setContentsMargins(6, 2, 6, 6);
    CrdFrm1 = new TCrdFrm("Start", BsBx);
    CrdFrm1->setObjectName("CrdFrm1");
    CrdFrm2 = new TCrdFrm("End", BsBx);
    CrdFrm2->setObjectName("CrdFrm2");
    auto* bsButtons = new QVBoxLayout;
    BtnInpBsc = ModeButton("Input", "BtnInpBsc", BsBx);
    BtnDelBsc = Button("Delete", "BtnDelBsc", BsBx);
    bsButtons->addStretch(1);
    bsButtons->addWidget(BtnInpBsc);
    bsButtons->addWidget(BtnDelBsc);
    // The captions stand once at the left and serve both point frames, so their order must match
    // the rows inside the frames.
    bs->addWidget(RowCaptions({"X:", "Y:"}, BsBx));
    bs->addWidget(CrdFrm1);
    bs->addWidget(CrdFrm2);
    bs->addStretch(1);
    bs->addLayout(bsButtons);
    v->addWidget(BsBx);

    // Ticks.
    AxSclGrp = Group("Setting of Ticks", "AxSclGrp", this);
    auto* sg = new QVBoxLayout(AxSclGrp);
    sg->setContentsMargins(6, 2, 6, 6);
    AutoPnl = new QFrame(AxSclGrp);
    AutoPnl->setObjectName("AutoPnl");
    auto* ap = new QHBoxLayout(AutoPnl);
    ap->setContentsMargins(0, 0, 0, 0);
    AutoCh = new QCheckBox("Automatic", AutoPnl);
    AutoCh->setObjectName("AutoCh");
    ap->addWidget(AutoCh);
    ap->addStretch(1);
    // The switch hides at the first tick; its room stays, so that the tick buttons do
    // not move under the mouse ("Delete" would take the place of "Input").
    QSizePolicy keepRoom = AutoPnl->sizePolicy();
    // sizePolicy() returns a copy, so the changed policy has to be set back on the panel to take
    // effect.
    keepRoom.setRetainSizeWhenHidden(true);
    AutoPnl->setSizePolicy(keepRoom);
    sg->addWidget(AutoPnl);
    SclPg = new QStackedWidget(AxSclGrp);
    SclPg->setObjectName("SclPg");
    sg->addWidget(SclPg);

    // The automatic page.
    AutSht = new QWidget(SclPg);
    AutSht->setObjectName("AutSht");
    auto* au = new QVBoxLayout(AutSht);
    au->setContentsMargins(0, 0, 0, 0);
    auto* pts = new QHBoxLayout;
    SclPntFrm1 = new TSclPntFrm("First", AutSht);
    SclPntFrm1->setObjectName("SclPntFrm1");
    SclPntFrm2 = new TSclPntFrm("Last", AutSht);
    SclPntFrm2->setObjectName("SclPntFrm2");
    auto* sclButtons = new QVBoxLayout;
    BtnInpScl = ModeButton("Input", "BtnInpScl", AutSht);
    BtnDelScl = Button("Delete", "BtnDelScl", AutSht);
    sclButtons->addStretch(1);
    sclButtons->addWidget(BtnInpScl);
    sclButtons->addWidget(BtnDelScl);
    // One caption more than for the basic points, because a scale point also has a value.
    pts->addWidget(RowCaptions({"Value:", "X:", "Y:"}, AutSht));
    pts->addWidget(SclPntFrm1);
    pts->addWidget(SclPntFrm2);
    pts->addStretch(1);
    pts->addLayout(sclButtons);
    au->addLayout(pts);
    auto* tn = new QGridLayout;
    auto* tnLbl = new QLabel("Tick Number:", AutSht);
    NTckEdt = new QSpinBox(AutSht);
    NTckEdt->setObjectName("NTckEdt");
    // The upper limit comes from the panel logic, so the two cannot drift apart. Zero is allowed:
    // it means no ticks between the first and the last.
    NTckEdt->setRange(0, TAxisPanelLogic::MaxTickNumber);
    NTckEdt->setValue(1);
    tnLbl->setBuddy(NTckEdt);
    AxClcBtn = Button("Calc", "AxClcBtn", AutSht);
    tn->addWidget(tnLbl, 0, 0);
    tn->addWidget(NTckEdt, 0, 1);
    // Column 2 is left empty and takes the stretch set below, which pushes the button to the right
    // edge; the note under it spans all four columns.
    tn->addWidget(AxClcBtn, 0, 3);
    tn->addWidget(new QLabel("(Exclude first and last ticks)", AutSht), 1, 0, 1, 4);
    tn->setColumnStretch(2, 1);
    au->addLayout(tn);
    au->addStretch(1);
    SclPg->addWidget(AutSht);

    // The tick page.
    HndSht = new QWidget(SclPg);
    HndSht->setObjectName("HndSht");
    auto* hn = new QVBoxLayout(HndSht);
    hn->setContentsMargins(0, 0, 0, 0);
    auto* inc = new QHBoxLayout;
    IncCh = new QCheckBox("Auto Increm", HndSht);
    IncCh->setObjectName("IncCh");
    IncGrp = new QGroupBox(HndSht);
    IncGrp->setObjectName("IncGrp");
    IncGrp->setAccessibleName("Increment operation");
    IncGrp->setFlat(true);
    auto* ig = new QHBoxLayout(IncGrp);
    ig->setContentsMargins(2, 0, 2, 0);
    IncAdd = new QRadioButton("+", IncGrp);
    IncAdd->setAccessibleName("Add the increment");
    IncMul = new QRadioButton("x", IncGrp);
    IncMul->setAccessibleName("Multiply by the increment");
    IncChoice = new QButtonGroup(IncGrp);
    // The ids are the increment modes: TTickIncrement multiplies for 1 and adds otherwise, so id
    // and mode can be passed on unchanged. Renumbering them would swap the operation.
    IncChoice->addButton(IncAdd, 0);
    IncChoice->addButton(IncMul, 1);
    IncAdd->setChecked(true);
    ig->addWidget(IncAdd);
    ig->addWidget(IncMul);
    IncEdt = new QLineEdit(HndSht);
    IncEdt->setObjectName("IncEdt");
    IncEdt->setAccessibleName("Increment");
    IncEdt->setFixedWidth(60);
    inc->addWidget(IncCh);
    inc->addWidget(IncGrp);
    inc->addWidget(IncEdt);
    inc->addStretch(1);
    hn->addLayout(inc);

    auto* list = new QHBoxLayout;
    PntLst = new QTreeView(HndSht);
    PntLst->setObjectName("PntLst");
    PntLst->setAccessibleName("Ticks");
    // Together with the next line this makes the tree view look and act like a flat table.
    PntLst->setRootIsDecorated(false);
    PntLst->setItemsExpandable(false);
    // Lets Qt measure one row and apply its height to the rest, so every row must have the same
    // height.
    PntLst->setUniformRowHeights(true);
    PntLst->setAllColumnsShowFocus(true);
    PntLst->setSelectionBehavior(QAbstractItemView::SelectRows);
    PntLst->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place.
    PntLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PntLst->header()->setStretchLastSection(false);
    // Columns cannot be dragged into another order.
    PntLst->header()->setSectionsMovable(false);
    PntLst->setMinimumHeight(200);
    auto* lblButtons = new QVBoxLayout;
    LblInpBtn = ModeButton("Input", "LblInpBtn", HndSht);
    LblDelBtn = Button("Delete", "LblDelBtn", HndSht);
    LblSrtBtn = Button("Sort", "LblSrtBtn", HndSht);
    LblChBtn = Button("Check", "LblChBtn", HndSht);
    LblClrBtn = Button("Clear", "LblClrBtn", HndSht);
    // Top to bottom in this order; the stretch after the loop keeps the buttons together at the
    // top.
    for (QPushButton* b : {LblInpBtn, LblDelBtn, LblSrtBtn, LblChBtn, LblClrBtn}) lblButtons->addWidget(b);
    lblButtons->addStretch(1);
    list->addWidget(PntLst, 1);
    list->addLayout(lblButtons);
    hn->addLayout(list, 1);
    SclPg->addWidget(HndSht);
    // Agrees with the "Automatic" box, which starts unchecked.
    SclPg->setCurrentWidget(HndSht);

    // The only part with a stretch factor, so the ticks take all extra height while they are
    // visible.
    v->addWidget(AxSclGrp, 1);
    // Name and basic points keep their height; with "Setting of Ticks" hidden the space
    // below them stays empty.
    GroupBox4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    BsBx->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // With factor 0 this spacer yields to the tick group and gets the spare height only once that
    // group is hidden.
    v->addStretch(0);
}

// Changes the group's caption alone; the captions "X:" and "Y:" name coordinates and hold for both
// directions.
void TAxDefFrm::SetDirection(bool isX)
{
    BsBx->setTitle(isX ? "Setting of X Axis" : "Setting of Y Axis");
    BsBx->setAccessibleName(BsBx->title());
}

// Switches by widget rather than index, so the order of the pages in the stack does not matter.
// The "Automatic" box is left as it is; the caller keeps the two in step.
void TAxDefFrm::ShowAutomaticPage(bool automatic) { SclPg->setCurrentWidget(automatic ? AutSht : HndSht); }

}  // namespace tracely
