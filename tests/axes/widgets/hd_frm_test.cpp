// The heading frame: the quantity shown and stored, the heading lookup with its unit
// list, the strict checks, the search button and a dictionary imported while it shows.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "axes/ui/hd_frm.h"
#include "axes/ui/srch_dlg.h"
#include "axes/widgets/dictionary_widgets_fixture.h"
#include "model/session.h"

using namespace tracely;
using namespace tracely::testing;

// Drives a real THdFrm by keys, clicks and direct calls, then compares its two boxes with the
// session's Work record and the recorded message boxes. Setup copies a quantity from the session
// into the boxes and Store copies it back, so a test fills Work first, calls Setup, edits, and
// looks at Work again only after Store. The frame also follows its dictionary: replacing or
// opening the dictionary refills the lists with no new Setup.
class HdFrmTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so each starts from a new directory, session
    // and dictionary. The order matters: every object is handed to one built after it.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        messages_ = std::make_unique<RecordingMessages>();
        session_ = std::make_unique<TDigitizerSession>(*messages_);
        dictionary_ = std::make_unique<TDtMdl>();
        FillWidgetDictionary(*dictionary_, *dir_, *messages_);
        frame_ = std::make_unique<THdFrm>(*session_, *dictionary_);
        // The boxes are found by object name, and findChild gives null when the name or type does
        // not match. The check below ends the setup before a null pointer is used.
        heading_ = frame_->findChild<QComboBox*>("HdCmbBx");
        unit_ = frame_->findChild<QComboBox*>("UntBx");
        QVERIFY(heading_ && unit_);
        frame_->show();
    }

    // The frame goes before the dictionary it was built on. The other objects stay until the next
    // init replaces them.
    void cleanup()
    {
        frame_.reset();
        dictionary_.reset();
    }

    void setupShowsTheQuantityAndDataForAnEmptyYVariable()
    {
        // KEV is the second unit of family E, so showing it proves the unit comes from the session
        // and not from the top of the list.
        session_->Work().XVar = {"EN", "KEV", 0};
        frame_->Setup(THdQuantity::XVar, 200, 230);
        QCOMPARE(Items(heading_), QStringList({"EN", "DATA", "ANG", "TEMP", "HL"}));
        QCOMPARE(heading_->currentText(), QString("EN"));
        QCOMPARE(unit_->currentText(), QString("KEV"));
        QCOMPARE(Items(unit_), QStringList({"MEV", "KEV"}));
        QVERIFY(unit_->isEnabled());

        // An empty Y heading is shown as DATA, whose unit family "*" opens the list to all five
        // units. Store then writes DATA into the session although nobody typed it.
        session_->Work().YVar = {"", "MB", 0};
        frame_->Setup(THdQuantity::YVar, 200, 230);
        QCOMPARE(heading_->currentText(), QString("DATA"));
        QCOMPARE(unit_->currentText(), QString("MB"));
        QCOMPARE(Items(unit_).size(), 5);  // DATA allows every unit
        frame_->Store();
        QCOMPARE(session_->Work().YVar.Heading, std::string("DATA"));
    }

    void typedTextIsUpperCasedAndItsUnitsAreOffered()
    {
        frame_->Setup(THdQuantity::Var1, 0, 0);
        heading_->setFocus();
        // Typed in lower case on purpose: the box must turn the text into ANG before the lookup
        // can find family A and its single unit, ADEG.
        QTest::keyClicks(heading_, "ang");
        QCOMPARE(heading_->currentText(), QString("ANG"));
        QVERIFY(unit_->isEnabled());
        QCOMPARE(Items(unit_), QStringList({"ADEG"}));
        unit_->setFocus();
        QTest::keyClicks(unit_, "adeg");
        frame_->Store();
        // Var1 is kept in Vars[1], and Var2 in Vars[2] in the next test, so the index equals the
        // number in the name.
        QCOMPARE(session_->Work().Vars[1].Heading, std::string("ANG"));
        QCOMPARE(session_->Work().Vars[1].Units, std::string("ADEG"));
        QVERIFY(messages_->shown.empty());
    }

    void anUnknownHeadingTypedEmptiesTheUnitButOneLoadedKeepsIt()
    {
        // Starts from a known heading with a unit, so that there is a unit for the unknown heading
        // to empty.
        session_->Work().Vars[2] = {"EN", "MEV"};
        frame_->Setup(THdQuantity::Var2, 0, 0);
        // With the whole text selected the first key replaces EN; otherwise the letters would be
        // added to it.
        heading_->lineEdit()->selectAll();
        QTest::keyClicks(heading_, "XYZ");
        QCOMPARE(heading_->currentText(), QString("XYZ"));
        QCOMPARE(unit_->currentText(), QString());
        QVERIFY(!unit_->isEnabled());
        QVERIFY(messages_->shown.empty());  // the frame's own lookups do not report

        // A project heading the dictionary lacks keeps its unit through Setup and Store.
        session_->Work().Vars[2] = {"EN-DUMMY", "MEV"};
        // EN-DUMMY is as unknown as XYZ, but it arrives through Setup and not through the
        // keyboard. The unit box is disabled in both cases, yet here MEV must survive, or opening
        // and storing a project would lose data.
        frame_->Setup(THdQuantity::Var2, 0, 0);
        QCOMPARE(unit_->currentText(), QString("MEV"));
        QVERIFY(!unit_->isEnabled());
        frame_->Store();
        QCOMPARE(session_->Work().Vars[2], (TVarDiscr{"EN-DUMMY", "MEV"}));
    }

    void strictChecksReportMissingCodes()
    {
        session_->Work().XVar = {"TEMP", "", 0};
        frame_->Setup(THdQuantity::XVar, 0, 0);
        QVERIFY(frame_->CheckHeading(true));
        QVERIFY(frame_->CheckUnit());  // an empty unit passes
        // Lower case with a trailing blank still counts as K, the unit of TEMP's family TEM.
        unit_->setEditText("k ");
        QVERIFY(frame_->CheckUnit());
        unit_->setEditText("FOO");
        QVERIFY(!frame_->CheckUnit());
        // setEditText puts in a code the list does not offer, which shows that the strict check
        // goes by the visible headings and not by the whole table.
        heading_->setEditText("EN-ERR");  // in the table, but not offered
        QVERIFY(!frame_->CheckHeading(true));
        // Exactly two texts, in the order of the two failed checks: the three checks that passed
        // must have reported nothing.
        QCOMPARE(messages_->Texts(),
                 std::vector<std::string>({"Code FOO does not exist", "Code EN-ERR does not exist"}));
        QCOMPARE(messages_->shown.front().caption, std::string("ERROR"));
    }

    void theSearchButtonPutsTheChosenCodeIntoTheHeadingBox()
    {
        frame_->Setup(THdQuantity::XVar, 0, 0);
        auto* button = frame_->findChild<QToolButton*>("SrchBtn");
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QString("Search Data Heading in Dictionary 24"));
        bool sawDialog = false;
        // click() does not return until the modal dialog closes, so the code that operates the
        // dialog must be queued beforehand. The timer fires inside the dialog's own event loop. A
        // QVERIFY in the lambda leaves only the lambda, hence sawDialog, which also catches a
        // dialog that never opened.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TSrchDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            sawDialog = true;
            auto* find = dialog->findChild<QLineEdit*>("FndEdt");
            // Only "Sample temperature" holds this word, so Return takes TEMP.
            QTest::keyClicks(find, "temperature");
            QTest::keyClick(find, Qt::Key_Return);
        });
        button->click();
        QVERIFY(sawDialog);
        QCOMPARE(heading_->currentText(), QString("TEMP"));
        // The code set by the dialog goes through the same unit lookup as typed text: TEMP leads
        // to family TEM and so to K.
        QCOMPARE(Items(unit_), QStringList({"K"}));
        QVERIFY(unit_->isEnabled());
    }

    void anImportWhileShownRefillsTheListsAndKeepsTheTexts()
    {
        session_->Work().XVar = {"EN", "MEV", 0};
        frame_->Setup(THdQuantity::XVar, 0, 0);
        std::string error;
        // The import puts KT ahead of EN, moving EN from index 0 to 1. The box must hold on to the
        // text and not the index, or it would now show KT.
        QVERIFY(dictionary_->ReplaceDictionaries(
            {WidgetHeading("KT", "A", "E", "Spectrum temperature"), WidgetHeading("EN", "A", "E", "Energy")},
            {WidgetUnit("EV", "E"), WidgetUnit("MEV", "E")}, error));
        QCOMPARE(Items(heading_), QStringList({"KT", "EN"}));
        QCOMPARE(heading_->currentText(), QString("EN"));
        QCOMPARE(unit_->currentText(), QString("MEV"));
        QCOMPARE(Items(unit_), QStringList({"EV", "MEV"}));
    }

    void aFrameSetUpBeforeTheDictionaryOpensIsFilledWhenItOpens()
    {
        // Declared before the frame so that it is destroyed after it.
        TDtMdl later;
        THdFrm frame(*session_, later);
        session_->Work().XVar = {"EN", "MEV", 0};
        frame.Setup(THdQuantity::XVar, 0, 0);
        // Opening the directory that init filled brings back the same headings, so
        // ReplaceDictionaries must have saved them there. The frame was set up against an empty
        // dictionary and has to fill its lists now, keeping MEV.
        later.Open(dir_->path().toStdString(), *messages_);
        auto* heading = frame.findChild<QComboBox*>("HdCmbBx");
        QCOMPARE(Items(heading), QStringList({"EN", "DATA", "ANG", "TEMP", "HL"}));
        QCOMPARE(Items(frame.findChild<QComboBox*>("UntBx")), QStringList({"MEV", "KEV"}));
        QCOMPARE(frame.findChild<QComboBox*>("UntBx")->currentText(), QString("MEV"));
    }

    void theBoxesAreNamedByTheirLabels()
    {
        const QList<QLabel*> labels = frame_->findChildren<QLabel*>();
        auto buddyOf = [&](const QString& text) -> QWidget* {
            for (QLabel* l : labels)
                if (l->text() == text) return l->buddy();
            // A label that is missing gives null, which fails the comparison with the box.
            return nullptr;
        };
        QCOMPARE(buddyOf("Heading :"), heading_);
        QCOMPARE(buddyOf("Units :"), unit_);
        QCOMPARE(frame_->findChild<QToolButton*>("SrchBtn")->accessibleName(),
                 QString("Search Data Heading in Dictionary 24"));
    }

    void tabGoesFromTheHeadingToItsUnitAndThenToTheSearch()
    {
        frame_->Setup(THdQuantity::XVar, 0, 0);
        frame_->activateWindow();
        // Without an active window there is no focus widget to send the Tab key to.
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        heading_->setFocus();
        auto focusedIn = [](QWidget* w) {
            QWidget* f = QApplication::focusWidget();
            // An editable combo box may leave the focus to its inner line edit, so a child with
            // the focus counts as well.
            return f && (f == w || w->isAncestorOf(f));
        };
        QVERIFY(focusedIn(heading_));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(focusedIn(unit_));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(focusedIn(frame_->findChild<QToolButton*>("SrchBtn")));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordingMessages> messages_;
    std::unique_ptr<TDigitizerSession> session_;
    std::unique_ptr<TDtMdl> dictionary_;
    std::unique_ptr<THdFrm> frame_;
    QComboBox* heading_ = nullptr;
    QComboBox* unit_ = nullptr;
};

QTEST_MAIN(HdFrmTest)
#include "hd_frm_test.moc"
