// The main window's project reads: the last project at the first show, the project named
// on the command line, and "Open". A large project is read on a thread of its own while
// the window shows and repaints; the read's progress is shown below the picture, and
// until the project has come in the panels, the picture, the zoom and every action but
// "Exit" refuse input, so nothing can change the work. The project read becomes the
// work on the window's thread, and what follows is what a read at once is followed by.
#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <filesystem>
#include <set>
#include <system_error>

#include "model/path_bytes.h"
#include "model/project_file.h"
#include "model/settings.h"
#include "model/shown_text.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/main_frm.h"
#include "workspace/ui/project_loader.h"
#include "workspace/undo_history.h"

namespace tracely {

namespace {

bool ReadsInBackground(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    const std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, ec)) return false;
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    return !ec && size > static_cast<std::uintmax_t>(TMainFrm::kBackgroundReadBytes);
}

// The actions of the menus and the window's own, "Exit" and the menus themselves aside.
std::vector<QAction*> LockedActions(QMainWindow& window, QAction* exit)
{
    const QList<QAction*> own = window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    std::vector<QAction*> all(own.begin(), own.end());
    std::vector<QMenu*> menus;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu()) menus.push_back(top->menu());
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        for (QAction* a : menu->actions()) {
            if (a->menu()) menus.push_back(a->menu());
            else all.push_back(a);
        }
    }
    std::vector<QAction*> locked;
    std::set<QAction*> seen;
    for (QAction* a : all)
        if (a != exit && !a->menu() && !a->isSeparator() && !a->actionGroup() && seen.insert(a).second)
            locked.push_back(a);
    return locked;
}

}  // namespace

void TMainFrm::buildReadProgress()
{
    LdPrgBr = new QProgressBar(ValBr);
    LdPrgBr->setObjectName("LdPrgBr");
    LdPrgBr->setAccessibleName("Loading Project");
    LdPrgBr->setRange(0, 1000);
    LdPrgBr->setMaximumWidth(240);
    LdPrgBr->setMaximumHeight(ValBr->fontMetrics().height() + 6);
    ValBr->addPermanentWidget(LdPrgBr);
    LdPrgBr->hide();
}

// ---- The first show ----------------------------------------------------------------------------

void TMainFrm::startWithLastProject()
{
    const std::string last = session_.ProjectFileName;
    if (ReadsInBackground(last)) {
        readProject(last, TReadPurpose::LastProject);
        return;
    }
    CreateWork(session_);
    finishFirstShow();
}

void TMainFrm::finishFirstShow()
{
    // A last project that could not be read leaves an empty work without a picture: the
    // start page is shown then, as without a project.
    if (!session_.ProjectFileName.empty() && session_.Work().ImageSource >= 0) {
        ShowStepTabs(true);  // hidden while the project was read in the background
        showMainPage(CmnPage);
        modes_.SetWorkInUse();
        startPage_ = false;
    } else {
        ShowStepTabs(false);
        showMainPage(TtlPage);
        startPage_ = true;
    }
    picturesReplaced();
    RefillPanels();
    ImgPg->setCurrentIndex(0);
    ShowSourceLabel();
    initialized_ = true;
    UpdateActions();
}

// ---- Reads -------------------------------------------------------------------------------------

bool TMainFrm::readProject(const std::string& path, TReadPurpose purpose)
{
    if (!ReadsInBackground(path)) {
        auto project = std::make_unique<TLoadedProject>();
        const std::string error = ReadProjectFile(path, *project);
        return projectRead(purpose, path, error, std::move(project));
    }
    readPurpose_ = purpose;
    if (!initialized_) {
        // Until the project has come in, the first show looks as without one.
        ShowStepTabs(false);
        ShowSourceLabel();
    }
    lockForRead(true, path);
    loader_ = std::make_unique<TProjectLoader>(path, readProgress_);
    connect(loader_.get(), &TProjectLoader::Progressed, this, [this](qint64 done, qint64 total) {
        LdPrgBr->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
    });
    connect(loader_.get(), &TProjectLoader::Ended, this, &TMainFrm::backgroundReadEnded);
    return true;
}

void TMainFrm::backgroundReadEnded()
{
    if (!loader_) return;
    if (askingExit_) {
        // The user is asked whether to exit: the answer decides what becomes of the read.
        readEndWaits_ = true;
        return;
    }
    TProjectLoader* loader = loader_.release();
    loader->deleteLater();  // it may be emitting the signal that brought us here
    const std::string path = loader->Path();
    const std::string error = loader->Error();
    std::unique_ptr<TLoadedProject> project = loader->TakeProject();
    lockForRead(false);
    emit ReadEnded(projectRead(readPurpose_, path, error, std::move(project)));
}

bool TMainFrm::projectRead(TReadPurpose purpose, const std::string& path, const std::string& error,
                           std::unique_ptr<TLoadedProject> project)
{
    const bool read = error.empty() && project;
    if (read) AdoptProject(session_, std::move(*project), path);
    if (!read && purpose == TReadPurpose::Open) {
        // The pages shown before come back first, so that the message shows over them.
        projectOpened(false);
        messages_->ShowError(ProjectReadErrorText(path, error));
        return false;
    }
    if (!read) messages_->ShowError(ProjectReadErrorText(path, error));
    switch (purpose) {
    case TReadPurpose::LastProject:
        // A damaged last project keeps its name, so that the next start reports it again.
        if (!read) session_.Work().Reset("", -1);
        finishFirstShow();
        break;
    case TReadPurpose::CommandLine:
        if (!read) {
            startWithLastProject();
            break;
        }
        SaveSettings(session_);  // the project named is the one reopened next time
        finishFirstShow();
        break;
    case TReadPurpose::Open: projectOpened(read); break;
    }
    return read;
}

void TMainFrm::projectOpened(bool opened)
{
    if (!opened) {
        // The work is as it was, and so is the window: the pages shown before come back.
        if (!openedFrom_.StartPage) {
            showMainPage(openedFrom_.Page);
            showAxisPage(openedFrom_.AxisPage);
            step_ = openedFrom_.Step;
        }
        return;
    }
    pdfFile_.clear();
    SaveSettings(session_);  // the project opened is the one reopened next time
    history_->Clear();
    modes_.ClearAll();
    modes_.SetWorkInUse();
    startPage_ = false;
    picturesReplaced();
    RefillPanels();
    // Only now: showing the step tabs leaves the hidden image page for the entry page,
    // whose handlers store the panels, which hold the project opened by now.
    ShowStepTabs(true);
    ShowSourceLabel();
    // From the start page the project opens on its entry, as at a start that reopens it;
    // a project with digitized points hides the image page, so its first step is the entry.
    if (openedFrom_.StartPage || (MnPg->CurrentIndex() == ImgPage && !imageEditAllowed_)) showMainPage(CmnPage);
    UpdateActions();
}

// ---- The window during a read --------------------------------------------------------------------

void TMainFrm::lockForRead(bool locked, const std::string& path)
{
    MnPg->setEnabled(!locked);
    ImgBx->setEnabled(!locked);
    ZmGrp->setEnabled(!locked);
    if (locked) {
        // Grouped, the actions stay disabled whatever their enabling rules say meanwhile,
        // and come back as those rules left them.
        readLock_ = new QActionGroup(this);
        readLock_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (QAction* a : LockedActions(*this, cmExit)) readLock_->addAction(a);
        readLock_->setEnabled(false);
        LdPrgBr->setValue(0);
        LdPrgBr->show();
        ValBr->showMessage("Loading " + ShownPath(ShownText(path)) + " ...");
        return;
    }
    if (readLock_) {
        readLock_->setEnabled(true);
        for (QAction* a : readLock_->actions()) readLock_->removeAction(a);
        delete readLock_;
        readLock_ = nullptr;
    }
    LdPrgBr->hide();
    ValBr->clearMessage();
}

}  // namespace tracely
