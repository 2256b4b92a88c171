/*
 * Ties the curve list, the curve editor and the marks on the picture to the curves of the work.
 * The selected curve is held in editor_ while it is shown; logic_ handles selection, captions and
 * loading, and modes_ changes rows and returns results that applyMarks takes. A user action
 * typically runs through the undo history if there is one, then the controls are refreshed from
 * editor_. Before another curve is selected, added or deleted, storeShown writes the editor into
 * the work. While code fills the controls, loading_ is set, so that their change signals aren't
 * taken for edits.
 */
#include "curves/ui/crv_all_edt_frm.h"

#include <QHeaderView>
#include <algorithm>
#include <QItemSelectionModel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "curves/extracted_points.h"
#include "curves/ui/colour_extract_dlg.h"

#include "axes/ui/mode_button.h"
#include "axes/ui/point_frames.h"
#include "curves/curve_panel_texts.h"
#include "workspace/mark_nudge.h"
#include "workspace/undo_history.h"

namespace tracely {

namespace {

// Wiring and refreshing of the mode buttons both loop over this list, so a mode missing here gets
// a button that does nothing. A list shorter than kCurveModeCount still compiles, with the rest
// filled with the value 0.
constexpr std::array<TCurveMode, kCurveModeCount> kModes{
    TCurveMode::Point,      TCurveMode::ErrX,        TCurveMode::ErrY,         TCurveMode::MinMax,
    TCurveMode::ErrMassY,   TCurveMode::ErrMassXY,   TCurveMode::UnsymPoint,   TCurveMode::ErrXPls,
    TCurveMode::ErrYPls,    TCurveMode::ErrMassYPls, TCurveMode::ErrMassXYPls};

constexpr std::array<TRowList, 3> kLists{TRowList::Points, TRowList::MinMax, TRowList::Unsym};

// Column widths of the lists: "Points" 71, "Min Max" 100, the unsymmetric list 63.
int ColumnWidth(TRowList list)
{
    switch (list) {
    case TRowList::Points: return 71;
    case TRowList::MinMax: return 100;
    case TRowList::Unsym: return 63;
    }
    // Reached only by a value outside the three lists.
    return 71;
}

}  // namespace

// The session, the input modes and the marks are kept by reference and must outlive the panel. The
// editor stays hidden and deleting disabled until Init has loaded a work.
TCrvAllEdtFrm::TCrvAllEdtFrm(TDigitizerSession& session, TInputModes& modes, TPictureMarks& marks,
                             QWidget* parent)
    : QFrame(parent), session_(session), modes_(modes), marks_(marks), logic_(session.Work(), editor_)
{
    setObjectName("CrvAllEdtFrm");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    crvFrm_ = new TCrvFrm(this);
    edtFrm_ = new TCrvEdtFrm(this);
    // At the top even while the editor is hidden (a work without curves).
    v->addWidget(crvFrm_, 0, Qt::AlignTop);
    v->addWidget(edtFrm_, 1);

    for (TRowList list : kLists) {
        auto* m = new TPointListModel(editor_.Rows(list), this);
        // The models are stored by the list's enum value, which must therefore stay a valid index
        // into models_.
        models_[static_cast<std::size_t>(list)] = m;
        QTableView* view = edtFrm_->List(list);
        view->setModel(m);
        // The widths of the lists, widened where the font would cut a cell's text.
        const int textWidth = view->fontMetrics().horizontalAdvance(QStringLiteral("0000 0000")) + 12;
        // If the sample text needs 80 pixels, "Points" gets 80 instead of 71, while "Min Max"
        // keeps its 100.
        view->horizontalHeader()->setDefaultSectionSize(std::max(ColumnWidth(list), textWidth));
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    }

    modes_.AttachCurveEditor(&editor_);
    connectList();
    connectEditor();
    edtFrm_->setVisible(false);
    crvFrm_->CrvDelBtn->setEnabled(false);
    refreshButtons();
}

TCrvAllEdtFrm::~TCrvAllEdtFrm()
{
    // The controls are deleted after the panel's own fields; their last signals (a list
    // emptied, a selection dropped) must not reach handlers that use those fields or
    // the input modes.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // The dialog's parent is the window, not the panel, so it wouldn't go with the panel's
    // children. If it is already gone the pointer is null and nothing happens.
    delete extractDlg_.data();
}

// ---- Wiring -----------------------------------------------------------------------------

void TCrvAllEdtFrm::connectList()
{
    connect(crvFrm_->CrvNewBtn, &QPushButton::clicked, this, [this] {
        if (logic_.Full()) return;
        // The editor is about to be used for the new curve, so what it holds goes into the work
        // first.
        storeShown();
        if (history_) history_->RecordAddCurve([&] { logic_.AddCurve(); });
        else logic_.AddCurve();
        fillCurveList();
        showCurve();
        emit ProcessingCommandsChanged();
    });
    connect(crvFrm_->CrvLst, &QListWidget::itemSelectionChanged, this, [this] {
        if (loading_) return;
        const QList<QListWidgetItem*> items = crvFrm_->CrvLst->selectedItems();
        // Curve numbers start at 1 and list rows at 0; 0 stands for no selection.
        const int row = items.isEmpty() ? 0 : crvFrm_->CrvLst->row(items.first()) + 1;
        // Selecting the curve already shown would only store and load it again.
        if (row == logic_.Selected() && logic_.EditorShown()) return;
        storeShown();
        logic_.SelectCurve(row);
        showCurve();
    });
    connect(crvFrm_->CrvDelBtn, &QPushButton::clicked, this, [this] {
        if (crvFrm_->CrvLst->selectedItems().isEmpty() || logic_.Selected() < 1) {
            session_.Messages().ShowError(kNoCurveSelectedText);
            return;
        }
        // Stored before the question, so the work holds the latest edits whichever way it is
        // answered.
        storeShown();
        if (!session_.Messages().AskConfirm(logic_.DeleteQuestion())) {
            refresh();
            return;
        }
        // The curve's marks leave the picture with its rows.
        auto remove = [&] {
            // The rows must be cleared while the editor still holds the curve; after
            // DeleteSelected the marks to remove would no longer be known from it.
            applyMarks(modes_.ClearList());
            logic_.DeleteSelected();
        };
        if (history_) history_->RecordDeleteCurve(remove);
        else remove();
        fillCurveList();
        showCurve();
        followCurveInDialog(true);  // the curves behind the deleted one moved down
        emit ProcessingCommandsChanged();
    });
}

void TCrvAllEdtFrm::connectEditor()
{
    TCrvEdtFrm* e = edtFrm_;
    connect(e->NmEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (loading_) return;
        // The last argument marks the change as typing, so that keystrokes can join into one undo
        // step until closeTyping ends it.
        recordField("Curve Name", static_cast<int>(TCurveField::Name), [&] {
            editor_.Name = ToLatin1(text);
            logic_.NameEdited(editor_.Name);
        }, true);
        refreshCaption();
    });
    connect(e->NmEdt, &QLineEdit::editingFinished, this, [this] {
        // Hiding the editor can take the focus from this field and so end its editing; with no
        // curve shown there is nothing to write to.
        if (loading_ || !logic_.EditorShown()) return;
        // Recorded as typing as well, so the final form of the name can join the step of its
        // keystrokes before that step is closed.
        recordField("Curve Name", static_cast<int>(TCurveField::Name), [&] {
            editor_.Name = ToLatin1(edtFrm_->NmEdt->text());
            logic_.NameLeft(editor_.Name);
        }, true);
        closeTyping();
        refreshCaption();
    });
    connect(e->VEdt1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!loading_)
            recordField("Curve Value", static_cast<int>(TCurveField::Indep1), [&] { editor_.Indep[1] = ToLatin1(text); }, true);
    });
    connect(e->VEdt2, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!loading_)
            recordField("Curve Value", static_cast<int>(TCurveField::Indep2), [&] { editor_.Indep[2] = ToLatin1(text); }, true);
    });
    connect(e->VEdt1, &QLineEdit::editingFinished, this, [this] { closeTyping(); });
    connect(e->VEdt2, &QLineEdit::editingFinished, this, [this] { closeTyping(); });
    connect(e->XCmbBx, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_) return;
        // A combo box without a current entry reports -1, which is kept as 0, the empty entry.
        recordField("X Axis of Curve", static_cast<int>(TCurveField::XAxis), [&] { editor_.XAxisIndex = index < 0 ? 0 : index; }, false);
        emit CurveAxesChanged();
    });
    connect(e->YCmbBx, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_) return;
        recordField("Y Axis of Curve", static_cast<int>(TCurveField::YAxis), [&] { editor_.YAxisIndex = index < 0 ? 0 : index; }, false);
        emit CurveAxesChanged();
    });
    connect(e->ClrBx, &TColourBox::ColorChanged, this, [this](TColor c) {
        // The drawing colour follows even while a curve is being loaded; only the change to the
        // curve itself is held back.
        marks_.SetDrawingColor(c);
        if (loading_) return;
        recordField("Curve Color", static_cast<int>(TCurveField::Color), [&] { applyMarks(modes_.ChangeCurveColor(c)); }, false);
        refreshButtons();
    });

    // The handlers listen to clicked, not toggled: refreshButtons sets the checked state from
    // code, which emits toggled and would press the mode again.
    for (TCurveMode m : kModes)
        connect(e->ModeButton(m), &QPushButton::clicked, this, [this, m] { pressMode(m); });

    connect(e->SymCh, &QCheckBox::toggled, this, [this](bool checked) {
        if (loading_) return;
        recordRows("Symmetric Error", [&] { applyMarks(modes_.SetSymmetric(checked)); });
        refresh();
    });

    connect(e->ClrExtractBtn, &QPushButton::clicked, this, &TCrvAllEdtFrm::OpenExtractDialog);
    connect(e->DelPntBtn, &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(e->DelErrXBtn, &QPushButton::clicked, this, [this] {
        recordRows("Delete Error X", [&] { applyMarks(modes_.DeleteErrX()); });
        refresh();
    });
    connect(e->DelErrYBtn, &QPushButton::clicked, this, [this] {
        recordRows("Delete Error Y", [&] { applyMarks(modes_.DeleteErrY()); });
        refresh();
    });
    connect(e->ClrBtn, &QPushButton::clicked, this, [this] {
        if (history_) history_->RecordClear("Clear Points", [&] { applyMarks(modes_.ClearList()); });
        else applyMarks(modes_.ClearList());
        refresh();
        emit ProcessingCommandsChanged();
    });

    for (TRowList list : kLists) {
        QTableView* view = e->List(list);
        // The selection model exists only once the view has its model, and setting another model
        // replaces it, so the constructor sets the models before it wires the editor.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list] { pointListSelected(list); });
        // A click on the row already selected disarms all the same.
        connect(view, &QTableView::clicked, this, [this, list] { pointListSelected(list); });
    }
}

// ---- Operations of the window ---------------------------------------------------------------

void TCrvAllEdtFrm::Init()
{
    // Loads the panel from the session's work. The editor is not written back here, so edits worth
    // keeping must be stored with StoreCurrent before the work is replaced.
    closeExtractDialog();  // its curve and picture may be gone
    modes_.DisarmCurveModes();
    modes_.SetLastPointColor(session_.Settings.LastPointColor);
    const TGrphWork& w = session_.Work();
    TCrvEdtFrm* e = edtFrm_;
    loading_ = true;
    e->XaxLbl->setText(Latin1(AxisLabelText(w.XVar, true)));
    e->YaxLbl->setText(Latin1(AxisLabelText(w.YVar, false)));
    fillAxisBox(e->XCmbBx, true);
    fillAxisBox(e->YCmbBx, false);
    // With VarCount 0 the whole group is hidden, with 1 only the first field shows, and from 2 on
    // both do. Variables are numbered from 1.
    e->IndpGrp->setVisible(w.VarCount > 0);
    if (w.VarCount > 0) e->VarLbl1->setText(Latin1(VariableLabelText(w.Vars[1])));
    e->VarLbl2->setVisible(w.VarCount > 1);
    e->VEdt2->setVisible(w.VarCount > 1);
    if (w.VarCount > 1) e->VarLbl2->setText(Latin1(VariableLabelText(w.Vars[2])));
    loading_ = false;

    // The logic comes first, because the list and the editor are filled from its row count,
    // selection and captions.
    logic_.Init();
    fillCurveList();
    showCurve();
}

void TCrvAllEdtFrm::StoreCurrent()
{
    storeShown();
    refresh();
}

void TCrvAllEdtFrm::ClearPointSelection()
{
    applyMarks(modes_.ClearHighlight());
    // Must be reset before refreshRows, which would otherwise select the old row in the view
    // again.
    editor_.Current().Selected = 0;
    refreshRows();
}

void TCrvAllEdtFrm::ApplyInputResult(const TInputResult& result)
{
    // The rows are synchronised only when the result says they may have changed; the buttons are
    // refreshed after any input.
    if (result.RowsChanged || result.ReturnedToStart || result.ButtonsToKind0) refreshRows();
    refreshButtons();
}

// ---- Helpers ------------------------------------------------------------------------------

void TCrvAllEdtFrm::storeShown()
{
    // Writes the editor into its curve, and takes the caption from the curve as stored. With no
    // curve shown there is nothing to write, and only the armed modes are dropped.
    if (!logic_.EditorShown()) {
        modes_.DisarmCurveModes();
        return;
    }
    applyMarks(modes_.StoreCurveEditor());
    logic_.CaptionFromCurve();
    refreshCaption();
}

void TCrvAllEdtFrm::fillCurveList()
{
    // Clearing the list and setting its row emit selection changes that would store and load
    // curves. The flag is a plain bool that ends up false, so this and the other methods that set
    // it must not be called from a stretch that still needs it set.
    loading_ = true;
    QListWidget* list = crvFrm_->CrvLst;
    list->clear();
    for (int n = 1; n <= logic_.RowCount(); ++n) list->addItem(Latin1(logic_.Caption(n)));
    if (logic_.Selected() > 0) list->setCurrentRow(logic_.Selected() - 1);
    crvFrm_->CrvNewBtn->setEnabled(!logic_.Full());
    crvFrm_->CrvDelBtn->setEnabled(logic_.RowCount() > 0);
    loading_ = false;
}

void TCrvAllEdtFrm::refreshCaption()
{
    // With no curve selected this asks for row -1, which yields no item, and nothing is done.
    if (QListWidgetItem* item = crvFrm_->CrvLst->item(logic_.Selected() - 1))
        item->setText(Latin1(logic_.Caption(logic_.Selected())));
}

void TCrvAllEdtFrm::fillAxisBox(QComboBox* box, bool isX)
{
    box->clear();
    for (const std::string& name : AxisBoxEntries(session_.Work(), isX)) box->addItem(Latin1(name));
}

// Shows what editor_ holds; the curve must have been loaded into it before. The lists are reloaded
// even when the editor is hidden, so they don't keep rows of an earlier curve.
void TCrvAllEdtFrm::showCurve()
{
    const bool shown = logic_.EditorShown();
    edtFrm_->setVisible(shown);
    if (shown) {
        TCrvEdtFrm* e = edtFrm_;
        loading_ = true;
        e->NmEdt->setText(Latin1(editor_.Name));
        e->VEdt1->setText(Latin1(editor_.Indep[1]));
        e->VEdt2->setText(Latin1(editor_.Indep[2]));
        // A stored axis number beyond the axes in use shows the empty entry.
        auto pick = [](QComboBox* box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0); };
        pick(e->XCmbBx, editor_.XAxisIndex);
        pick(e->YCmbBx, editor_.YAxisIndex);
        // The index really shown goes back into the editor, as the boxes' own handlers are muted
        // here. With 3 entries and a stored 5, the box shows entry 0 and the editor then holds 0
        // too.
        editor_.XAxisIndex = e->XCmbBx->currentIndex();
        editor_.YAxisIndex = e->YCmbBx->currentIndex();
        e->ClrBx->SetColor(editor_.Color);
        marks_.SetDrawingColor(editor_.Color);
        loading_ = false;
    }
    loading_ = true;
    for (TRowList list : kLists) model(list)->Reload();
    loading_ = false;
    refresh();
    highlightSelected();
    followCurveInDialog(false);
    emit CurveAxesChanged();
}

// Marks the selected row on the picture, but only while the panel is visible; showEvent catches up
// later. A row already highlighted is left alone, so showing the same curve again doesn't select
// it anew.
void TCrvAllEdtFrm::highlightSelected()
{
    if (!isVisible() || !logic_.EditorShown()) return;
    const TPointRows& rows = editor_.Current();
    if (rows.Selected >= 1 && rows.Selected <= rows.RowCount() && rows.Highlighted != rows.Selected)
        applyMarks(modes_.SelectRow(rows.Selected));
}

void TCrvAllEdtFrm::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window; the
    // panel itself was not switched to. For the same reason hideEvent keeps the dialog open when
    // the window is minimised.
    if (!event->spontaneous()) highlightSelected();
}

void TCrvAllEdtFrm::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (!event->spontaneous()) closeExtractDialog();
}

// ---- Points by colour ------------------------------------------------------------------------

void TCrvAllEdtFrm::OpenExtractDialog()
{
    if (!logic_.EditorShown()) return;
    // Closing only schedules the deletion, so for a moment the pointer still refers to a hidden
    // dialog; it is dropped here and a new one is made.
    if (extractDlg_ && !extractDlg_->isVisible()) extractDlg_ = nullptr;  // closed, going
    if (!extractDlg_) {
        // The dialog reads the curve's name and axes from the work (its caption, the
        // region of the axes' box): what the editor shows goes into the work first.
        StoreCurrent();
        auto* dlg = new TClrExtractDlg(session_, marks_, editor_.CurveNo, window());
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        extractDlg_ = dlg;
        // Every connection of the dialog to the panel is made here. Before the points go
        // into the curve, the editor is written into it; afterwards the curve is loaded
        // into the editor again, so its rows and marks show the new points.
        connect(dlg, &TClrExtractDlg::AboutToAddPoints, this, [this](int) { StoreCurrent(); });
        connect(dlg, &TClrExtractDlg::PointsAdded, this, [this](const TAddedPoints& added) {
            // Selecting the same curve loads it from the work again. Calling storeShown here
            // instead would write the editor's old rows over the points just added.
            logic_.SelectCurve(logic_.Selected());
            showCurve();
            if (history_) history_->RecordAddedPoints(added);
            emit PointsExtracted(added);
            emit ProcessingCommandsChanged();
        });
        // Beside the picture, at the window's right edge, rather than over its middle.
        dlg->adjustSize();
        const QRect frame = window()->frameGeometry();
        // With the window's right edge at 1599 and its top at 0, a dialog 300 wide goes to x =
        // 1599 - 300 - 24 = 1275 and y = 120.
        dlg->move(frame.right() - dlg->frameGeometry().width() - 24, frame.top() + 120);
    }
    extractDlg_->show();
    extractDlg_->raise();
    extractDlg_->activateWindow();
}

TClrExtractDlg* TCrvAllEdtFrm::ExtractDialog() const
{
    return extractDlg_ && extractDlg_->isVisible() ? extractDlg_.data() : nullptr;
}

// Without force, a dialog already on this curve is left alone, since SetCurve would reset the
// region the user chose; showCurve comes here after each extraction. Force is for a deletion: when
// curve 2 of 3 goes and the next one becomes 2, the number is the same but the name and axes are
// not.
void TCrvAllEdtFrm::followCurveInDialog(bool force)
{
    if (!extractDlg_) return;
    if (!logic_.EditorShown()) {
        closeExtractDialog();
        return;
    }
    if (force || extractDlg_->CurveNo() != editor_.CurveNo) extractDlg_->SetCurve(editor_.CurveNo);
}

void TCrvAllEdtFrm::closeExtractDialog()
{
    if (TClrExtractDlg* dlg = extractDlg_.data()) {
        // Forgotten before closing, so anything that runs during the close finds no dialog.
        extractDlg_ = nullptr;
        dlg->close();
    }
}

void TCrvAllEdtFrm::refreshRows()
{
    loading_ = true;
    // All models take over the row counts before any row is selected, since the check below relies
    // on them. Only the current list keeps a selection; the others are cleared.
    for (TRowList list : kLists) model(list)->Sync();
    for (TRowList list : kLists) {
        QTableView* view = edtFrm_->List(list);
        const TPointRows& rows = editor_.Rows(list);
        const int row = list == editor_.CurrentList() ? rows.Selected : 0;
        if (row >= 1 && row <= model(list)->rowCount()) {
            const QModelIndex index = model(list)->index(row - 1, 0);
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
            view->scrollTo(index);
        } else {
            view->selectionModel()->clear();
        }
    }
    loading_ = false;
}

void TCrvAllEdtFrm::refreshButtons()
{
    TCrvEdtFrm* e = edtFrm_;
    const int k = editor_.Kind;
    for (TCurveMode m : kModes) {
        QPushButton* b = e->ModeButton(m);
        const bool armed = modes_.IsArmed(m);
        b->setEnabled(ModeEnabled(m, k));
        b->setChecked(armed);
        ShowModeArmed(b, armed);
    }
    e->DelErrXBtn->setEnabled(DeleteErrEnabled(k));
    e->DelErrYBtn->setEnabled(DeleteErrEnabled(k));
    e->ErrPg->setCurrentWidget(editor_.SymChecked ? e->SymTb : e->AssymTb);
    // The pages must stand in the order of the TRowList values.
    e->PntPg->setCurrentIndex(static_cast<int>(editor_.CurrentList()));
    // The check box reports toggled also when set from code, which would run the symmetric switch
    // as if the user had clicked it.
    loading_ = true;
    e->SymCh->setChecked(editor_.SymChecked);
    e->SymCh->setEnabled(logic_.EditorShown() && editor_.SymmetricSwitchEnabled(session_.Work()));
    loading_ = false;
}

void TCrvAllEdtFrm::pressMode(TCurveMode mode)
{
    if (history_) history_->RecordArming([&] { applyMarks(modes_.PressCurveButton(mode)); });
    else applyMarks(modes_.PressCurveButton(mode));
    // A press can also release the mode; the curve's colour is taken for drawing only if the mode
    // is armed afterwards.
    if (modes_.IsArmed(mode)) marks_.SetDrawingColor(editor_.Color);
    refresh();
}

void TCrvAllEdtFrm::deleteRow()
{
    const TRowList list = editor_.CurrentList();
    TPointListModel* m = model(list);
    // The view lets the row go before the rows do, so it never reads a row that moved.
    // It moves its selection to a neighbour meanwhile, which must not select that row
    // in the editor before the deletion.
    recordRows("Delete Point", [&] {
        loading_ = true;
        m->BeginRemove(editor_.Rows(list).Selected);
        const TInputResult r = modes_.DeleteRow();
        m->EndRemove();
        loading_ = false;
        // The marks are applied once the view and the rows agree again and the handlers are live.
        applyMarks(r);
    });
    refresh();
}

// ---- Undo --------------------------------------------------------------------------------------

void TCrvAllEdtFrm::recordRows(const std::string& name, const std::function<void()>& op)
{
    // Without a history the operation simply runs. Everything that belongs to the undo step has to
    // happen inside op, as changes made outside it are not part of the record.
    if (history_) history_->RecordRows(name, op);
    else op();
}

void TCrvAllEdtFrm::recordField(const std::string& name, int field, const std::function<void()>& op, bool typing)
{
    if (history_) history_->RecordCurveField(name, static_cast<TCurveField>(field), op, typing);
    else op();
}

void TCrvAllEdtFrm::closeTyping()
{
    if (history_) history_->CloseMerge();
}

// Refills the controls after the work was changed from elsewhere. Nothing is stored or loaded
// here: storing could overwrite that change, so the caller must have brought the editor up to date
// itself.
void TCrvAllEdtFrm::RefreshFromModel()
{
    loading_ = true;
    fillAxisBox(edtFrm_->XCmbBx, true);
    fillAxisBox(edtFrm_->YCmbBx, false);
    loading_ = false;
    fillCurveList();
    showCurve();
}

void TCrvAllEdtFrm::NudgeSelected(int dx, int dy)
{
    if (!logic_.EditorShown()) return;
    const TRowList list = editor_.CurrentList();
    const QModelIndex current = edtFrm_->List(list)->currentIndex();
    // The current cell's column counts only if that cell lies in the selected row: with row 3
    // selected, a current index of row 2, column 1 gives column 1, while one in row 0 gives column
    // 0.
    const int column = current.isValid() && current.row() + 1 == editor_.Current().Selected ? current.column() : 0;
    const QSize picture = session_.Pictures.Displayed.size();
    auto move = [&] { applyMarks(NudgeCell(editor_, column, dx, dy, picture, modes_.LastPointColor())); };
    // The key holds the curve, the row and the column, so a run of small moves of one cell can
    // become one undo step, while another cell starts its own.
    if (history_)
        history_->RecordRows("Move Point", move, TMergeKey{4, editor_.CurveNo, editor_.Current().Selected, column});
    else
        move();
    refreshRows();
}

void TCrvAllEdtFrm::pointListSelected(TRowList list)
{
    // Changes made by code and signals from lists that aren't current are ignored; otherwise
    // clearing a hidden list would drop the selection of the one in use.
    if (loading_ || list != editor_.CurrentList()) return;
    const QModelIndexList rows = edtFrm_->List(list)->selectionModel()->selectedRows();
    // Rows go over as numbers from 1, so view row 2 is passed as 3 and an empty selection as 0.
    applyMarks(modes_.SelectRow(rows.isEmpty() ? 0 : rows.first().row() + 1));
    refreshButtons();
}

}  // namespace tracely
