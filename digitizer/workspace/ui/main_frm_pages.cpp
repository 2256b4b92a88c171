// The main window's step pages: what happens when a page is left or shown, the buttons
// that walk through them, and the operations that keep the panels and the work in step.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "axes/ui/ax_edt_frm.h"
#include "axes/ui/hd_frm.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "model/project_file.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/main_dialogs.h"
#include "workspace/ui/main_frm.h"
#include "workspace/undo_history.h"

namespace tracely {

namespace {

QString qtext(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// The file name part of a path, in upper case (the caption of the picture box).
std::string UpperFileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// Forwards the project save dialog and notes whether the user cancelled it.
class TTrackedSaveDialog : public ISaveDialog {
public:
    explicit TTrackedSaveDialog(ISaveDialog& inner) : inner_(inner) {}
    std::string AskProjectFileName(const std::string& startDir) override
    {
        std::string name = inner_.AskProjectFileName(startDir);
        Cancelled = name.empty();
        return name;
    }
    bool Cancelled = false;

private:
    ISaveDialog& inner_;
};

}  // namespace

// ---- Operations -------------------------------------------------------------------------------

void TMainFrm::ShowProjectTitle()
{
    // A work not yet saved has a blank title, not none, so that the picture keeps its
    // place when the first save names the project.
    const QString name = qtext(UpperFileName(session_.ProjectFileName));
    ImgBx->setTitle(name.isEmpty() ? QStringLiteral(" ") : name);
}

bool TMainFrm::CommitAndSave()
{
    saveCancelled_ = false;
    if (!initialized_ || session_.Work().ImageSource < 0) return true;
    CommitEntry();
    XEdtFrm->StoreCurrent();
    YEdtFrm->StoreCurrent();
    CrvAllEdtFrm->StoreCurrent();
    TTrackedSaveDialog dialog(*dialogs_);
    const bool saved = SaveProject(session_, &dialog);
    saveCancelled_ = !saved && dialog.Cancelled;
    ShowProjectTitle();
    return saved;
}

void TMainFrm::CommitEntry()
{
    TGrphWork& w = session_.Work();
    if (initialized_ && !startPage_) w.EntryNo = EntrEdt->text().toLatin1().toStdString();
    w.VarCount = std::max(0, VrblBtns->checkedId());
    if (w.VarCount > 0) VrHdFrm1->Store();
    if (w.VarCount > 1) VrHdFrm2->Store();
}

void TMainFrm::RefillPanels()
{
    // The panels still show the work that was replaced: switching the axis page or
    // leaving the image page here must not store that into the new work.
    const bool wasRefilling = refilling_;
    refilling_ = true;
    const TGrphWork& w = session_.Work();
    ShowProjectTitle();
    const int pageTop = MnPg->mapTo(this, QPoint(0, 0)).y();
    VrHdFrm1->Setup(THdQuantity::Var1, pageTop + FrstGrp->mapTo(CmnTab, QPoint(0, 0)).y() + 180, 230);
    VrHdFrm2->Setup(THdQuantity::Var2, pageTop + ScndGrp->mapTo(CmnTab, QPoint(0, 0)).y() + 180, 230);
    showAxisPage(XaxPage);
    XEdtFrm->Init(true);
    YEdtFrm->Init(false);
    CrvAllEdtFrm->Init();
    EntrEdt->setText(qtext(w.EntryNo));
    const int count = std::clamp(w.VarCount, 0, TGrphWork::MaxVars);
    VrblBtns->button(count)->setChecked(true);
    FrstGrp->setVisible(count > 0);
    ScndGrp->setVisible(count > 1);
    SetImageEditAllowed(w.NothingDigitized());
    refilling_ = wasRefilling;
    UpdateActions();
}

void TMainFrm::SetImageEditAllowed(bool allowed)
{
    if (allowed == imageEditAllowed_) return;
    imageEditAllowed_ = allowed;
    MnPg->SetButtonVisible(ImgPage, allowed && stepTabsShown_);
    BckVrBtn->setEnabled(allowed);
    UpdateActions();
}

void TMainFrm::ShowStepTabs(bool visible)
{
    stepTabsShown_ = visible;
    MnPg->SetButtonVisible(ImgPage, visible && imageEditAllowed_);
    for (int page : {CmnPage, AxPage, CrvPage}) MnPg->SetButtonVisible(page, visible);
}

void TMainFrm::ShowSourceLabel()
{
    std::string text;
    switch (session_.Work().ImageSource) {
    case 0:
        // A PDF page names its page beside the file.
        text = !pdfFile_.empty() && session_.Work().ImageFile == pdfFile_ ? pdfLabel_ : session_.Work().ImageFile;
        break;
    case 1: text = "from Clipboard"; break;
    case 2: text = "Captured Image"; break;
    default: text = "No Image"; break;
    }
    setHeaderSection(2, text);
}

void TMainFrm::StartNewWork(const std::string& imageFile, std::int32_t source)
{
    showMainPage(CmnPage);
    session_.ResetWork(imageFile, source);
    history_->Clear();
    RefillPanels();
    ShowStepTabs(true);
    modes_.ClearAll();
    UpdateActions();
}

// ---- Switching pages -----------------------------------------------------------------------

void TMainFrm::showMainPage(int page) { MnPg->SetCurrentIndex(page); }
void TMainFrm::showAxisPage(int page) { AxPg->SetCurrentIndex(page); }

bool TMainFrm::panelsHoldWork() const { return initialized_ && !refilling_; }

void TMainFrm::refreshAxisPage()
{
    const int back = AxPg->CurrentIndex();
    showAxisPage(back == XaxPage ? YaxPage : XaxPage);
    showAxisPage(back);
}

void TMainFrm::mainPageHidden(int page)
{
    switch (page) {
    case CmnPage: CmnTabHide(); break;
    case AxPage: AxTabHide(); break;
    case CrvPage: CrvTabHide(); break;
    default: break;
    }
}

void TMainFrm::mainPageShown(int page)
{
    switch (page) {
    case ImgPage: ImgTabShow(); break;
    case CmnPage: CmnTabShow(); break;
    case AxPage: AxTabShow(); break;
    case CrvPage: CrvTabShow(); break;
    default: break;
    }
    UpdateActions();
    updateCalibration();
}

void TMainFrm::axisPageHidden(int page) { page == XaxPage ? XaxTabHide() : YaxTabHide(); }

// The axis sub-pages set the step only while the "Axes" page shows them, so that the
// step follows the page shown when the sub-page is switched behind another page.
void TMainFrm::axisPageShown(int page)
{
    if (MnPg->CurrentIndex() == AxPage) step_ = page == XaxPage ? 2 : 3;
}

void TMainFrm::ImgTabShow()
{
    if (!initialized_) return;
    startPage_ = false;
    refreshAxisPage();
    step_ = 0;
}

void TMainFrm::CmnTabShow()
{
    startPage_ = false;
    if (panelsHoldWork()) {
        CrvAllEdtFrm->ClearPointSelection();
        CrvAllEdtFrm->StoreCurrent();
    }
    refreshAxisPage();
    step_ = 1;
}

void TMainFrm::CmnTabHide()
{
    if (panelsHoldWork()) CommitEntry();
}

void TMainFrm::AxTabShow()
{
    if (step_ == 2) return;
    step_ = 2;
    showAxisPage(XaxPage);
}

void TMainFrm::AxTabHide()
{
    if (!panelsHoldWork() || startPage_) return;
    (AxPg->CurrentIndex() == XaxPage ? XEdtFrm : YEdtFrm)->StoreCurrent();
}

void TMainFrm::XaxTabHide()
{
    if (!panelsHoldWork() || startPage_) return;
    XEdtFrm->UnhighlightSelectedTick();
    XEdtFrm->StoreCurrent();
}

void TMainFrm::YaxTabHide()
{
    if (!panelsHoldWork() || startPage_) return;
    YEdtFrm->UnhighlightSelectedTick();
    YEdtFrm->StoreCurrent();
}

void TMainFrm::CrvTabShow()
{
    if (!initialized_) return;
    if (!refilling_) CommitEntry();
    refreshAxisPage();
    CrvAllEdtFrm->Init();
    step_ = 4;
}

void TMainFrm::CrvTabHide()
{
    if (!panelsHoldWork() || startPage_) return;
    CrvAllEdtFrm->ClearPointSelection();
    CrvAllEdtFrm->StoreCurrent();
}

void TMainFrm::btnNextClick()
{
    step_ = 1;
    showMainPage(CmnPage);
}

void TMainFrm::BckVrBtnClick() { showMainPage(ImgPage); }

void TMainFrm::NxtVrBtnClick() { showMainPage(AxPage); }

void TMainFrm::VrblGrpClick()
{
    const int index = VrblBtns->checkedId();
    FrstGrp->setVisible(index > 0);
    ScndGrp->setVisible(index > 1);
}

void TMainFrm::NxtAxBtnClick()
{
    if (step_ == 2) {
        step_ = 3;
        showAxisPage(YaxPage);
    } else {
        step_ = 4;
        showMainPage(CrvPage);
        showAxisPage(XaxPage);
    }
}

void TMainFrm::BckAXBtnClick()
{
    if (step_ == 2) {
        XEdtFrm->EndTickInput();
        step_ = 1;
        showAxisPage(XaxPage);
        showMainPage(CmnPage);
    } else {
        YEdtFrm->EndTickInput();
        step_ = 2;
        showAxisPage(XaxPage);
    }
}

void TMainFrm::BckCrvBtnClick()
{
    step_ = 4;
    showMainPage(AxPage);
    showAxisPage(YaxPage);
}

}  // namespace tracely
