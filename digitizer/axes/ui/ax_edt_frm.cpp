/*
 * Binds the axis list, the axis definition and the tick list to the panel logic for one direction,
 * X or Y. Most edits follow the same path: a control's signal runs a logic_ operation through one
 * of the record helpers, apply carries out the returned effect on modes and marks, and the refresh
 * methods then read the controls back from the logic. The flag loading_ mutes the control handlers
 * while the panel itself fills controls. Init must run before edits of the heading or the scale
 * are accepted, since it sets the direction they belong to.
 */
#include "axes/ui/ax_edt_frm.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "axes/ui/ax_check_dlgs.h"
#include "axes/ui/mode_button.h"
#include "workspace/mark_nudge.h"
#include "workspace/undo_history.h"

namespace tracely {

TAxEdtFrm::TAxEdtFrm(TDigitizerSession& session, TInputModes& modes, TPictureMarks& marks,
                     TDtMdl& dictionary, QWidget* parent)
    : QFrame(parent), session_(session), modes_(modes), marks_(marks), dictionary_(dictionary),
      logic_(session.Work())
{
    setObjectName("AxEdtFrm");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    axFrm_ = new TAxFrm(session, dictionary, this);
    defFrm_ = new TAxDefFrm(this);
    // The list keeps its height; the definition takes the rest, and with the definition
    // hidden the space stays empty below the list.
    axFrm_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(axFrm_);
    v->addWidget(defFrm_, 1);
    v->addStretch(0);

    ticks_ = new TTickListModel(logic_, this);
    QTreeView* list = defFrm_->PntLst;
    // The model must be set before connectDefinition runs: setModel creates the view's selection
    // model, and the selection handler is connected to that object. A later setModel would bring a
    // new selection model and leave the handler on the old one.
    list->setModel(ticks_);
    // "X" and "Y" keep 55 pixels; "Value" starts at 95 and takes what the panel's
    // width leaves, so that all three columns stay in view in the narrow left column.
    QHeaderView* header = list->header();
    header->setMinimumSectionSize(30);
    header->resizeSection(0, 95);
    header->resizeSection(1, 55);
    header->resizeSection(2, 55);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignCenter);

    connectAxisList();
    connectDefinition();
    // No axis is shown yet. showAxis reveals the definition and enables "Delete" once the logic
    // has an axis.
    defFrm_->setVisible(false);
    axFrm_->AxDelBtn->setEnabled(false);
}

// ---- Wiring -----------------------------------------------------------------------------

void TAxEdtFrm::connectAxisList()
{
    connect(axFrm_->AxNewBtn, &QPushButton::clicked, this, [this] {
        // AddAxis reports through this flag whether an axis came about. If not, the effect is
        // still applied, but the list and the definition stay as they are.
        bool added = false;
        recordList("Add Axis", [&] { apply(logic_.AddAxis(added)); });
        if (!added) return;
        fillAxisList();
        showAxis();
    });
    connect(axFrm_->AxLst, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows count from 0 and axes from 1, so row 2 selects axis 3 and row -1, no current row,
        // becomes 0. A row that is already the shown axis needs no work.
        if (loading_ || row + 1 == logic_.Shown()) return;
        apply(logic_.SelectAxis(row + 1));
        showAxis();
    });
    connect(axFrm_->AxDelBtn, &QPushButton::clicked, this, [this] {
        // The effect lives outside the recorded operation because its ProcessingChanged flag
        // decides what follows once the recording is done.
        TAxisPanelEffect e;
        recordList("Delete Axis", [&] {
            e = logic_.DeleteAxis(session_.Messages());
            apply(e);
        });
        if (!e.ProcessingChanged) return;
        fillAxisList();
        showAxis();
        // Both signals go out after the panel has been refilled, so a listener that looks at it
        // finds the remaining axes, and the renumbering is announced first.
        emit AxesRenumbered();
        emit ProcessingCommandsChanged();
    });
    connect(axFrm_->SclFrm->SclBx, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Only index 1 is stored as 1; any other index, -1 included, becomes 0. Before Init, isX_
        // still has its default, so an edit would land in the X variable whatever the direction.
        if (!loading_ && initialized_) recordVariable("Scale", [&] { variable().Scale = index == 1 ? 1 : 0; });
    });
    connect(axFrm_->XHdFrm, &THdFrm::Edited, this, [this] {
        if (!loading_ && initialized_) recordVariable(isX_ ? "X Heading" : "Y Heading", [&] { axFrm_->XHdFrm->Store(); });
    });
}

void TAxEdtFrm::connectDefinition()
{
    TAxDefFrm* d = defFrm_;
    connect(d->AxNmEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (loading_) return;
        bool renamed = false;
        // The key field 1 marks the name, 2 the tick number and 3 the increment, which keeps their
        // typing steps apart in the history.
        recordTyping("Axis Name", 1, [&] { renamed = logic_.Rename(ToLatin1(text)); });
        if (!renamed) return;
        // Only the text of the shown entry changes. Refilling the list on each keystroke would
        // clear and reselect it for nothing.
        if (QListWidgetItem* item = axFrm_->AxLst->item(logic_.Shown() - 1)) item->setText(text);
    });
    connect(d->AxNmEdt, &QLineEdit::editingFinished, this, [this] { closeTyping(); });
    connect(d->AxClrBx, &TColourBox::ColorChanged, this, [this](TColor c) {
        if (loading_) return;
        marks_.SetDrawingColor(c);
        record("Axis Color", [&] { apply(logic_.ChangeColor(c)); });
    });

    connect(d->BtnInpBsc, &QPushButton::clicked, this, [this] { pressMode(TAxisMode::Basic); });
    connect(d->BtnDelBsc, &QPushButton::clicked, this, [this] {
        TAxisPanelEffect e;
        record("Delete Basic Points", [&] {
            e = logic_.DeleteBasic();
            apply(e);
        });
        refreshPoints();
        refreshVisibility();
        if (e.ProcessingChanged) emit ProcessingCommandsChanged();
    });
    connect(d->BtnInpScl, &QPushButton::clicked, this, [this] { pressMode(TAxisMode::Scale); });
    connect(d->BtnDelScl, &QPushButton::clicked, this, [this] {
        TAxisPanelEffect e;
        record("Delete Scale Points", [&] {
            e = logic_.DeleteScale();
            apply(e);
        });
        refreshPoints();
        refreshVisibility();
        if (e.ProcessingChanged) emit ProcessingCommandsChanged();
    });
    connect(d->AxClcBtn, &QPushButton::clicked, this, [this] {
        TAxisPanelEffect e;
        record("Calc Ticks", [&] {
            e = logic_.Calc(isLinear(), session_.Messages());
            apply(e);
        });
        if (!e.ProcessingChanged) return;
        // Writing the calculated number into the spin box fires valueChanged. Without the guard
        // this would record a "Tick Number" step on top of "Calc Ticks".
        loading_ = true;
        defFrm_->NTckEdt->setValue(logic_.Axis()->TickNumber);
        loading_ = false;
        refreshTicks();
        refreshVisibility();
        emit ProcessingCommandsChanged();
    });
    connect(d->NTckEdt, &QSpinBox::valueChanged, this, [this](int n) {
        if (!loading_) recordTyping("Tick Number", 2, [&] { logic_.SetTickNumber(n); });
    });
    connect(d->NTckEdt, &QSpinBox::editingFinished, this, [this] { closeTyping(); });
    connect(d->AutoCh, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        logic_.SetAutomatic(on);
        // This also sets the check box back from the logic, so the box ends up showing the state
        // the logic holds.
        refreshVisibility();
    });

    connect(d->LblInpBtn, &QPushButton::clicked, this, [this] { pressMode(TAxisMode::Ticks); });
    connect(d->LblDelBtn, &QPushButton::clicked, this, [this] {
        TAxisPanelEffect e;
        record("Delete Tick", [&] {
            e = logic_.DeleteTick();
            apply(e);
        });
        refreshTicks();
        refreshVisibility();
        if (e.ProcessingChanged) emit ProcessingCommandsChanged();
    });
    connect(d->LblSrtBtn, &QPushButton::clicked, this, [this] {
        record("Sort Ticks", [&] { apply(logic_.SortTicks()); });
        refreshTicks();
    });
    connect(d->LblChBtn, &QPushButton::clicked, this, [this] { record("Check Axis", [&] { runCheck(); }); });
    connect(d->LblClrBtn, &QPushButton::clicked, this, [this] {
        TAxisPanelEffect e;
        record("Clear Ticks", [&] {
            e = logic_.ClearTicks();
            apply(e);
        });
        refreshPoints();
        refreshTicks();
        refreshVisibility();
        if (e.ProcessingChanged) emit ProcessingCommandsChanged();
    });

    // Turns the selected row into a tick number: row 0 is tick 1, and an empty selection gives 0.
    // A click on another row fires both signals connected below, so SelectTick then runs twice
    // with the same number.
    auto selectTick = [this] {
        if (loading_) return;
        const QModelIndexList rows = defFrm_->PntLst->selectionModel()->selectedRows();
        apply(logic_.SelectTick(rows.isEmpty() ? 0 : rows.first().row() + 1));
    };
    connect(d->PntLst->selectionModel(), &QItemSelectionModel::selectionChanged, this, selectTick);
    // A click on the row already selected disarms all the same.
    connect(d->PntLst, &QTreeView::clicked, this, selectTick);

    connect(d->IncCh, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        record("Auto Increm", [&] { logic_.SetAutoInc(on); });
        configureIncrement();
        refreshVisibility();
    });
    connect(d->IncChoice, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Switching the operation toggles two radio buttons, one off and one on. Only the one
        // switched on counts, otherwise the old operation could be stored as well.
        if (loading_ || !checked) return;
        record("Increment Operation", [&] { logic_.SetIncMode(id); });
        configureIncrement();
    });
    connect(d->IncEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (loading_) return;
        recordTyping("Increment", 3, [&] { logic_.SetTickInc(ToLatin1(text)); });
        configureIncrement();
    });
    connect(d->IncEdt, &QLineEdit::editingFinished, this, [this] { closeTyping(); });
}

// ---- Operations of the window ---------------------------------------------------------------

void TAxEdtFrm::Init(bool isX)
{
    // The direction comes first because variable() and the mode calls depend on it.
    isX_ = isX;
    initialized_ = true;
    modes_.DisarmAxisModes(isX);
    // The guard spans the captions, the scale box and the heading setup, so that filling them from
    // the work is not taken for an edit and recorded.
    loading_ = true;
    axFrm_->SetDirection(isX);
    defFrm_->SetDirection(isX);
    logic_.SetHighlightColor(modes_.LastPointColor());
    axFrm_->SclFrm->SclBx->setCurrentIndex(variable().Scale == 1 ? 1 : 0);
    // The search dialog of the heading opens below the heading frame.
    const QPoint at = axFrm_->XHdFrm->mapTo(window(), QPoint(0, axFrm_->XHdFrm->height()));
    axFrm_->XHdFrm->Setup(isX ? THdQuantity::XVar : THdQuantity::YVar, at.y(), at.x());
    loading_ = false;
    // The guard is already down here, as fillAxisList and showAxis raise and clear it themselves.
    apply(logic_.Init(isX, isVisible()));
    fillAxisList();
    showAxis();
}

void TAxEdtFrm::StoreCurrent()
{
    // Before Init the heading frame has no quantity to store. These writes go straight into the
    // work, without a history step.
    if (initialized_) {
        axFrm_->XHdFrm->Store();
        variable().Scale = isLinear() ? 0 : 1;
    }
    if (logic_.Axis()) apply(logic_.ClearHighlight());
    modes_.DisarmAxisModes(isX_);
    refreshModeButtons();
}

void TAxEdtFrm::EndTickInput()
{
    // PressAxisButton toggles, so pressing it while tick input is not armed would start the input
    // instead of ending it.
    if (!modes_.IsArmed(isX_, TAxisMode::Ticks)) return;
    if (TAxDiscr* a = logic_.Axis())
        modes_.PressAxisButton(isX_, TAxisMode::Ticks, *a);  // pressing an armed mode disarms it
    else
        modes_.DisarmAxisModes(isX_);
    refreshModeButtons();
}

void TAxEdtFrm::UnhighlightSelectedTick()
{
    // isVisibleTo asks whether the definition would show together with the panel, so the answer
    // does not depend on the panel itself being on screen, as isVisible would.
    if (defFrm_->isVisibleTo(this) && logic_.Axis()) apply(logic_.ClearHighlight());
}

void TAxEdtFrm::ApplyInputResult(const TInputResult& result)
{
    // A click result can concern either direction; a panel takes over only points and ticks of its
    // own.
    const bool mine = isX_ ? result.XAxisChanged : result.YAxisChanged;
    if (mine && logic_.Axis()) {
        // Read before refreshTicks brings the list model up to date, since it serves as the tick
        // count from before the click.
        const int before = ticks_->rowCount();
        TAxisPanelEffect e = logic_.TicksAdded(before);
        marks_.Apply(e.Marks);
        refreshPoints();
        refreshTicks();
        refreshVisibility();
    }
    refreshModeButtons();
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They refresh the buttons but do not highlight again.
void TAxEdtFrm::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    refreshModeButtons();
    // The selected tick shows highlighted while the panel is on screen.
    if (initialized_ && !event->spontaneous() && logic_.Axis()) apply(logic_.Highlight());
}

// ---- Helpers ------------------------------------------------------------------------------

TVarAxDiscr& TAxEdtFrm::variable() { return isX_ ? session_.Work().XVar : session_.Work().YVar; }

// Reads the box and not the variable, so the box must have been filled from the variable first, as
// Init and RefreshFromModel do. No selection counts as linear.
bool TAxEdtFrm::isLinear() const { return axFrm_->SclFrm->SclBx->currentIndex() != 1; }

std::string TAxEdtFrm::unitText() const
{
    // The unit box of the heading frame, as the user sees it.
    if (auto* box = axFrm_->XHdFrm->findChild<QComboBox*>("UntBx")) return ToLatin1(box->currentText().toUpper());
    // Without a unit box in the heading frame, the units stored in the variable serve instead.
    const TGrphWork& w = session_.Work();
    return isX_ ? w.XVar.Units : w.YVar.Units;
}

// Disarms before the marks are applied and updates the buttons last. ProcessingChanged is not
// handled here: a caller whose operation can set it has to emit the signal itself, after its
// refreshes.
void TAxEdtFrm::apply(const TAxisPanelEffect& e)
{
    if (e.Disarm) modes_.DisarmAxisModes(isX_);
    marks_.Apply(e.Marks);
    if (e.Disarm) refreshModeButtons();
}

void TAxEdtFrm::fillAxisList()
{
    // clear and setCurrentRow fire currentRowChanged, which would otherwise select axes while the
    // list is being built. loading_ is a plain flag and not a counter: this method, showAxis with
    // an axis, refreshTicks and refreshVisibility leave it false, so a caller must not rely on it
    // across them.
    loading_ = true;
    QListWidget* list = axFrm_->AxLst;
    list->clear();
    for (int n = 1; n <= logic_.AxisCount(); ++n) list->addItem(Latin1(logic_.AxisName(n)));
    list->setCurrentRow(logic_.Shown() - 1);
    loading_ = false;
}

void TAxEdtFrm::showAxis()
{
    const TAxDiscr* a = logic_.Axis();
    defFrm_->setVisible(a != nullptr);
    axFrm_->AxDelBtn->setEnabled(a != nullptr);
    if (a) {
        TAxDefFrm* d = defFrm_;
        loading_ = true;
        d->AxNmEdt->setText(Latin1(a->Name));
        d->NTckEdt->setValue(a->TickNumber);
        d->AxClrBx->SetColor(a->Color);
        marks_.SetDrawingColor(a->Color);
        d->IncCh->setChecked(a->AutoInc);
        (a->IncMode == 1 ? d->IncMul : d->IncAdd)->setChecked(true);
        d->IncEdt->setText(Latin1(a->TickInc));
        loading_ = false;
        refreshPoints();
    }
    // Runs without an axis too, so that the tick list follows when the last axis is gone.
    refreshTicks();
    refreshVisibility();
    refreshModeButtons();
}

void TAxEdtFrm::refreshPoints()
{
    const TAxDiscr* a = logic_.Axis();
    if (!a) return;
    defFrm_->CrdFrm1->Show(a->BasicStart);
    defFrm_->CrdFrm2->Show(a->BasicEnd);
    defFrm_->SclPntFrm1->Show(a->ScaleFirst);
    defFrm_->SclPntFrm2->Show(a->ScaleLast);
}

void TAxEdtFrm::refreshTicks()
{
    loading_ = true;
    ticks_->Refresh();
    QTreeView* list = defFrm_->PntLst;
    // Ticks count from 1 and rows from 0: tick 3 is row 2. Zero or a number beyond the rows clears
    // the selection.
    const int row = logic_.SelectedTick();
    if (row > 0 && row <= ticks_->rowCount()) {
        const QModelIndex index = ticks_->index(row - 1, 0);
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(index);
    } else {
        list->selectionModel()->clearSelection();
    }
    loading_ = false;
}

void TAxEdtFrm::refreshVisibility()
{
    TAxDefFrm* d = defFrm_;
    d->AxSclGrp->setVisible(logic_.TicksGroupVisible());
    d->BtnDelBsc->setEnabled(logic_.BasicDeleteEnabled());
    d->AxClcBtn->setVisible(logic_.CalcVisible());
    d->BtnDelScl->setEnabled(logic_.ScaleDeleteEnabled());
    d->AutoPnl->setVisible(logic_.AutoSwitchVisible());
    // Setting the box would otherwise call its handler, which passes the value to the logic again
    // and re-enters this method.
    loading_ = true;
    d->AutoCh->setChecked(logic_.AutomaticPage());
    loading_ = false;
    d->ShowAutomaticPage(logic_.AutomaticPage());
    d->IncGrp->setVisible(logic_.IncControlsVisible());
    d->IncEdt->setVisible(logic_.IncControlsVisible());
}

void TAxEdtFrm::refreshModeButtons()
{
    ShowModeArmed(defFrm_->BtnInpBsc, modes_.IsArmed(isX_, TAxisMode::Basic));
    ShowModeArmed(defFrm_->BtnInpScl, modes_.IsArmed(isX_, TAxisMode::Scale));
    ShowModeArmed(defFrm_->LblInpBtn, modes_.IsArmed(isX_, TAxisMode::Ticks));
}

void TAxEdtFrm::pressMode(TAxisMode mode)
{
    TAxDiscr* a = logic_.Axis();
    if (!a) return;
    // The press may arm or disarm the mode, so the state is asked again afterwards, and the axis
    // colour becomes the drawing colour only if the mode is now armed.
    const TInputResult r = modes_.PressAxisButton(isX_, mode, *a);
    marks_.Apply(r.Marks);
    if (modes_.IsArmed(isX_, mode)) marks_.SetDrawingColor(a->Color);
    refreshModeButtons();
}

void TAxEdtFrm::configureIncrement()
{
    const TAxDiscr* a = logic_.Axis();
    // Passes changed increment settings on to tick input that is already running. When it is not
    // armed nothing is needed, since pressMode hands over the axis itself.
    if (a && modes_.IsArmed(isX_, TAxisMode::Ticks))
        modes_.ConfigureTickIncrement(isX_, a->AutoInc, a->IncMode, a->TickInc);
}

// Runs the operation with or without a history. Callers capture local variables by reference and
// read them right afterwards, so the operation must have run by the time this returns.
void TAxEdtFrm::record(const std::string& name, const std::function<void()>& op)
{
    if (history_) history_->RecordAxis(isX_, name, op);
    else op();
}

void TAxEdtFrm::recordTyping(const std::string& name, int field, const std::function<void()>& op)
{
    // The key names direction, axis and field: typing the name of X axis 2 gives {5, 1, 2, 1}, its
    // tick number {5, 1, 2, 2}, and the name of Y axis 2 {5, 2, 2, 1}.
    if (history_) history_->RecordAxis(isX_, name, op, TMergeKey{5, isX_ ? 1 : 2, logic_.Shown(), field});
    else op();
}

void TAxEdtFrm::recordList(const std::string& name, const std::function<void()>& op)
{
    if (history_) history_->RecordAxisList(isX_, name, op);
    else op();
}

void TAxEdtFrm::recordVariable(const std::string& name, const std::function<void()>& op)
{
    if (history_) history_->RecordEntry(name, op);
    else op();
}

void TAxEdtFrm::closeTyping()
{
    // Called when a field is finished, by Return or loss of focus, so that later typing there does
    // not join the step just ended.
    if (history_) history_->CloseMerge();
}

void TAxEdtFrm::RefreshFromModel()
{
    if (!initialized_) return;
    loading_ = true;
    // Set under the guard, because a scale restored by undo would otherwise be recorded as a new
    // edit.
    axFrm_->SclFrm->SclBx->setCurrentIndex(variable().Scale == 1 ? 1 : 0);
    loading_ = false;
    axFrm_->XHdFrm->Reload();
    fillAxisList();
    showAxis();
}

void TAxEdtFrm::NudgeSelected(int dx, int dy)
{
    if (!logic_.Axis()) return;
    const QWidget* focus = QApplication::focusWidget();
    auto inside = [focus](const QWidget* frame) { return focus && frame->isAncestorOf(focus); };
    // With no focus, or focus outside the four point frames, the selected tick is the one to move.
    TAxisPoint which = TAxisPoint::Tick;
    if (inside(defFrm_->CrdFrm1)) which = TAxisPoint::BasicStart;
    else if (inside(defFrm_->CrdFrm2)) which = TAxisPoint::BasicEnd;
    else if (inside(defFrm_->SclPntFrm1)) which = TAxisPoint::ScaleFirst;
    else if (inside(defFrm_->SclPntFrm2)) which = TAxisPoint::ScaleLast;
    const char* name = which == TAxisPoint::Tick ? "Move Tick"
                       : which == TAxisPoint::BasicStart || which == TAxisPoint::BasicEnd ? "Move Basic Point"
                                                                                            : "Move Scale Point";
    // The row tells ticks apart in the merge key and is 0 for the other points. Repeated moves of
    // tick 4 on X axis 1 thus share {3, 1, 1, which * 100 + 4}.
    const int row = which == TAxisPoint::Tick ? logic_.SelectedTick() : 0;
    const QSize picture = session_.Pictures.Displayed.size();
    auto move = [&] { apply(NudgeAxisPoint(logic_, which, dx, dy, picture)); };
    if (history_)
        history_->RecordAxis(isX_, name, move,
                             TMergeKey{3, isX_ ? 1 : 2, logic_.Shown(), static_cast<int>(which) * 100 + row});
    else
        move();
    refreshPoints();
    refreshTicks();
    refreshVisibility();
    emit ProcessingCommandsChanged();
}

void TAxEdtFrm::runCheck()
{
    TAxisCheckResults results;
    TAxisCheckOutcome out;
    apply(logic_.Check(isLinear(), results, session_.Messages(), out));
    // exec blocks until the dialog closes, so the list is refreshed first and is current behind
    // it.
    refreshTicks();
    const TAxDiscr* a = logic_.Axis();
    if (!a) return;
    if (out.ShowQuantization) {
        TAXInfDlg dlg(a->Name, out.TopLine, QuantizationLine(*a, isLinear(), unitText()), this);
        dlg.exec();
    } else {
        TChRsltDlg dlg(AxisInfoCaption(*a, isLinear()), out.TopLine, results.ScaleError, isX_,
                       AxisInfoRows(*a, isLinear(), results), this);
        dlg.exec();
    }
}

}  // namespace tracely
