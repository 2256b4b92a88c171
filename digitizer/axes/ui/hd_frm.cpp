/*
 * Lets the user name a quantity by a heading code and a unit code, both checked against the
 * dictionary. Setup copies the quantity's texts from the work into the two boxes, and Store copies
 * them back; between the two, edits live only in the boxes and are announced by Edited. Each
 * change of the heading goes through LookUpHeading, which picks the units that the unit box
 * offers. Two pieces of state steer this: loading_ mutes the change handler while the boxes are
 * being filled, and lastHeading_ keeps a repeated lookup of the same heading from touching the
 * unit box again.
 */
#include "axes/ui/hd_frm.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include "axes/dictionary_text.h"
#include "axes/ui/srch_dlg.h"

namespace tracely {

namespace {

constexpr const char* kSearchHint = "Search Data Heading in Dictionary 24";

// EXFOR codes are upper case: a-z become A-Z as they are typed, other bytes stay.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts it whatever it holds, so "en-1" turns into "EN-1" and
    // editingFinished is never held back by an unknown code. Whether a code exists is settled
    // later by CheckHeading and CheckUnit.
    State validate(QString& input, int&) const override
    {
        for (QChar& c : input)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
        return Acceptable;
    }
};

// Codes are Latin-1 bytes on the work's side, one byte for each character. Characters outside
// Latin-1 do not survive fromQ.
QString toQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string fromQ(const QString& s) { return s.toLatin1().toStdString(); }

QComboBox* codeBox(const char* name, int rows, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list as if it were a dictionary
    // code.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(rows);
    box->setValidator(new TUpperCaseValidator(box));
    // Typing completes to the first code of the list that begins with the text.
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(10);
    return box;
}

// Fills a code box with `codes`, keeping the text shown.
void refill(QComboBox* box, const std::vector<std::string>& codes)
{
    // Taken before clear(), which empties the edit text along with the list.
    const QString text = box->currentText();
    // Clearing and refilling changes the edit text several times. Unblocked, each change would
    // reach HdCmbBxChange and look up a heading the user never entered.
    const QSignalBlocker blocker(box);
    box->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(codes.size()));
    for (const std::string& c : codes) items.append(toQ(c));
    box->addItems(items);
    // Adding items to an empty box selects the first of them. This moves the selection to the
    // entry equal to the old text, or to none (-1) when the list lacks it. Having no selection
    // blanks the edit text, so the text is put back last.
    box->setCurrentIndex(box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

}  // namespace

THdFrm::THdFrm(TDigitizerSession& session, TDtMdl& dictionary, QWidget* parent)
    : QFrame(parent), session_(session), dictionary_(dictionary)
{
    setObjectName("HdFrm");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* hdLbl = new QLabel("Heading :", this);
    hdLbl->setObjectName("HdLbl");
    hdCmbBx_ = codeBox("HdCmbBx", 12, this);
    hdLbl->setBuddy(hdCmbBx_);
    srchBtn_ = new QToolButton(this);
    srchBtn_->setObjectName("SrchBtn");
    srchBtn_->setText("...");
    // Every heading frame shows the same icon: made once, shared by all of them, and kept
    // for the whole run (no pixmap may outlive the application object at exit).
    static const QIcon* const searchIcon =
        new QIcon(QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    srchBtn_->setIcon(*searchIcon);
    srchBtn_->setToolTip(kSearchHint);
    srchBtn_->setAccessibleName(kSearchHint);
    srchBtn_->setFocusPolicy(Qt::StrongFocus);
    auto* untLbl = new QLabel("Units :", this);
    untLbl->setObjectName("UntLbl");
    untBx_ = codeBox("UntBx", 6, this);
    untLbl->setBuddy(untBx_);

    layout->addWidget(hdLbl, 0, 0);
    layout->addWidget(hdCmbBx_, 0, 1);
    layout->addWidget(srchBtn_, 0, 2);
    layout->addWidget(untLbl, 1, 0);
    layout->addWidget(untBx_, 1, 1);
    layout->setColumnStretch(1, 1);
    // Tab goes from the heading to its unit; the search button comes last.
    setTabOrder(hdCmbBx_, untBx_);
    setTabOrder(untBx_, srchBtn_);

    connect(hdCmbBx_, &QComboBox::editTextChanged, this, &THdFrm::HdCmbBxChange);
    connect(hdCmbBx_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        LookUpHeading(false, true);
        emit Edited();
    });
    connect(hdCmbBx_, &QComboBox::activated, this, [this] { emit Edited(); });
    connect(untBx_->lineEdit(), &QLineEdit::editingFinished, this, [this] { emit Edited(); });
    connect(untBx_, &QComboBox::activated, this, [this] { emit Edited(); });
    connect(srchBtn_, &QToolButton::clicked, this, &THdFrm::SrchBtnClick);
    // Ctrl+F in the frame opens the search too.
    auto* find = new QShortcut(QKeySequence::Find, this, this, &THdFrm::SrchBtnClick);
    // The shortcut answers only while the focus is inside this frame. With a window-wide context,
    // several heading frames in one window would compete for the same key.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    untBx_->installEventFilter(this);
    connect(&dictionary_, &TDtMdl::DictionaryChanged, this, &THdFrm::DictionaryChanged);
}

// Returns a reference into the work itself, so Store can assign through it. It is fetched anew at
// each call and not kept. The additional variables sit at indices 1 and 2 of Vars.
std::string& THdFrm::HeadingOfQuantity()
{
    TGrphWork& w = session_.Work();
    switch (quantity_) {
    case THdQuantity::Var1: return w.Vars[1].Heading;
    case THdQuantity::Var2: return w.Vars[2].Heading;
    case THdQuantity::XVar: return w.XVar.Heading;
    case THdQuantity::YVar: break;
    }
    return w.YVar.Heading;
}

std::string& THdFrm::UnitOfQuantity()
{
    TGrphWork& w = session_.Work();
    switch (quantity_) {
    case THdQuantity::Var1: return w.Vars[1].Units;
    case THdQuantity::Var2: return w.Vars[2].Units;
    case THdQuantity::XVar: return w.XVar.Units;
    case THdQuantity::YVar: break;
    }
    return w.YVar.Units;
}

void THdFrm::Setup(THdQuantity quantity, int top, int left)
{
    quantity_ = quantity;
    searchTop_ = top;
    searchLeft_ = left;
    // Forces a full lookup even when the new quantity has the same heading as the one shown
    // before.
    lastHeading_.reset();
    std::string heading = HeadingOfQuantity();
    // An empty Y heading is shown as "DATA"; the work keeps its empty text until Store is called.
    if (quantity == THdQuantity::YVar && heading.empty()) heading = "DATA";
    loading_ = true;
    FillHeadingList();
    hdCmbBx_->setEditText(toQ(heading));
    untBx_->setEditText(toQ(UnitOfQuantity()));
    // The lookup below returns early for an empty heading and leaves the enabled state alone, so a
    // box disabled for the previous quantity would otherwise stay disabled.
    untBx_->setEnabled(true);
    loading_ = false;
    // A successful lookup has already filled the unit list, because lastHeading_ was just cleared.
    // Only an empty or unknown heading still needs the list filled here.
    if (!LookUpHeading(false, false)) FillUnitList();
}

void THdFrm::Store()
{
    HeadingOfQuantity() = UpperAscii(fromQ(hdCmbBx_->currentText()));
    UnitOfQuantity() = UpperAscii(fromQ(untBx_->currentText()));
}

bool THdFrm::CheckHeading(bool report) { return LookUpHeading(report, true); }

// Returns whether the heading is in the dictionary; an empty one gives false with no message. The
// dictionary is asked at every call, but the unit box is updated only when the heading differs
// from lastHeading_, so leaving the heading box without a change does not disturb the unit.
bool THdFrm::LookUpHeading(bool report, bool userChange)
{
    const std::string h = UpperAscii(fromQ(hdCmbBx_->currentText()));
    if (h.empty()) return false;
    THeadingRecord record;
    const bool found = dictionary_.FindHeading(h, &record);
    // An empty lastHeading_ differs from every string, so a reset makes this branch run.
    if (lastHeading_ != h) {
        if (found) {
            unitCode_ = record.UnitCode;
            FillUnitList();
        } else {
            unitCode_.clear();
            // HdCmbBxChange comes here while the user is still typing, so passing through an
            // unknown code is enough to empty the unit text.
            if (userChange) untBx_->setEditText(QString());
        }
        untBx_->setEnabled(found);
        lastHeading_ = h;
    }
    // Stands outside the branch above, so checking the same unknown heading twice reports it
    // twice.
    if (report && !found) session_.Messages().ShowError("Code " + h + " does not exist");
    return found;
}

// An empty or blank unit passes. The code is looked up without regard to the current heading, and
// unlike CheckHeading this method reports a failure each time.
bool THdFrm::CheckUnit()
{
    const std::string u = UpperAscii(TrimBlanks(fromQ(untBx_->currentText())));
    if (u.empty()) return true;
    if (dictionary_.UnitExists(u)) return true;
    session_.Messages().ShowError("Code " + u + " does not exist");
    return false;
}

void THdFrm::HdCmbBxChange()
{
    if (!loading_) LookUpHeading(false, true);
}

void THdFrm::FillHeadingList() { refill(hdCmbBx_, dictionary_.HeadingList()); }

void THdFrm::FillUnitList() { refill(untBx_, dictionary_.UnitList(unitCode_)); }

// Entering the unit box offers the units of the current heading afresh.
bool THdFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes on to the box. The refill keeps the text already
    // typed.
    if (watched == untBx_ && event->type() == QEvent::FocusIn && !loading_) FillUnitList();
    return QFrame::eventFilter(watched, event);
}

// A new dictionary was imported: the lists are refilled, the texts stay.
void THdFrm::DictionaryChanged()
{
    loading_ = true;
    FillHeadingList();
    loading_ = false;
    // The same heading may have another unit code in the new dictionary, or be gone from it, so
    // the remembered lookup no longer holds. Passing false for userChange keeps the unit text in
    // either case.
    lastHeading_.reset();
    if (!LookUpHeading(false, false)) FillUnitList();
}

void THdFrm::SrchBtnClick()
{
    TSrchDlg dialog(dictionary_, session_.Messages(), this);
    // At the remembered place in the window, kept on the screen.
    QPoint at = window()->mapToGlobal(QPoint(searchLeft_, searchTop_));
    if (const QScreen* screen = window()->screen()) {
        const QRect area = screen->availableGeometry();
        // With a screen spanning x 0 to 1919 and a dialog 460 wide, a wanted x of 1700 becomes
        // 1459 and one of -30 becomes 0. The outer max makes the left edge win when the dialog is
        // wider than the screen.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - dialog.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - dialog.height())));
    }
    dialog.move(at);
    if (dialog.exec() == QDialog::Accepted) {
        hdCmbBx_->setEditText(toQ(dialog.SelectedCode()));
        // When the text changed, setEditText has already run this lookup through HdCmbBxChange,
        // and the repeat leaves the unit box alone. Edited has to be emitted by hand, since text
        // set from code triggers neither editingFinished nor activated.
        LookUpHeading(false, true);
        emit Edited();
    }
    hdCmbBx_->setFocus();
}

}  // namespace tracely
