// The compiler run's dialogs: Processing Results, the Service File Viewer and the busy
// state of the window while the compiler runs.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "handoff/exfor_fields.h"
#include "handoff/src_axs_writer.h"
#include "handoff/ui/busy_waiter.h"
#include "handoff/ui/comp_dlg.h"
#include "handoff/ui/compile_actions.h"
#include "handoff/ui/prc_rslt_dlg.h"
#include "handoff/ui/section_editor.h"
#include "handoff/handoff_fixtures.h"
#include "model/settings.h"

using namespace tracely;

namespace {

// Waits (in the running event loop) for a modal dialog named `name` and hands it to
// `answer`, which closes it.
void AnswerWhenShown(const QString& name, std::function<void(QDialog*)> answer)
{
    // Must be called before the code that opens the dialog, because a modal dialog blocks its
    // caller until it closes. The timer then polls every 20 ms from inside the dialog's own event
    // loop. If the dialog never comes, the answer never runs, so a caller needs its own flag to
    // notice that.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, answer] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->objectName() != name) return;
        // Stopped before the answer runs: the answer may open a further dialog, whose event loop
        // would otherwise fire this timer again. The deletion is deferred because the lambda being
        // executed belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        answer(dlg);
        // A failed check returns early: the dialog is closed all the same.
        if (dlg->isVisible()) dlg->reject();
    });
    timer->start(20);
}

template <class T>
T* Child(QWidget* w, const char* name)
{
    // A missing child ends the whole test program with its name, so callers can use the result
    // without a null check.
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no child %s", name);
    return c;
}

// Records what "DATA" and "COMMON (SUBENT 2)" hand over, and saves a changed table.
class RecordingSections : public ISectionEditor {
public:
    int dataCalls = 0;
    int commonCalls = 0;
    TSubent seen;
    bool EditData(std::vector<std::string>& text, const TSubent& s, QWidget*) override
    {
        // The changed first value line is easy to find again in the memo, and returning true
        // reports the text as changed. The copy in seen shows which scan result the dialog passed
        // on.
        ++dataCalls;
        seen = s;
        text[static_cast<std::size_t>(s.FirstValueLine)] = "     9.9999     9.9999";
        return true;
    }
    bool EditCommon(std::vector<std::string>&, const TSubent& s, int& height, QWidget*) override
    {
        ++commonCalls;
        seen = s;
        // The height is handed back although false reports the text as unchanged; the test below
        // finds it in the results as CommonBlockHeight.
        height = 1;
        return false;
    }
};

std::vector<std::string> SmallEntry(bool withData)
{
    // Subentry 2 has a COMMON section of one field at index 7. With data, its DATA record is at 12
    // and the single value line at 15; without, the subentry ends right after ENDCOMMON. Headings
    // stand in fields of 11 characters, so CS is the second one.
    std::vector<std::string> e = {"ENTRY            A0001   20240105", "SUBENT        A0001001", "NOBIB",
                                  "NOCOMMON", "ENDSUBENT", "SUBENT        A0001002", "NOBIB",
                                  "COMMON               1          3", "ERR-DIG", "B", "0.2", "ENDCOMMON"};
    if (withData) {
        for (const char* l : {"DATA                 2          1", "EN         CS", "KEV        B", "     1.0000     5.0000",
                              "ENDDATA"})
            e.push_back(l);
    }
    e.push_back("ENDSUBENT");
    return e;
}

}  // namespace

// Qt Test runs the private slots one after another as the tests. Since the class with Q_OBJECT
// lives in a .cpp file, the generated moc code has to be included at the end.
class HandoffDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void aCorrectRunShowsTheStampedMergedEntryAndItsQuantizationErrors();
    void aRefusedEntryShowsErrorsWithNothingToEditOrSave();
    void dataAndCommonOpenSubentryTwoOrSayWhyNot();
    void theServiceFileViewerSavesItsMemosAndStartsTheRunOnlyFromExforFile();
    void whileTheCompilerRunsNoInputReachesTheWindowAndItRepaints();
    void tabInAnEditableMemoMovesOnAndWritesNoTabCharacter();
};

// The window's "EXFOR File" after WriteSrcAxs: the real compiler through the real
// command file, the dialog answered here.
void HandoffDialogsTest::aCorrectRunShowsTheStampedMergedEntryAndItsQuantizationErrors()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    RecordingMessages messages;
    TDigitizerSession session(messages);
    LoadSettings(session, home.path().toStdString() + "/");
    test::UnsymmetricWork(session.Work());
    session.ProjectFileName = home.path().toStdString() + "/PRJ/unsym.prj";
    TSrcAxsPaths paths;
    QVERIFY(WriteSrcAxs(session, paths));

    // Checks inside the lambdas return only from the lambda, and none of them runs if a dialog
    // fails to appear. These two flags let the test itself notice both cases.
    bool shown = false;
    bool viewed = false;
    AnswerWhenShown("PrcRsltDlg", [&](QDialog* dlg) {
        shown = true;
        QCOMPARE(Child<QLabel>(dlg, "RsltLbl")->text(), QString("Everything is OK!"));
        QVERIFY(Child<QPlainTextEdit>(dlg, "RsltMem")->toPlainText().endsWith(" entry is correct"));
        const QString entry = Child<QPlainTextEdit>(dlg, "ExfMem")->toPlainText();
        QVERIFY(entry.startsWith("ENTRY            A0001   " + QDate::currentDate().toString("yyyyMMdd") + "\n"));
        QVERIFY(entry.contains("EN         -EN-ERR    +EN-ERR    CS         -CS-ERR    +CS-ERR"));
        QVERIFY(!Child<QGroupBox>(dlg, "QntBx")->isHidden());
        // One row for each of the two axes, with the error given in the unit of that axis: KEV for
        // X and B for Y.
        auto* list = Child<QTableWidget>(dlg, "AxLst");
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(0, 0)->text(), QString("X Axis 1"));
        QVERIFY(list->item(0, 1)->text().endsWith(" KEV"));
        QVERIFY(list->item(1, 1)->text().endsWith(" B"));
        // "DATA" shows the merged section as a table, read only.
        AnswerWhenShown("SectionViewDlg", [&](QDialog* view) {
            // The headings are in the grid's header and the units in row 0, so three rows leave
            // two for values. The six columns are energy and cross section, each with its minus
            // and plus error.
            auto* grid = Child<QTableWidget>(view, "SectionGrd");
            viewed = grid->columnCount() == 6 && grid->rowCount() == 3 &&
                     grid->horizontalHeaderItem(5)->text() == "+CS-ERR" && grid->item(0, 0)->text() == "KEV";
            view->reject();
        });
        // The answer to the section view is armed before this click, because the click returns
        // only when that view has been closed. OK then ends the outer dialog and lets
        // StartCompilerRun return.
        Child<QPushButton>(dlg, "DtBtn")->click();
        Child<QPushButton>(dlg, "OKBtn")->click();
    });
    StartCompilerRun(session, nullptr);
    QVERIFY(shown);
    QVERIFY(viewed);
    QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : messages.shown[0].text.c_str());
    // The stamped, merged entry was written at once.
    std::vector<std::string> exf;
    std::string error;
    QVERIFY(ReadTextLines(home.path().toStdString() + "/SRC/A0001.EXF", exf, error));
    // The date starts at position 25: ENTRY and its blanks take 17 characters, the entry number 5
    // and the blanks after it 3.
    QCOMPARE(QString::fromStdString(exf[0].substr(25)), QDate::currentDate().toString("yyyyMMdd"));
    QVERIFY(!std::filesystem::exists(home.path().toStdString() + "/SRC/A0001_.EXF"));
}

void HandoffDialogsTest::aRefusedEntryShowsErrorsWithNothingToEditOrSave()
{
    RecordingMessages messages;
    TSectionViewer viewer;
    TProcessingResults results;
    // Success keeps its default and no entry text is set, which is the state of a refused entry.
    results.Messages = {"file name:", " nonlinear axis"};
    TPrcRsltDlg dlg(results, messages, viewer);
    QCOMPARE(Child<QLabel>(&dlg, "RsltLbl")->text(), QString("ERRORS!"));
    QCOMPARE(Child<QLabel>(&dlg, "RsltLbl")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(Child<QPlainTextEdit>(&dlg, "RsltMem")->toPlainText(), QString("file name:\n nonlinear axis"));
    for (const char* b : {"SvBtn", "DtBtn", "CmnBtn"}) QVERIFY2(!Child<QPushButton>(&dlg, b)->isEnabled(), b);
    QVERIFY(Child<QPushButton>(&dlg, "OKBtn")->isEnabled());
    QVERIFY(Child<QGroupBox>(&dlg, "QntBx")->isHidden());
    QVERIFY(Child<QPlainTextEdit>(&dlg, "ExfMem")->isReadOnly());
    // An empty memo must give no lines at all, not one empty line.
    QVERIFY(dlg.EntryText().empty());
}

void HandoffDialogsTest::dataAndCommonOpenSubentryTwoOrSayWhyNot()
{
    QTemporaryDir dir;
    RecordingMessages messages;
    RecordingSections sections;
    TProcessingResults results;
    results.Success = true;
    results.ExfPath = dir.path().toStdString() + "/A0001.EXF";
    results.EntryText = SmallEntry(false);
    {
        // The first dialog lives in its own block, so it is gone before the entry text in results
        // is exchanged for the second one.
        TPrcRsltDlg dlg(results, messages, sections);
        Child<QPushButton>(&dlg, "DtBtn")->click();
        QCOMPARE(sections.dataCalls, 0);
        QCOMPARE(messages.Texts(), std::vector<std::string>{"Subentry 2 of the entry has no DATA section."});
        Child<QPushButton>(&dlg, "CmnBtn")->click();
        QCOMPARE(sections.commonCalls, 1);
        QCOMPARE(sections.seen.CommonFields, 1);
        QCOMPARE(results.CommonBlockHeight, 1);
    }
    results.EntryText = SmallEntry(true);
    TPrcRsltDlg dlg(results, messages, sections);
    // Edits typed into the memo are scanned at the press.
    auto* memo = Child<QPlainTextEdit>(&dlg, "ExfMem");
    // Heading 2 changes in the memo only, while results still holds CS. Seeing DATA in the record
    // handed to the editor therefore proves that the memo's text is scanned, not the text the
    // dialog was opened with.
    memo->setPlainText(memo->toPlainText().replace("EN         CS", "EN         DATA"));
    Child<QPushButton>(&dlg, "DtBtn")->click();
    QCOMPARE(sections.dataCalls, 1);
    QCOMPARE(QString::fromStdString(sections.seen.Headings[2]), QString("DATA"));
    // The line breaks on both sides show that the editor's line replaced a whole line of the memo.
    // The save below must then contain this change as well as the typed one.
    QVERIFY(memo->toPlainText().contains("\n     9.9999     9.9999\n"));
    Child<QPushButton>(&dlg, "SvBtn")->click();
    std::vector<std::string> saved;
    std::string error;
    QVERIFY(ReadTextLines(results.ExfPath, saved, error));
    QCOMPARE(saved, dlg.EntryText());
}

void HandoffDialogsTest::theServiceFileViewerSavesItsMemosAndStartsTheRunOnlyFromExforFile()
{
    QTemporaryDir home;
    RecordingMessages messages;
    TSrcAxsPaths paths = SrcAxsPathsFor(home.path().toStdString() + "/", "12345");
    std::string error;
    QVERIFY(WriteFileReplacing(paths.Axs, "-999\r\n-999\r\nEN\r\nMEV\r\n", error));
    {
        // With only the AXS file present, that file can still be viewed, but the run cannot be
        // started. The memo shows its CR LF lines with plain line breaks and without an empty line
        // after MEV.
        TCompDlg missingSrc(paths, messages);
        QVERIFY(!Child<QPushButton>(&missingSrc, "SRCBtn")->isEnabled());
        QVERIFY(!Child<QPushButton>(&missingSrc, "OKBtn")->isEnabled());
        QVERIFY(Child<QPushButton>(&missingSrc, "AXSBtn")->isEnabled());
        QCOMPARE(Child<QPlainTextEdit>(&missingSrc, "AXSMem")->toPlainText(), QString("-999\n-999\nEN\nMEV"));
    }
    QVERIFY(WriteFileReplacing(paths.Src, "BEGW\r\nBEGG\r\n", error));
    TCompDlg dlg(paths, messages);
    QCOMPARE(dlg.windowTitle(), QString("Service File Viewer"));
    // The memo text has bare line breaks and no last one; the saved file must get CR LF after each
    // line, the last included. The SRC memo is left alone and its file must keep the same bytes.
    Child<QPlainTextEdit>(&dlg, "AXSMem")->setPlainText("-999\n-999\nEN\nKEV");
    Child<QPushButton>(&dlg, "OKBtn")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::string axs, src;
    QVERIFY(ReadFileText(paths.Axs, axs, error) && ReadFileText(paths.Src, src, error));
    QCOMPARE(QString::fromStdString(axs), QString("-999\r\n-999\r\nEN\r\nKEV\r\n"));
    QCOMPARE(QString::fromStdString(src), QString("BEGW\r\nBEGG\r\n"));

    // "Cancel" runs nothing.
    TDigitizerSession session(messages);
    // The same base directory and entry number lead the viewer to the two files written above.
    LoadSettings(session, home.path().toStdString() + "/");
    session.Work().EntryNo = "12345";
    AnswerWhenShown("CompDlg", [](QDialog* d) { Child<QPushButton>(d, "CnclBtn")->click(); });
    ShowServiceFileViewer(session, nullptr);
    QVERIFY(!std::filesystem::exists(session.Paths.CommandFile));
    QVERIFY(messages.shown.empty());
}

// The entry text and the SRC and AXS files are fixed columns of blanks: Tab in their
// memos goes on to the next control, as in the rest of the program, instead of putting
// a tab character into a file the compiler or the EXFOR library reads.
void HandoffDialogsTest::tabInAnEditableMemoMovesOnAndWritesNoTabCharacter()
{
    QTemporaryDir home;
    RecordingMessages messages;
    RecordingSections sections;
    TProcessingResults results;
    results.Success = true;
    results.ExfPath = home.path().toStdString() + "/A0001.EXF";
    results.EntryText = SmallEntry(true);
    TPrcRsltDlg resultsDlg(results, messages, sections);
    TSrcAxsPaths paths = SrcAxsPathsFor(home.path().toStdString() + "/", "12345");
    std::string error;
    // Both files have to exist for the viewer's memos to be filled and editable.
    QVERIFY(WriteFileReplacing(paths.Axs, "-999\r\n", error) && WriteFileReplacing(paths.Src, "BEGW\r\n", error));
    TCompDlg viewer(paths, messages);
    for (auto [dlg, name] : {std::pair<QDialog*, const char*>{&resultsDlg, "ExfMem"}, {&viewer, "AXSMem"},
                             {&viewer, "SrcMem"}}) {
        dlg->show();
        // A widget has the keyboard focus only in the active window, so without this wait the
        // focus check below would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        auto* memo = Child<QPlainTextEdit>(dlg, name);
        // A read-only memo would keep its text whatever Tab did.
        QVERIFY(!memo->isReadOnly());
        const QString before = memo->toPlainText();
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->toPlainText(), before);
        QVERIFY2(!memo->hasFocus(), name);
        dlg->hide();
    }
}

namespace {

// Counts repaints, which can go up during the wait only if the waiter lets paint events through.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

void HandoffDialogsTest::whileTheCompilerRunsNoInputReachesTheWindowAndItRepaints()
{
    QWidget window;
    auto* button = new QPushButton("Next", &window);
    auto* canvas = new PaintCounter;
    canvas->setParent(&window);
    canvas->setGeometry(0, 40, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

    QProcess slow;
    // The child runs for a second, so the shots at 100 ms and 700 ms both fall inside the wait and
    // are delivered by the waiter's own event loop.
    slow.start("/bin/sh", {"-c", "sleep 1"});
    QVERIFY(slow.waitForStarted());
    const int paintsBefore = canvas->paints;
    bool noteShown = false;
    QTimer::singleShot(100, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        canvas->update();
    });
    QTimer::singleShot(700, [&] {
        auto* note = QApplication::activeModalWidget();
        // Checked late in the wait, with no claim about the first moments: the note has to be the
        // active modal window by 700 ms.
        noteShown = note && note->objectName() == "BusyNote" && note->isVisible();
        canvas->update();
    });
    TBusyWaiter waiter(&window);
    waiter.WaitForEnd(slow);
    QCOMPARE(slow.state(), QProcess::NotRunning);
    QCOMPARE(clicks, 0);
    QVERIFY(canvas->paints > paintsBefore);
    QVERIFY(noteShown);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Afterwards the window takes input again.
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one click: the mouse and key input sent during the wait was dropped, not kept back
    // and delivered afterwards.
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(HandoffDialogsTest)
#include "handoff_dialogs_test.moc"
