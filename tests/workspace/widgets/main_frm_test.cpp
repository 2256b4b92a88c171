// The main window: start and stop with the settings and the last project, the step
// pages and what leaving them stores, the first click that fixes the picture, new works
// from pictures that cannot serve, open and save that fail, export, the compile action's
// "Break", and an accessible name on every control a user can reach.
#include <QtTest>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <fstream>

#include "main_frm_fixture.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"

using namespace tracely;

namespace {

// Reads in binary mode so that two saves can be compared byte for byte, with no line end
// translated. A file that cannot be opened gives an empty string, not a failure.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// True when any text holds the part as a substring, so a test can look for a path or a number
// without fixing the wording around it. An empty list gives false.
bool Contains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Puts the mouse over the picture and presses a button at view position (x, y).
void PressOnPicture(TMainFrm& w, Qt::MouseButton button, QPoint at)
{
    // Mouse events of a scroll area arrive at its viewport, so both events go there and the
    // position counts from the viewport's corner. The enter event is delivered at once, before the
    // press, and no release follows.
    QWidget* viewport = w.Img->viewport();
    QEnterEvent enter(at, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &enter);
    QTest::mousePress(viewport, button, {}, at);
}

}  // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it calls before and
// after each one. The tests share nothing but the home folder member, and that is replaced for
// each test, so they do not depend on their order.
class MainFrmTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer also deletes the folder of the test before. The variable must be
        // set before a test builds its window or calls LeaveProject, since both work with files
        // under this folder.
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("TRACELY_HOME", home_->path().toUtf8());
        // The clipboard belongs to the whole process or desktop, not to a window. A picture left
        // by an earlier test would enable "New from Clipboard" where a test expects it disabled.
        QGuiApplication::clipboard()->clear();
    }

    // Runs after a failed test as well. The folder itself stays until the next init replaces it or
    // the test object is destroyed.
    void cleanup() { qunsetenv("TRACELY_HOME"); }

    void firstStartWithoutSettingsShowsTheStartPageWithoutStepTabs()
    {
        TestWindow w;
        QCOMPARE(w->objectName(), QString("MainFrm"));
        QCOMPARE(w->windowTitle(), QString("Tracely 3.5"));
        // Checked before show(), so the work folders must exist as soon as the window is built,
        // even in an empty home.
        for (const char* dir : {"PRJ", "SRC", "INI", "EXE", "BMP"})
            QVERIFY2(std::filesystem::is_directory(home() + dir), dir);
        // Building the window does not finish the start: the flag turns true during show(). This
        // is why the other tests call show() before they look at pages or the session.
        QVERIFY(!w->Initialized());
        w->show();
        QVERIFY(w->Initialized());
        QVERIFY(w->StartPage());
        QCOMPARE(w->MnPg->CurrentPage(), w->TtlSht);
        for (int page : {TMainFrm::ImgPage, TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage})
            QVERIFY(!w->MnPg->IsButtonVisible(page));
        QStringList lines;
        for (QLabel* l : w->TtlSht->findChildren<QLabel*>()) lines << l->text();
        QCOMPARE(lines, (QStringList{"Use menu FILES,", "commands NEW, OPEN", "to start digitization"}));
        QCOMPARE(w->HdCntrl->model()->headerData(2, Qt::Horizontal).toString(), QString("No Image"));
        // The states seen in these tests are 0 on the start page, 1 with a picture shown and no
        // axis button pressed, and 2 once an axis button waits for a click.
        QCOMPARE(w->DigitState(), 0);
        QVERIFY(!w->cmSave->isEnabled());
        QVERIFY(!w->prcEXFOR->isEnabled());
        QVERIFY(w.messages.shown.empty());
    }

    void startWithSettingsNamingAProjectShowsItsEntryAndTheMagnifierAtOnce()
    {
        // The project is left before the window is built, because the start reads the settings to
        // find the last project. An empty path means that leaving it failed.
        const std::string project = LeaveProject(home(), "12345");
        QVERIFY(!project.empty());
        TestWindow w;
        w->show();
        QCOMPARE(w->Session().ProjectFileName, project);
        QVERIFY(!w->StartPage());
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QCOMPARE(w->EntrEdt->text(), QString("12345"));
        QCOMPARE(w->ImgBx->title(), QString("12345.PRJ"));
        QCOMPARE(w->DigitState(), 1);
        QCOMPARE(w->ImgWidth(), 300);
        // With no axis button pressed the left button has nothing to store and must not open the
        // magnifier; the right button opens it. The counter adds up over the test, so the Enter
        // key below brings it from 1 to 2.
        PressOnPicture(*w, Qt::LeftButton, {5, 5});
        QCOMPARE(w.magnifier.opened, 0);
        PressOnPicture(*w, Qt::RightButton, {5, 5});
        QCOMPARE(w.magnifier.opened, 1);
        // From the keyboard: Enter on the focused picture opens it too.
        QTest::keyClick(w->Img, Qt::Key_Return);
        QCOMPARE(w.magnifier.opened, 2);
    }

    void closeAskedYesSavesTheProjectAndTheSettings()
    {
        const std::string project = LeaveProject(home(), "12345");
        {
            // The inner block destroys the window before the files are read back, so the checks
            // below see what reached the disk and not what the window held.
            TestWindow w;
            w->show();
            // The new number is typed but its page is never left, so closing has to store the
            // panel into the work before it saves the project.
            w->EntrEdt->setText("12346");
            w.messages.answers = {true};
            QVERIFY(w->close());
            QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Exit Tracely?"});
        }
        RecordingMessages messages;
        // A separate session reads the settings and then the project they name, the way a next
        // start would. It finds 12346 only if both files were written.
        TDigitizerSession next(messages);
        LoadSettings(next, home());
        QCOMPARE(next.ProjectFileName, project);
        QVERIFY(LoadProject(next, project));
        QCOMPARE(next.Work().EntryNo, std::string("12346"));
    }

    void closeAnsweredNoKeepsTheWindowAndStoresNothing()
    {
        const std::string project = LeaveProject(home(), "12345");
        // Both files are read before the window exists, so a write at the start would show up in
        // the comparison as well as one made by the refused close.
        const std::string projectBefore = FileBytes(project);
        const std::string settingsBefore = FileBytes(home() + "TracelyWzrd.Ini");
        TestWindow w;
        w->show();
        w->EntrEdt->setText("99999");
        QVERIFY(!w->close());  // the answer queue is empty: No
        QVERIFY(w->isVisible());
        QCOMPARE(FileBytes(project), projectBefore);
        QCOMPARE(FileBytes(home() + "TracelyWzrd.Ini"), settingsBefore);
        // The edit field holds 99999 while the work still has 12345: a refused close does not even
        // take the panel over into the work.
        QCOMPARE(w->Session().Work().EntryNo, std::string("12345"));
    }

    void stepButtonsWalkThePagesAndLeavingTheEntryPageStoresIt()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        w->EntrEdt->setText("22222");
        // Button 2 shows the groups of both variables and button 1 hides the second again. The
        // walk below starts with one variable chosen, which is where the expected VarCount of 1
        // comes from.
        w->VrblBtns->button(2)->click();
        QVERIFY(w->FrstGrp->isVisible());
        QVERIFY(w->ScndGrp->isVisible());
        w->VrblBtns->button(1)->click();
        QVERIFY(w->FrstGrp->isVisible());
        QVERIFY(!w->ScndGrp->isVisible());

        struct Step {
            QPushButton* button;
            QWidget* page;
            QWidget* axisPage;  // the "Axes" sub-page, where it matters
            int step;
        };
        // The rows are one continuous walk, so their order matters: each button is on the page
        // that the row before it reached. NxtAxBtn appears twice, first from the X to the Y axis
        // (step 3), then from the Y axis to the curves (step 4). BckAXBtn likewise goes from Y to
        // X (step 2) and then to the entry page (step 1).
        const Step walk[] = {
            {w->NxtVrBtn, w->AxTab, w->XaxTab, 2}, {w->NxtAxBtn, w->AxTab, w->YaxTab, 3},
            {w->NxtAxBtn, w->CrvTab, w->XaxTab, 4}, {w->BckCrvBtn, w->AxTab, w->YaxTab, 3},
            {w->BckAXBtn, w->AxTab, w->XaxTab, 2}, {w->BckAXBtn, w->CmnTab, w->XaxTab, 1},
            {w->BckVrBtn, w->ImgTab, nullptr, 0}, {w->btnNext, w->CmnTab, nullptr, 1},
        };
        // The third row expects the X axis page although the curves are shown: going on to the
        // curves turns the axis pages back to X, while BckCrvBtn from the curves selects the Y
        // axis page again. A null axis page means the row does not check it.
        for (const Step& s : walk) {
            // The text names the button and the page expected, so a failure in the loop tells
            // which row it came from.
            const QString at = s.button->objectName() + " to " + s.page->objectName();
            s.button->click();
            QVERIFY2(w->MnPg->CurrentPage() == s.page, qPrintable(at));
            if (s.axisPage) QVERIFY2(w->AxPg->CurrentPage() == s.axisPage, qPrintable(at));
            QVERIFY2(w->Step() == s.step, qPrintable(at + " step " + QString::number(w->Step())));
            if (s.button == w->NxtVrBtn) {
                // Leaving "Entry + Variables" stored the entry number and the variables.
                QCOMPARE(w->Session().Work().EntryNo, std::string("22222"));
                QCOMPARE(w->Session().Work().VarCount, 1);
            }
        }
    }

    void tabFromTheStepButtonsGoesIntoThePageShownFirst()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        // The focus widget is looked up in the active window, and a test window does not become
        // active by being shown. Without this line focusWidget() could give null.
        QApplication::setActiveWindow(w.operator->());
        // Tells whether the focus is still on one of the tabs. The loop stops below TtlPage, so it
        // looks at the buttons of the step pages and not at the start page.
        auto isStepButton = [&](QWidget* at) {
            for (int i = 0; i < TMainFrm::TtlPage; ++i)
                if (at == w->MnPg->Button(i)) return true;
            return false;
        };
        for (int page : {TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage}) {
            QToolButton* button = w->MnPg->Button(page);
            button->click();
            button->setFocus(Qt::TabFocusReason);
            QWidget* at = button;
            // Past the step buttons, the next control is in the page shown, not the
            // picture or the toolbar.
            for (int presses = 0; presses < 8 && isStepButton(at); ++presses) {
                QTest::keyClick(at, Qt::Key_Tab);
                at = QApplication::focusWidget();
                QVERIFY(at);
            }
            QVERIFY2(w->MnPg->CurrentPage()->isAncestorOf(at),
                     qPrintable(w->MnPg->CurrentPage()->objectName() + ": Tab went to " + at->objectName()));
        }
    }

    void aPageTallerThanTheWindowScrollsInsteadOfGrowingTheWindow()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        w->NxtVrBtn->click();
        QCOMPARE(w->MnPg->CurrentPage(), w->AxTab);
        // The axis page no longer sets the window's least height (on a 1366 x 768 screen
        // it pushed Back and Next off the screen): the pages scroll within the window.
        QScrollArea* pane = w->findChild<QScrollArea*>("MnPgScrl");
        QVERIFY(pane);
        QCOMPARE(pane->widget(), w->MnPg);
        // If the window's least height followed the axis page, it would be at least as large as
        // the page's own. A smaller one shows that the scroll area between them takes up the
        // difference.
        QVERIFY2(w->minimumSizeHint().height() < w->AxTab->minimumSizeHint().height(),
                 qPrintable(QString("window %1, axis page %2")
                                .arg(w->minimumSizeHint().height())
                                .arg(w->AxTab->minimumSizeHint().height())));
    }

    // A short page is as tall as its own controls, not as the tallest page of its stack:
    // the "Y Axis" page before its first axis, and "Curves" before the first curve, show
    // their Back and Next buttons at once while the "X Axis" page needs the whole screen.
    void aShortPageShowsItsButtonsBesideATallPage()
    {
        LeaveProject(home(), "12345", true);
        TestWindow w;
        w->resize(1366, 740);
        w->show();
        // The end point is written straight into the work, past the panels, so RefillPanels must
        // follow to bring them up to date. With both basic points set the X axis page shows its
        // full set of controls and becomes tall.
        w->Session().Work().XAxes[1].BasicEnd = {"0200", "0020"};
        w->RefillPanels();
        w->NxtVrBtn->click();
        QCOMPARE(w->AxPg->CurrentIndex(), int(TMainFrm::XaxPage));
        QScrollArea* pane = w->findChild<QScrollArea*>("MnPgScrl");
        QVERIFY(pane);
        auto inView = [&](QWidget* button) {
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // layouts nest five deep
            // The button's rectangle is moved into viewport coordinates and must lie wholly
            // inside, so a button that is cut off at the edge counts as not in view.
            const QRect r(button->mapTo(pane->viewport(), QPoint(0, 0)), button->size());
            return button->isVisible() && pane->viewport()->rect().contains(r);
        };
        QCoreApplication::processEvents();
        // This must hold for the rest to mean anything: if the X axis page fitted into the pane,
        // the short pages would show their buttons even if they took over its height.
        QVERIFY(w->MnPg->height() > pane->viewport()->height());  // the X axis page scrolls
        w->NxtAxBtn->click();
        QCOMPARE(w->AxPg->CurrentIndex(), int(TMainFrm::YaxPage));
        QVERIFY(inView(w->NxtAxBtn));
        QVERIFY(inView(w->BckAXBtn));
        w->NxtAxBtn->click();
        QCOMPARE(w->MnPg->CurrentPage(), w->CrvTab);
        QVERIFY(inView(w->BckCrvBtn));
    }

    void firstAcceptedClickForbidsImageEditsUntilAProjectWithoutPointsIsOpened()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        QVERIFY(w->MnPg->IsButtonVisible(TMainFrm::ImgPage));
        QVERIFY(w->imgRot->isEnabled() && w->imgSkw->isEnabled() && w->BckVrBtn->isEnabled());
        // Puts X axis 1 into basic mode as its panel button would, which moves the state from 1 to
        // 2. The next left click on the picture is then taken as the start point of that axis.
        w->Modes().PressAxisButton(true, TAxisMode::Basic, w->Session().Work().XAxes[1]);
        QCOMPARE(w->DigitState(), 2);
        // At 100% and unscrolled, a view position is also the picture position, so x = 10 is
        // stored as the four-character text "0010".
        PressOnPicture(*w, Qt::LeftButton, {10, 12});
        QCOMPARE(w->Session().Work().XAxes[1].BasicStart.X.str(), std::string("0010"));
        QVERIFY(!w->MnPg->IsButtonVisible(TMainFrm::ImgPage));
        QVERIFY(!w->imgRot->isEnabled() && !w->imgSkw->isEnabled() && !w->BckVrBtn->isEnabled());
        // The cross was drawn into the shown picture, not into its unmarked copy.
        QVERIFY(w->Session().Pictures.Displayed.pixel(10, 12) != w->Session().Pictures.Unmarked.pixel(10, 12));

        // Writes a second project while the window still works on the first. It has no points, so
        // opening it must give back the image page and the edit actions that the click took away.
        const std::string clean = LeaveProject(home(), "33333");
        QVERIFY(w->OpenProjectFile(clean));
        QVERIFY(w->MnPg->IsButtonVisible(TMainFrm::ImgPage));
        QVERIFY(w->imgRot->isEnabled() && w->imgSkw->isEnabled() && w->BckVrBtn->isEnabled());
        QCOMPARE(w->EntrEdt->text(), QString("33333"));
        // Opening a project also ends the wait for a click: the state returns from 2 to 1.
        QCOMPARE(w->DigitState(), 1);
    }

    void openingAProjectWithPointsHidesTheImagePage()
    {
        // The settings name this project, so the window opens it at the start. The same file is
        // opened again below, which covers both ways in: the start and OpenProjectFile.
        const std::string digitized = LeaveProject(home(), "44444", true);
        TestWindow w;
        w->show();
        QVERIFY(!w->MnPg->IsButtonVisible(TMainFrm::ImgPage));
        QVERIFY(w->OpenProjectFile(digitized));
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QVERIFY(!w->imgRot->isEnabled());
    }

    void openingAnotherProjectKeepsThePanelsOfTheOldOneOutOfIt()
    {
        // The order of the two calls matters: the later one becomes the last project in the
        // settings, so the window starts with "DATA" and "EN" is the one opened afterwards.
        const std::string second = LeaveProject(home(), "22222", false, "EN");
        LeaveProject(home(), "11111", false, "DATA");
        TestWindow w;
        w->show();
        w->NxtVrBtn->click();
        w->NxtAxBtn->click();  // the Y axis panel shows the first project's "DATA"
        QCOMPARE(w->AxPg->CurrentPage(), w->YaxTab);
        QVERIFY(w->OpenProjectFile(second));
        // While the project changes, the visible Y axis panel still holds "DATA". Storing it after
        // the new work is loaded would overwrite "EN".
        QCOMPARE(w->Session().Work().YVar.Heading, std::string("EN"));
        QCOMPARE(w->AxPg->CurrentPage(), w->XaxTab);
    }

    void openThatFailsLeavesTheWorkShownAndNamesTheFile()
    {
        const std::string project = LeaveProject(home(), "12345");
        const std::string damaged = home() + "PRJ/damaged.prj";
        // The file exists and can be read, so the open fails on its contents and not on a missing
        // path.
        std::ofstream(damaged, std::ios::binary) << "not a project";
        TestWindow w;
        w->show();
        // The file dialog is replaced by a queue of names, so the action runs without waiting for
        // a user.
        w.dialogs.openNames = {damaged};
        w->cmOpenExecute();
        QVERIFY(Contains(w.messages.Texts(), damaged));
        QCOMPARE(w->Session().ProjectFileName, project);
        QCOMPARE(w->Session().Work().EntryNo, std::string("12345"));
        QCOMPARE(w->Session().Pictures.Displayed.size(), QSize(300, 200));
        // A session of its own reads the settings from disk, since the window's session alone
        // would not show that the damaged name had been written there.
        RecordingMessages messages;
        TDigitizerSession next(messages);
        LoadSettings(next, home());
        QCOMPARE(next.ProjectFileName, project);  // the next start reopens the good one
    }

    void openThatFailsShowsItsMessageOverThePageItWasChosenFrom()
    {
        LeaveProject(home(), "12345");
        const std::string damaged = home() + "PRJ/damaged.prj";
        std::ofstream(damaged, std::ios::binary) << "not a project";
        // The page has to be seen at the moment the error is shown; afterwards the window could
        // have switched back. The base class records the text first, so Texts() still works, and
        // the callback may be empty until the test sets it.
        struct PageNotingMessages : RecordingMessages {
            std::function<void()> onError;
            void ShowError(const std::string& text) override
            {
                RecordingMessages::ShowError(text);
                if (onError) onError();
            }
        } messages;
        // The window reports through this object instead of the fixture's own, so the texts are
        // read from messages and not from w.messages. It is declared before the window and
        // therefore outlives it.
        TestWindow w([&](TMainFrmHooks& hooks) { hooks.Messages = &messages; });
        w->show();
        w->NxtVrBtn->click();
        QCOMPARE(w->MnPg->CurrentPage(), w->AxTab);
        QWidget* pageAtError = nullptr;
        // Set after the page has been chosen, so that nothing reported during the start can fill
        // pageAtError. If no error is shown it stays null and the comparison below fails.
        messages.onError = [&] { pageAtError = w->MnPg->CurrentPage(); };
        w.dialogs.openNames = {damaged};
        w->cmOpenExecute();
        QVERIFY(Contains(messages.Texts(), damaged));
        QCOMPARE(pageAtError, w->AxTab);
        QCOMPARE(w->MnPg->CurrentPage(), w->AxTab);
    }

    void saveThatFailsKeepsTheWorkAndReportsNoSuccess()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        // The folder "gone" does not exist, so the file cannot be created and the save fails at
        // the write.
        w->Session().ProjectFileName = home() + "gone/12345.prj";
        w->cmSaveExecute();
        // The failure must name the file, and the sentence used after a good save must not appear
        // beside it.
        QVERIFY(Contains(w.messages.Texts(), home() + "gone/12345.prj"));
        QVERIFY(!Contains(w.messages.Texts(), "was saved"));
        QCOMPARE(w->Session().Work().EntryNo, std::string("12345"));
    }

    void undecodablePictureFileChangesNothing()
    {
        const std::string project = LeaveProject(home(), "12345");
        const std::string junk = home() + "BMP/figure.jpg";
        std::ofstream(junk, std::ios::binary) << "\xFF\xD8\xFF garbage that is no JPEG";
        TestWindow w;
        w->show();
        // The copy shares its pixels with the session's picture until one of them is changed, and
        // comparing two QImage objects compares their contents. A later change to the session's
        // picture would therefore be seen.
        const QImage before = w->Session().Pictures.Displayed;
        w.dialogs.pictureNames = {junk};
        w->nwFileExecute();
        QCOMPARE(w.messages.shown.size(), std::size_t(1));
        QCOMPARE(w.messages.shown[0].caption, std::string("ERROR"));
        QCOMPARE(w->Session().ProjectFileName, project);
        QCOMPARE(w->Session().Work().EntryNo, std::string("12345"));
        QCOMPARE(w->Session().Pictures.Displayed, before);
        QCOMPARE(w->EntrEdt->text(), QString("12345"));
    }

    void newFromFileStartsAFreshWorkOnThePicture()
    {
        LeaveProject(home(), "12345");
        // The new picture is 40 x 30 while the project's is 300 x 200, so the width checked below
        // tells which of the two is shown.
        const std::string file = home() + "BMP/fig3.png";
        QVERIFY(TestPicture(40, 30).save(QString::fromStdString(file)));
        TestWindow w;
        w->show();
        // The zoom is changed first so that the later 0 and "100%" prove a reset; without this
        // they could be just the values from the start.
        w->ScaleBar->setValue(20);
        QCOMPARE(w->ZmPrcLbl->text(), QString("158.5%"));
        w.dialogs.pictureNames = {file};
        w->nwFileExecute();
        // These tests meet three values of ImageSource: 0 for a picture from a file, 1 for one
        // from the clipboard and -1 while there is no work.
        QCOMPARE(w->Session().Work().ImageSource, 0);
        QCOMPARE(w->Session().Work().EntryNo, std::string());
        // A new work has no project file yet. Keeping the old name would make the next save write
        // over project 12345.
        QVERIFY(w->Session().ProjectFileName.empty());
        QCOMPARE(w->ImgWidth(), 40);
        QCOMPARE(w->ScaleBar->value(), 0);
        QCOMPARE(w->ZmPrcLbl->text(), QString("100%"));
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QCOMPARE(w->HdCntrl->model()->headerData(2, Qt::Horizontal).toString(), QString::fromStdString(file));
        QCOMPARE(w->Session().Settings.ImageName, file);
        // The work in use was saved before the new one replaced it.
        RecordingMessages messages;
        TDigitizerSession old(messages);
        LoadSettings(old, home());
        QVERIFY(LoadProject(old, home() + "PRJ/12345.prj"));
    }

    void clipboardWorkAsksForAProjectNameAtItsFirstSave()
    {
        TestWindow w;
        w->show();
        // The action follows the clipboard while the window runs: disabled when it is empty, still
        // disabled with text on it, enabled as soon as it holds a picture.
        QVERIFY(!w->nwClp->isEnabled());
        QGuiApplication::clipboard()->setText("only text");
        QVERIFY(!w->nwClp->isEnabled());
        QGuiApplication::clipboard()->setImage(TestPicture(50, 40));
        QVERIFY(w->nwClp->isEnabled());
        w->nwClpExecute();
        QCOMPARE(w->Session().Work().ImageSource, 1);
        QVERIFY(!w->StartPage());
        QVERIFY(w->MnPg->IsButtonVisible(TMainFrm::CmnPage));
        QCOMPARE(w->HdCntrl->model()->headerData(2, Qt::Horizontal).toString(), QString("from Clipboard"));

        // The name queue is still empty, which the fixture answers like a cancelled dialog.
        w->cmSaveExecute();  // the dialog is cancelled: nothing saved, no success told
        QCOMPARE(w.dialogs.saveAsked, 1);
        QVERIFY(w.messages.shown.empty());
        const std::string name = home() + "PRJ/clip.prj";
        w.dialogs.projectNames = {name};
        // Pending layout work is done first, so the position measured is the settled one and can
        // be compared with the one after the save.
        QCoreApplication::processEvents();
        const QPoint pictureAt = w->Img->mapTo(w->ImgBx, QPoint(0, 0));
        w->cmSaveExecute();
        QVERIFY(std::filesystem::exists(name));
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Project " + name + " was saved"});
        // The title that names the project now does not move the picture down.
        QCOMPARE(w->ImgBx->title(), QString("CLIP.PRJ"));
        QCoreApplication::processEvents();
        QCOMPARE(w->Img->mapTo(w->ImgBx, QPoint(0, 0)), pictureAt);
    }

    void closingAWorkWhoseNameDialogIsCancelledAsksBeforeTheWorkIsLost()
    {
        TestWindow w;
        w->show();
        QGuiApplication::clipboard()->setImage(TestPicture(50, 40));
        w->nwClpExecute();
        QCOMPARE(w->Session().Work().ImageSource, 1);
        // Yes to "Exit Tracely?", the name dialog cancelled, No: the window and the work stay.
        w.messages.answers = {true, false};
        QVERIFY(!w->close());
        QCOMPARE(w.dialogs.saveAsked, 1);
        QCOMPARE(w.messages.Texts(),
                 (std::vector<std::string>{"Exit Tracely?", "The work was not saved. Exit Tracely all the same?"}));
        QVERIFY(w->isVisible());
        QCOMPARE(w->Session().Work().ImageSource, 1);
        // Asked again and answered Yes twice: it closes without a file.
        w.messages.answers = {true, true};
        QVERIFY(w->close());
        QCOMPARE(w.dialogs.saveAsked, 2);
    }

    void aBitmapOnTheClipboardBeforeTheStartEnablesNewFromClipboardWhenTheFilesMenuOpens()
    {
        // The picture is there before the window exists, so the window gets no change signal for
        // it. Opening the menu has to look at the clipboard itself.
        QGuiApplication::clipboard()->setImage(TestPicture(20, 10));
        TestWindow w;
        w->show();
        auto* files = w.Find<QMenu>("FilesMenu");
        QVERIFY(files);
        // popup() returns at once, unlike exec(), and announces the menu before showing it, so the
        // action is already up to date on the next line.
        files->popup(QPoint(0, 0));
        QVERIFY(w->nwClp->isEnabled());
        files->hide();
        QGuiApplication::clipboard()->setText("only text");
        QVERIFY(!w->nwClp->isEnabled());
    }

    void clipboardPictureTooLargeForFourDigitsIsRefused()
    {
        TestWindow w;
        w->show();
        // 10000 is one more than the largest number four digits can hold. The height of 2 keeps
        // the image small and shows that the width alone is enough to refuse it; the pixels do not
        // matter.
        QGuiApplication::clipboard()->setImage(QImage(10000, 2, QImage::Format_ARGB32));
        w->nwClpExecute();
        QVERIFY(Contains(w.messages.Texts(), "9999"));
        // A refusal must leave no half-made work behind: the start page, no image source and no
        // picture, as before the try.
        QVERIFY(w->StartPage());
        QCOMPARE(w->Session().Work().ImageSource, -1);
        QVERIFY(w->Session().Pictures.Displayed.isNull());
    }

    void exportNeedsAFileNameAndReportsAFailedWrite()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        QVERIFY(w->imgExport->isEnabled());
        // One entry for each call below: no value stands for a cancelled dialog, an empty string
        // for a dialog accepted without a name, and the last is a path in a folder that does not
        // exist. The first gives no message, the others one each.
        w.dialogs.exportNames = {std::nullopt, std::string(), home() + "gone/fig.jpg"};
        w->imgExportExecute();  // cancelled
        QVERIFY(w.messages.shown.empty());
        w->imgExportExecute();
        w->imgExportExecute();
        QCOMPARE(w.messages.Texts(),
                 (std::vector<std::string>{"No image file name to export", "Error of file saving"}));
    }

    void compileStoppedWithBreakWritesNothing()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        // The project is incomplete, so the compile has diagnostics to show, and the fixture
        // answers them with "Break". The folder SRC exists from the start of the window and must
        // still be empty.
        w->prcEXFORExecute();
        QCOMPARE(w.dialogs.diagnosticsShown.size(), std::size_t(1));
        QVERIFY(!w.dialogs.diagnosticsShown[0].empty());
        QVERIFY(std::filesystem::is_empty(home() + "SRC"));
    }

    // "Open" from a work with points (its image page hidden) shows the project opened as
    // its file holds it: the panels of the work left do not store their curve, headings or
    // rows into it on the way. Opened from each page, the project's own work stays.
    void openFromAWorkWithPointsKeepsTheProjectOpenedAsItsFileHoldsIt()
    {
        // Writes a project with a session of its own, without any window, and saves the settings
        // after it, so the latest call decides what the next window opens. The result is the
        // project's path, or an empty string if either save failed.
        auto leave = [&](const std::string& entry, const std::string& heading, const std::string& curveName,
                         int points) {
            RecordingMessages messages;
            TDigitizerSession earlier(messages);
            LoadSettings(earlier, home());
            earlier.ResetWork("", 1);
            TGrphWork& work = earlier.Work();
            work.EntryNo = entry;
            work.XVar.Heading = heading;
            work.XAxisCount = work.YAxisCount = 1;
            work.CurveCount = 1;
            TCurve& c = work.Curves[1];
            c.Name = curveName;
            c.XAxis = c.YAxis = 1;
            c.Kind = 1;
            c.PointCount = points;
            // Points count from 1. The height depends on the number of points: 2 points lie at y =
            // 102 and 5 points at y = 105, so the curves of the two works differ even in the
            // points they have in common.
            for (int p = 1; p <= points; ++p) c.Points[p].P = {PadCoord(p * 7), PadCoord(100 + points)};
            earlier.Pictures.Displayed = TestPicture();
            earlier.Pictures.Unmarked = TestPicture();
            return SaveProject(earlier) && SaveSettings(earlier) ? earlier.ProjectFileName : std::string();
        };
        const std::string opened = leave("23456", "EN", "new", 2);
        std::string before;  // as a window that starts with the project saves it
        {
            TestWindow w;
            w->show();
            QCOMPARE(w->EntrEdt->text(), QString("23456"));
            w->cmSaveExecute();
            // The reference comes from a window's save and not from the file that leave() wrote,
            // so the comparison does not fail over anything a window merely adds when it saves.
            before = FileBytes(opened);
        }
        QVERIFY(!opened.empty());
        for (int page : {TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage}) {
            // Written anew for each page, because the window before it made the other project the
            // last one. The 5 points also hide the image page, which is the case under test.
            QVERIFY(!leave("12345", "E", "old", 5).empty());  // the last project, shown at the start
            TestWindow w;
            w->show();
            QCOMPARE(w->EntrEdt->text(), QString("12345"));
            QVERIFY(!w->MnPg->IsButtonVisible(TMainFrm::ImgPage));
            // The page chosen decides which panel holds values of the old work when the project
            // changes: the entry number, the axis heading or the curve.
            w->MnPg->SetCurrentIndex(page);
            QVERIFY(w->OpenProjectFile(opened));
            const TGrphWork& work = w->Session().Work();
            QCOMPARE(work.EntryNo, std::string("23456"));
            QCOMPARE(work.XVar.Heading, std::string("EN"));
            QCOMPARE(work.Curves[1].Name, std::string("new"));
            QCOMPARE(work.Curves[1].PointCount, 2);
            w->cmSaveExecute();
            // The byte comparison also finds changes in fields that the checks above do not look
            // at.
            QVERIFY2(FileBytes(opened) == before, qPrintable(QString("opened from page %1").arg(page)));
        }
    }

    // The keys the window offers work wherever the focus is in it: F9 builds the EXFOR
    // file and Ctrl+O opens a project, as Ctrl+S saves.
    void theShortcutsOfOpenAndExforFileWorkInTheWindow()
    {
        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        // Shortcuts and keyboard focus need an active window, so the test waits for the window
        // system and stops here if that does not happen.
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // The focus is put into a text field on purpose: the shortcuts must work there too and not
        // be taken as typing.
        w->EntrEdt->setFocus();
        QTest::keyClick(w->EntrEdt, Qt::Key_F9);
        QCOMPARE(w.dialogs.diagnosticsShown.size(), std::size_t(1));  // the compile began
        const std::string other = LeaveProject(home(), "23456");
        w.dialogs.openNames = {other};
        QTest::keyClick(w->EntrEdt, Qt::Key_O, Qt::ControlModifier);
        // The comparison is repeated with events running until it holds or the time is up, since
        // the project need not be open when keyClick returns.
        QTRY_COMPARE(w->Session().Work().EntryNo, std::string("23456"));
    }

    // Tab from a page's button goes round every control of the page, the toolbar and the
    // picture and comes back: no list keeps the keyboard, no control is left out. A page
    // that shows its full panels: an axis with both basic points and a curve of points.
    void tabGoesRoundEveryControlOfEachPage()
    {
        LeaveProject(home(), "12345", true);
        TestWindow w;
        w->resize(1366, 740);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        TGrphWork& work = w->Session().Work();
        // The values go straight into the work, past the panels, and become visible through
        // RefillPanels below. Controls that stayed hidden would be skipped by the check and prove
        // nothing.
        work.XAxes[1].BasicEnd = {"0200", "0020"};
        work.YAxisCount = 1;
        work.YAxes[1].BasicStart = {"0010", "0020"};
        work.YAxes[1].BasicEnd = {"0010", "0150"};
        work.CurveCount = 1;
        TCurve& curve = work.Curves[1];
        curve.Name = "sigma";
        curve.XAxis = curve.YAxis = 1;
        curve.Kind = 2;
        curve.PointCount = 30;
        // The points run from (5, 187) to (150, 100), so all 30 lie inside the 300 x 200 picture.
        for (int p = 1; p <= curve.PointCount; ++p) curve.Points[p].P = {PadCoord(p * 5), PadCoord(190 - p * 3)};
        w->RefillPanels();

        // Follows Tab from the start control until it comes round again, collecting what it meets,
        // then compares that with the controls that should be reachable. A failed check inside
        // leaves this lambda and not the test function, so the pages after it are still walked.
        auto walk = [&](QWidget* start, const QString& where) {
            start->setFocus();
            QSet<QWidget*> reached{start};
            QWidget* at = start;
            // The limit ends a walk that circles among other controls without coming back. The
            // comparison after the loop then fails, because the focus is not on the start control.
            for (int step = 0; step < 200; ++step) {
                QTest::keyClick(at, Qt::Key_Tab);
                QWidget* next = QApplication::focusWidget();
                QVERIFY2(next && next != at, qPrintable(where + ": Tab stays on " + at->objectName()));
                if (next == start) break;
                reached.insert(next);
                at = next;
            }
            QCOMPARE(QApplication::focusWidget(), start);
            for (QWidget* c : w->findChildren<QWidget*>()) {
                // What remains is visible, enabled and open to Tab. Controls that pass their focus
                // to another one, and those in a window of their own, cannot be met on this round
                // and are left out.
                if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus)) continue;
                if (c->focusProxy() || c->window() != w.window.get()) continue;
                QVERIFY2(reached.contains(c), qPrintable(where + ": Tab never reaches " + c->objectName()));
            }
        };
        for (int page : {TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage}) {
            w->MnPg->SetCurrentIndex(page);
            // The axis page holds two pages of its own, of which one is visible at a time, so each
            // needs its own walk.
            if (page == TMainFrm::AxPage) {
                for (int sub : {TMainFrm::XaxPage, TMainFrm::YaxPage}) {
                    w->AxPg->SetCurrentIndex(sub);
                    walk(w->MnPg->Button(page), w->AxPg->CurrentPage()->objectName());
                }
            } else {
                walk(w->MnPg->Button(page), w->MnPg->CurrentPage()->objectName());
            }
        }
    }

    void everyControlAUserCanReachHasAnAccessibleName()
    {
        auto check = [](QWidget* root, const QString& where) {
            for (QWidget* c : root->findChildren<QWidget*>()) {
                // Names that begin with "qt_" belong to helper widgets that Qt creates inside its
                // own controls.
                if (!c->isVisible() || !c->isEnabled() || c->objectName().startsWith("qt_")) continue;
                if (qobject_cast<QScrollBar*>(c)) continue;  // part of its scroll area
                // The edit field of a combo box is part of it; the combo box itself is checked for
                // a name.
                if (qobject_cast<QLineEdit*>(c) && qobject_cast<QComboBox*>(c->parentWidget())) continue;
                // The focus policy alone is not enough: a button that takes no keyboard focus can
                // still be clicked, so the common control classes count whatever their policy is.
                const bool control = c->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(c) ||
                                     qobject_cast<QAbstractSlider*>(c) || qobject_cast<QComboBox*>(c) ||
                                     qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractItemView*>(c) ||
                                     qobject_cast<QAbstractScrollArea*>(c);
                if (!control) continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                // A missing interface fails like an empty name, and a name made of blanks counts
                // as empty. The class is printed as well, because a control may have no object
                // name.
                QVERIFY2(a && !a->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(where + ": " + c->metaObject()->className() + " " + c->objectName()));
            }
        };
        // Shown while the home folder has no project yet, so this window stands on the start page.
        // The project left after it is what the second window opens.
        TestWindow start;
        start->show();
        check(start.window.get(), "start page");

        LeaveProject(home(), "12345");
        TestWindow w;
        w->show();
        // Shows the groups of both variables. The check skips hidden controls, so those of the
        // second group would otherwise go unseen.
        w->VrblBtns->button(2)->click();
        for (int page : {TMainFrm::ImgPage, TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage}) {
            w->MnPg->SetCurrentIndex(page);
            if (page == TMainFrm::AxPage) {
                for (int sub : {TMainFrm::XaxPage, TMainFrm::YaxPage}) {
                    w->AxPg->SetCurrentIndex(sub);
                    check(w.window.get(), w->AxPg->CurrentPage()->objectName());
                }
            } else {
                check(w.window.get(), w->MnPg->CurrentPage()->objectName());
            }
        }
        // The menus in the bar are actions and not child widgets, so the search above does not
        // find them; they are read through the bar's accessible children.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w->menuBar());
        for (int i = 0; i < bar->childCount(); ++i) QVERIFY(!bar->child(i)->text(QAccessible::Name).isEmpty());
    }

private:
    // Ends with a slash so that tests can append "PRJ/..." or a file name directly. Valid after
    // init, which creates the folder.
    std::string home() const { return home_->path().toStdString() + "/"; }
    // Owns the folder: destroying the object removes it with all files the test left in it.
    std::unique_ptr<QTemporaryDir> home_;
};

// Supplies main() with an application object and runs the tests. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainFrmTest)
#include "main_frm_test.moc"
