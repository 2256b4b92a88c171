/*
 * Builds the controls of the curve editor and maps modes and row lists to the widgets made here.
 * The constructor works from top to bottom and adds each group to one vertical layout, so its
 * order is the order on screen. Widgets get their parent when they are made, and Qt deletes them
 * with it, so the public pointers hold as long as the frame lives. No signal is connected and no
 * curve is read here; the code that uses the frame does both through those pointers and through
 * the two lookup methods.
 */
#include "curves/ui/crv_edt_frm.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace tracely {

namespace {

// The caption is set a second time as the accessible name, so a later change of the title has to
// change both.
QGroupBox* Group(const char* name, const char* caption, QWidget* parent)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setAccessibleName(caption);
    return g;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// A mark button: it stays pressed while its mode is armed, which screen readers tell.
QPushButton* ModeBtn(const char* name, const char* caption, QWidget* parent)
{
    QPushButton* b = Button(name, caption, parent);
    // A click toggles only the button clicked, and nothing here makes the mode buttons exclusive.
    // Whoever handles the click has to set the pressed state of the others.
    b->setCheckable(true);
    return b;
}

// A report list: grid lines, whole rows selected one at a time, read-only, no row
// numbers, rows of one height so that long lists scroll without measuring rows. Tab
// leaves the list (the arrow keys move within it), so a curve of thousands of points
// does not stand between the keyboard and the buttons below.
QTableView* ReportList(const char* name, const char* accessibleName, QWidget* parent)
{
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    t->setAccessibleName(accessibleName);
    t->setShowGrid(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    t->setWordWrap(false);
    t->setCornerButtonEnabled(false);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Selecting a whole row touches each column, so with highlighting on, the captions would
    // change their look with every selection.
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column keeps its own width as the others do; a list wider than its columns shows
    // blank space on the right.
    t->horizontalHeader()->setStretchLastSection(false);
    return t;
}

// Makes one page with a list filling it. The page is returned and the list comes back through
// `list`, which must not be null; the page owns the list, and the caller still has to add the page
// to its stack.
QWidget* Sheet(const char* name, QTableView** list, const char* listName, const char* accessibleName,
               QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    *list = ReportList(listName, accessibleName, page);
    l->addWidget(*list);
    return page;
}

}  // namespace

TCrvEdtFrm::TCrvEdtFrm(QWidget* parent) : QFrame(parent)
{
    setObjectName("CrvEdtFrm");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    GroupBox4 = Group("GroupBox4", "Name+Color", this);
    auto* nm = new QHBoxLayout(GroupBox4);
    nm->setContentsMargins(6, 4, 6, 6);
    NmEdt = new QLineEdit(GroupBox4);
    NmEdt->setObjectName("NmEdt");
    NmEdt->setAccessibleName("Curve Name");
    ClrBx = new TColourBox(GroupBox4);
    ClrBx->setObjectName("ClrBx");
    ClrBx->SetColor(0x00FF00);
    // The stretch of 1 gives spare width to the name, while the colour box keeps its preferred
    // size.
    nm->addWidget(NmEdt, 1);
    nm->addWidget(ClrBx);
    v->addWidget(GroupBox4);

    IndpGrp = Group("IndpGrp", "Additional Independent Variables", this);
    auto* ind = new QFormLayout(IndpGrp);
    ind->setContentsMargins(6, 4, 6, 6);
    ind->setVerticalSpacing(3);
    // Both variable labels start without text, as their captions depend on the work being edited.
    VarLbl1 = new QLabel(IndpGrp);
    VarLbl1->setObjectName("VarLbl1");
    VEdt1 = new QLineEdit(IndpGrp);
    VEdt1->setObjectName("VEdt1");
    // addRow makes a buddy only when it builds the label from a text. For a ready label it has to
    // be set by hand, and screen readers name the field by it.
    VarLbl1->setBuddy(VEdt1);
    VarLbl2 = new QLabel(IndpGrp);
    VarLbl2->setObjectName("VarLbl2");
    VEdt2 = new QLineEdit(IndpGrp);
    VEdt2->setObjectName("VEdt2");
    VarLbl2->setBuddy(VEdt2);
    ind->addRow(VarLbl1, VEdt1);
    ind->addRow(VarLbl2, VEdt2);
    v->addWidget(IndpGrp);

    GroupBox2 = Group("GroupBox2", "Axes", this);
    auto* ax = new QFormLayout(GroupBox2);
    ax->setContentsMargins(6, 4, 6, 6);
    ax->setVerticalSpacing(3);
    XaxLbl = new QLabel("X Axis:", GroupBox2);
    XaxLbl->setObjectName("XaxLbl");
    XCmbBx = new QComboBox(GroupBox2);
    XCmbBx->setObjectName("XCmbBx");
    XaxLbl->setBuddy(XCmbBx);
    YaxLbl = new QLabel("Y Axis:", GroupBox2);
    YaxLbl->setObjectName("YaxLbl");
    YCmbBx = new QComboBox(GroupBox2);
    YCmbBx->setObjectName("YCmbBx");
    YaxLbl->setBuddy(YCmbBx);
    ax->addRow(XaxLbl, XCmbBx);
    ax->addRow(YaxLbl, YCmbBx);
    v->addWidget(GroupBox2);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->setSpacing(3);
    SymCh = new QCheckBox("Symmetric Error", Panel1);
    SymCh->setObjectName("SymCh");
    SymCh->setChecked(true);
    // Points found by their colour in the picture, beside the buttons that click them.
    ClrExtractBtn = Button("ClrExtractBtn", "By Colour...", Panel1);
    ClrExtractBtn->setToolTip("Find the curve's points by their colour in the picture");
    // Made without a parent: addLayout below hands the row to p1, which then owns it. The stretch
    // between the two controls keeps the button at the right edge.
    auto* symRow = new QHBoxLayout;
    symRow->addWidget(SymCh);
    symRow->addStretch(1);
    symRow->addWidget(ClrExtractBtn);
    p1->addLayout(symRow);
    ErrPg = new QStackedWidget(Panel1);
    ErrPg->setObjectName("ErrPg");

    SymTb = new QWidget(ErrPg);
    SymTb->setObjectName("SymTb");
    auto* sg = new QGridLayout(SymTb);
    sg->setContentsMargins(0, 0, 0, 0);
    sg->setSpacing(3);
    PntBtn = ModeBtn("PntBtn", "Point", SymTb);
    ErrXBtn = ModeBtn("ErrXBtn", "Err X", SymTb);
    ErrYBtn = ModeBtn("ErrYBtn", "Err Y", SymTb);
    ErrMassBtn = ModeBtn("ErrMassBtn", "ErrMass Y", SymTb);
    ErrXYBtn = ModeBtn("ErrXYBtn", "ErrMass XY", SymTb);
    MinMaxBtn = ModeBtn("MinMaxBtn", "Min_Max", SymTb);
    sg->addWidget(PntBtn, 0, 0);
    sg->addWidget(ErrXBtn, 0, 1);
    sg->addWidget(ErrYBtn, 0, 2);
    sg->addWidget(ErrMassBtn, 1, 0);
    sg->addWidget(ErrXYBtn, 1, 1);
    sg->addWidget(MinMaxBtn, 1, 2);

    // Same grid of three columns as the symmetric page, but with five modes, since Min_Max has no
    // button here.
    AssymTb = new QWidget(ErrPg);
    AssymTb->setObjectName("AssymTb");
    auto* ag = new QGridLayout(AssymTb);
    ag->setContentsMargins(0, 0, 0, 0);
    ag->setSpacing(3);
    PntUnsymBtn = ModeBtn("PntUnsymBtn", "Point", AssymTb);
    ErrXPlsBtn = ModeBtn("ErrXPlsBtn", "Err X-/+", AssymTb);
    ErrYPlsBtn = ModeBtn("ErrYPlsBtn", "Err Y-/+", AssymTb);
    ErrMassYplsBtn = ModeBtn("ErrMassYplsBtn", "ErrMass Y -/+", AssymTb);
    ErrMassXYplsBtn = ModeBtn("ErrMassXYplsBtn", "ErrMass XY -/+", AssymTb);
    ag->addWidget(PntUnsymBtn, 0, 0);
    ag->addWidget(ErrXPlsBtn, 0, 1);
    ag->addWidget(ErrYPlsBtn, 0, 2);
    // Spans one row and two columns, so it fills columns 0 and 1 and the last button goes to
    // column 2. The longer captions get the room of the missing sixth button.
    ag->addWidget(ErrMassYplsBtn, 1, 0, 1, 2);
    ag->addWidget(ErrMassXYplsBtn, 1, 2);

    // A stack shows the first page added to it, so the symmetric page comes up at index 0, in step
    // with SymCh being checked above. Swapping these two lines would break that match and exchange
    // the page numbers.
    ErrPg->addWidget(SymTb);
    ErrPg->addWidget(AssymTb);
    p1->addWidget(ErrPg);
    v->addWidget(Panel1);

    GroupBox1 = Group("GroupBox1", "Data Table", this);
    auto* dt = new QVBoxLayout(GroupBox1);
    dt->setContentsMargins(6, 4, 6, 6);
    PntPg = new QStackedWidget(GroupBox1);
    PntPg->setObjectName("PntPg");
    // The pages follow the order of the row lists: "Points", "Min Max", unsymmetric.
    PntSht = Sheet("PntSht", &PntLst, "PntLst", "Points", PntPg);
    MassSht = Sheet("MassSht", &MinMaxLst, "MinMaxLst", "Min Max", PntPg);
    UnsymSht = Sheet("UnsymSht", &UnsymLst, "UnsymLst", "Unsymmetric Points", PntPg);
    // The list's font is copied, changed and set back, so only the size differs from the other
    // lists and the family stays the same.
    QFont small = UnsymLst->font();
    small.setPointSize(6);
    UnsymLst->setFont(small);
    // Being a child of the stack does not make a sheet a page; addWidget does, and it gives the
    // indices 0, 1 and 2 in the order of these calls.
    PntPg->addWidget(PntSht);
    PntPg->addWidget(MassSht);
    PntPg->addWidget(UnsymSht);
    dt->addWidget(PntPg);
    // The only group with a stretch: it takes the height left over, so a taller panel shows more
    // rows and the other groups keep their height.
    v->addWidget(GroupBox1, 1);

    Panel3 = new QFrame(this);
    Panel3->setObjectName("Panel3");
    // Two rows of two: in one row the left column cuts the captions.
    auto* p3 = new QGridLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    p3->setSpacing(3);
    // Tab follows the order of creation and not the grid cells: Delete, Delete ErrX, down to
    // Delete ErrY, then left to Clear.
    DelPntBtn = Button("DelPntBtn", "Delete", Panel3);
    DelErrXBtn = Button("DelErrXBtn", "Delete ErrX", Panel3);
    DelErrYBtn = Button("DelErrYBtn", "Delete ErrY", Panel3);
    ClrBtn = Button("ClrBtn", "Clear", Panel3);
    p3->addWidget(DelPntBtn, 0, 0);
    p3->addWidget(DelErrXBtn, 0, 1);
    p3->addWidget(DelErrYBtn, 1, 1);
    p3->addWidget(ClrBtn, 1, 0);
    v->addWidget(Panel3);
}

// The switch has no default, so a compiler that checks enum switches can warn when a new mode has
// no button. Names differ in places: ErrMassXY gives ErrXYBtn, for example.
QPushButton* TCrvEdtFrm::ModeButton(TCurveMode mode) const
{
    switch (mode) {
    case TCurveMode::Point: return PntBtn;
    case TCurveMode::ErrX: return ErrXBtn;
    case TCurveMode::ErrY: return ErrYBtn;
    case TCurveMode::MinMax: return MinMaxBtn;
    case TCurveMode::ErrMassY: return ErrMassBtn;
    case TCurveMode::ErrMassXY: return ErrXYBtn;
    case TCurveMode::UnsymPoint: return PntUnsymBtn;
    case TCurveMode::ErrXPls: return ErrXPlsBtn;
    case TCurveMode::ErrYPls: return ErrYPlsBtn;
    case TCurveMode::ErrMassYPls: return ErrMassYplsBtn;
    case TCurveMode::ErrMassXYPls: return ErrMassXYplsBtn;
    }
    // Reached only by a value outside the cases above, so the result is a button even then and not
    // null.
    return PntBtn;
}

// Works like ModeButton: one case for each row list, and the "Points" list for a value that
// matches none.
QTableView* TCrvEdtFrm::List(TRowList list) const
{
    switch (list) {
    case TRowList::Points: return PntLst;
    case TRowList::MinMax: return MinMaxLst;
    case TRowList::Unsym: return UnsymLst;
    }
    return PntLst;
}

}  // namespace tracely
