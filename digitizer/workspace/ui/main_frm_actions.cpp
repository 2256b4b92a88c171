// The main window's actions: new works from a picture file, the clipboard or the screen;
// projects; the transforms and the export of the picture; the compile actions.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <exception>

#include "axes/dictionary_import.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "handoff/src_axs_writer.h"
#include "handoff/ui/compile_actions.h"
#include "model/project_file.h"
#include "model/settings.h"
#include "model/validation.h"
#include "workspace/clipboard_picture.h"
#include "workspace/pdf_pages.h"
#include "workspace/picture_file.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"
#include "workspace/ui/cpt_frm.h"
#include "workspace/ui/main_dialogs.h"
#include "workspace/ui/main_frm.h"
#include "workspace/ui/pic_frm.h"
#include "workspace/ui/rot_dlg.h"
#include "workspace/ui/skew_dlg.h"
#include "workspace/undo_history.h"

namespace tracely {

namespace {
constexpr const char* kNoExportNameText = "No image file name to export";
constexpr const char* kFileSavingErrorText = "Error of file saving";
}  // namespace

bool TMainFrm::saveBeforeReplacing()
{
    if (modes_.DigitState() == 0) return true;
    // A save the user declined lets the new work in; a save that failed keeps the work.
    return CommitAndSave() || saveCancelled_;
}

// ---- New works -------------------------------------------------------------------------------

void TMainFrm::nwFileExecute()
{
    const std::string path = dialogs_->AskPictureFile(session_.Paths.PicturesDir);
    if (path.empty()) return;
    if (IsPdfFile(path)) {
        startFromPdf(path);
        return;
    }
    // The picture is decoded before anything is replaced: a file that cannot serve
    // leaves the work and both pictures as they were.
    TPictureLoad load = LoadPictureFile(path);
    if (load.Image.isNull()) {
        messages_->ShowError(load.Error.empty() ? "Cannot read the picture file \"" + path + "\"." : load.Error);
        return;
    }
    if (!saveBeforeReplacing()) return;
    session_.Settings.ImageName = path;
    SaveSettings(session_);
    showMainPage(CmnPage);  // the panels leave their marks on the old picture
    resetZoom();
    setPictures(load.Image);
    pdfFile_.clear();
    StartNewWork(path, 0);
    ShowSourceLabel();
    startPage_ = false;
}

void TMainFrm::nwPdfExecute()
{
    const std::string path = dialogs_->AskPdfFile(session_.Paths.PicturesDir);
    if (!path.empty()) startFromPdf(path);
}

void TMainFrm::startFromPdf(const std::string& path)
{
    // The page is chosen and rendered before anything is replaced: a damaged or
    // encrypted file, or a cancelled chooser, leaves the work as it was.
    std::optional<TPdfPick> pick = dialogs_->AskPdfPage(path, *messages_);
    if (!pick || pick->Image.isNull()) return;
    if (const std::string refusal = PictureSizeError(pick->Image, "The PDF page"); !refusal.empty()) {
        messages_->ShowError(refusal);
        return;
    }
    if (!saveBeforeReplacing()) return;
    session_.Settings.ImageName = path;
    SaveSettings(session_);
    showMainPage(CmnPage);  // the panels leave their marks on the old picture
    resetZoom();
    setPictures(pick->Image);
    pdfFile_ = path;
    pdfLabel_ = pick->Label;
    StartNewWork(path, 0);
    ShowSourceLabel();
    startPage_ = false;
}

bool TMainFrm::PasteClipboardImage()
{
    QImage picture;
    try {
        PasteBitmap(picture, QGuiApplication::clipboard()->mimeData());
    } catch (const std::exception& e) {
        messages_->ShowError(e.what());
        return false;
    }
    if (picture.isNull()) {
        messages_->ShowError("The clipboard holds no picture.");
        return false;
    }
    if (const std::string refusal = PictureSizeError(picture, "The clipboard picture"); !refusal.empty()) {
        messages_->ShowError(refusal);
        return false;
    }
    showMainPage(CmnPage);  // the panels leave their marks on the old picture
    ShowStepTabs(true);
    resetZoom();
    setPictures(picture);
    return true;
}

void TMainFrm::startFromClipboard(std::int32_t source)
{
    if (!saveBeforeReplacing()) return;
    if (!PasteClipboardImage()) return;
    pdfFile_.clear();
    StartNewWork("", source);
    ShowSourceLabel();
    startPage_ = false;
}

void TMainFrm::nwClpExecute() { startFromClipboard(1); }

void TMainFrm::SetCaptureForm(TCptFrm* form)
{
    if (captureForm_) disconnect(captureForm_, nullptr, this, nullptr);
    captureForm_ = form;
    if (!form) return;
    connect(form, &TCptFrm::Captured, this, [this] { startFromClipboard(2); });
    connect(form, &TCptFrm::Finished, this, &TMainFrm::captureFinished);
}

void TMainFrm::nwCptExecute()
{
    if (!captureForm_) {
        ownCapture_ = std::make_unique<TCptFrm>(*messages_);
        SetCaptureForm(ownCapture_.get());
    }
    hide();
    captureForm_->show();
    captureForm_->raise();
    captureForm_->activateWindow();
}

void TMainFrm::captureFinished()
{
    show();
    raise();
    activateWindow();
}

// ---- Projects --------------------------------------------------------------------------------

void TMainFrm::cmSaveExecute()
{
    const bool hasWork = initialized_ && session_.Work().ImageSource >= 0;
    const bool saved = hasWork && CommitAndSave();
    SaveSettings(session_);
    if (saved) messages_->ShowInfo("Project " + session_.ProjectFileName + " was saved");
}

void TMainFrm::cmOpenExecute()
{
    const std::string path = dialogs_->AskOpenProjectFile(session_.Paths.PrjDir);
    if (!path.empty()) OpenProjectFile(path);
}

bool TMainFrm::OpenProjectFile(const std::string& path)
{
    if (loader_) return false;  // one read at a time
    if (!saveBeforeReplacing()) return false;
    // The page left stores its panel into the current work (the start page has none).
    // A project that cannot be read leaves the work as it was, the message naming it,
    // and the window too: the page and the axis page shown before come back
    // (projectOpened, main_frm_load.cpp).
    openedFrom_ = {startPage_, MnPg->CurrentIndex(), AxPg->CurrentIndex(), step_};
    if (!openedFrom_.StartPage) showMainPage(ImgPage);
    return readProject(path, TReadPurpose::Open);
}

// ---- The picture -----------------------------------------------------------------------------

void TMainFrm::imgRotExecute()
{
    if (!imageEditAllowed_ || session_.Pictures.Displayed.isNull()) return;
    TRotDlg dialog(session_.Pictures.Displayed, this);
    if (dialog.exec() != QDialog::Accepted || dialog.Result().isNull()) return;
    history_->RecordPicture("Rotate Image", [&] { setPictures(dialog.Result()); });
}

void TMainFrm::imgSkwExecute()
{
    if (!imageEditAllowed_ || session_.Pictures.Displayed.isNull()) return;
    TSkewDlg dialog(session_.Pictures.Displayed, Img->Zoom(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.Result().isNull()) return;
    history_->RecordPicture("Skew Image", [&] { setPictures(dialog.Result()); });
}

void TMainFrm::imgExportExecute()
{
    if (session_.Pictures.Unmarked.isNull()) return;
    const std::optional<std::string> path = dialogs_->AskExportFile(session_.Paths.PicturesDir);
    if (!path) return;
    if (path->empty()) {
        messages_->ShowError(kNoExportNameText);
        return;
    }
    if (!ExportPicture(session_.Pictures.Unmarked, *path)) messages_->ShowError(kFileSavingErrorText);
}

void TMainFrm::dctImpExecute()
{
    const std::string path = dialogs_->AskDictionaryFile(session_.Paths.BaseDir);
    if (!path.empty()) ImportDictionaryFile(dictionary_, path, *messages_);
}

void TMainFrm::hlpAbtExecute()
{
    TAbtDlg dialog(this);
    dialog.exec();
}

// ---- Compile actions -------------------------------------------------------------------------

bool TMainFrm::validateAndWrite()
{
    if (!initialized_ || session_.Work().ImageSource < 0) return false;
    if (!CommitAndSave()) return false;
    try {
        Validate(session_);
    } catch (const std::exception& e) {
        // A min-max pair that does not convert: nothing is written.
        messages_->ShowError(e.what());
        return false;
    }
    if (!session_.Diagnostics.empty() && !dialogs_->ContinueWithDiagnostics(session_.Diagnostics)) return false;
    TSrcAxsPaths paths;
    return WriteSrcAxs(session_, paths, dialogs_);
}

void TMainFrm::compileAction(bool runCompiler)
{
    if (validateAndWrite()) {
        if (runCompiler) StartCompilerRun(session_, this);
        else ShowServiceFileViewer(session_, this);
    }
    if (MnPg->CurrentIndex() == CrvPage) CrvAllEdtFrm->Init();
    UpdateActions();
}

void TMainFrm::prcEXFORExecute() { compileAction(true); }

void TMainFrm::prcCmplExecute() { compileAction(false); }

}  // namespace tracely
