/*
 * Runs a modal search over the dictionary's headings and hands back one code. Each change of the
 * text refilters the model and selects its first row, and the buttons, the double click and the
 * keys all act on the current row. Accepting stores the trimmed code in selected_ before the
 * dialog closes, so the caller reads SelectedCode after exec() returns Accepted. The event filter
 * lets the user steer the list without leaving the search field.
 */
#include "axes/ui/srch_dlg.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "axes/dictionary_text.h"
#include "model/messages.h"

namespace tracely {

TSrchDlg::TSrchDlg(TDtMdl& dictionary, IMessages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), messages_(messages)
{
    setObjectName("SrchDlg");
    setWindowTitle("Text to FIND");

    // Without a border the dialog draws its own frame, with the caption on top.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* caption = new QLabel("Text to FIND", frame);
    fndEdt_ = new QLineEdit(frame);
    fndEdt_->setObjectName("FndEdt");
    fndEdt_->setAccessibleName("Text to FIND");
    fndEdt_->setToolTip("Code or words of the explanation");
    caption->setBuddy(fndEdt_);
    fltrBtn_ = new QPushButton("FILTR", frame);
    fltrBtn_->setObjectName("FltrBtn");
    // A button in a dialog is an auto-default by default and would be pressed by Enter. That is
    // turned off for all three buttons here, because eventFilter gives Enter its own meaning.
    fltrBtn_->setAutoDefault(false);

    grid_ = new QTableView(frame);
    grid_->setObjectName("SrchGrd");
    grid_->setAccessibleName("Data headings");
    model_.SetHeadings(dictionary.VisibleHeadings());
    grid_->setModel(&model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setHighlightSections(false);
    // 70 pixels, or wider when a code would not fit: a code is never cut.
    int codeWidth = 70;
    for (int row = 0; row < model_.rowCount(); ++row)
        codeWidth = std::max(codeWidth,
                             grid_->fontMetrics().horizontalAdvance(QString::fromLatin1(model_.Heading(row)->Code)) + 12);
    grid_->setColumnWidth(0, codeWidth);

    slctBtn_ = new QPushButton("SELECT", frame);
    slctBtn_->setObjectName("btnSlct");
    slctBtn_->setAutoDefault(false);
    cnclBtn_ = new QPushButton("CANCEL", frame);
    cnclBtn_->setObjectName("CnclBtn");
    cnclBtn_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(frame);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(caption);
    findRow->addWidget(fndEdt_, 1);
    findRow->addWidget(fltrBtn_);
    layout->addLayout(findRow);
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(slctBtn_);
    buttons->addWidget(cnclBtn_);
    layout->addLayout(buttons);
    resize(460, 360);

    connect(fndEdt_, &QLineEdit::textChanged, this, &TSrchDlg::FndEdtChange);
    connect(fltrBtn_, &QPushButton::clicked, this, &TSrchDlg::FltrBtnClick);
    connect(slctBtn_, &QPushButton::clicked, this, &TSrchDlg::btnSlctClick);
    connect(cnclBtn_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableView::doubleClicked, this, &TSrchDlg::btnSlctClick);
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would be to the wrong object or to none.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TSrchDlg::UpdateSelectEnabled);
    fndEdt_->installEventFilter(this);
    grid_->installEventFilter(this);

    if (model_.rowCount() > 0) grid_->selectRow(0);
    // With an empty list no row is selected and no signal arrives, so the button state is set
    // directly.
    UpdateSelectEnabled();
    fndEdt_->setFocus();
}

// Null when no row is current, as after a search without matches. The record belongs to the model,
// so callers use it at once and do not keep it.
const THeadingRecord* TSrchDlg::CurrentHeading() const
{
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? model_.Heading(current.row()) : nullptr;
}

// Applies the same test as btnSlctClick: a row whose code is blank can be current but not taken.
void TSrchDlg::UpdateSelectEnabled()
{
    const THeadingRecord* h = CurrentHeading();
    slctBtn_->setEnabled(h && !TrimBlanks(h->Code).empty());
}

// The list follows the text as it is typed; the best match becomes the current row.
void TSrchDlg::FndEdtChange()
{
    model_.SetSearchText(fndEdt_->text().toLatin1().toStdString());
    // The new list needs a current row again, or SELECT and Enter would have nothing to take.
    if (model_.rowCount() > 0) grid_->selectRow(0);
    grid_->scrollToTop();
    UpdateSelectEnabled();
}

// Filters again with the present text, then moves the focus to where the user can go on: into the
// list if there is a row, back to the search field after the message if there is none.
void TSrchDlg::FltrBtnClick()
{
    FndEdtChange();
    if (!CurrentHeading()) {
        messages_.ShowInfo("Nothing was found");
        fndEdt_->setFocus();
        return;
    }
    grid_->setFocus();
}

// The double click and the Enter key arrive here without regard to whether SELECT is enabled, so
// the row and its code are tested again. With no usable code the dialog stays open.
void TSrchDlg::btnSlctClick()
{
    const THeadingRecord* h = CurrentHeading();
    if (!h) return;
    const std::string code = TrimBlanks(h->Code);
    if (code.empty()) return;
    selected_ = code;
    accept();
}

// Keys while typing: the arrows and page keys move through the list, Enter takes the
// current row (or says that nothing was found). Enter in the list takes its row.
bool TSrchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == fndEdt_) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The grid gets its own copy of the key and moves its current row while the focus
            // stays in the search field. The copy passes through this filter too, with grid_ as
            // the watched object, and goes on because it is not Enter. Returning true keeps the
            // original from the edit.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(grid_, &copy);
            return true;
        }
        default:
            break;
        }
        if (enter) {
            if (CurrentHeading())
                btnSlctClick();
            else
                FltrBtnClick();
            // Consumed even when nothing was taken, so that Enter does not travel on to the
            // dialog.
            return true;
        }
    } else if (watched == grid_ && enter) {
        btnSlctClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tracely
