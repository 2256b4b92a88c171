// The heading search dialog: the grid of visible headings, the narrowing as the user
// types, and choosing from the keyboard and the mouse.
#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "axes/ui/srch_dlg.h"
#include "axes/widgets/dictionary_widgets_fixture.h"

using namespace tracely;
using namespace tracely::testing;

// Operates TSrchDlg as a user would, through its search line, grid and buttons, and reads the
// outcome from result() and SelectedCode(). Typing filters the grid's model while the focus stays
// in the search line, from which Down moves the current row and Return accepts it. With no row
// left, Return keeps the dialog open and a message is recorded instead. The dialog is shown
// modeless with show(), so the tests run on without a nested event loop.
class SrchDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        messages_ = std::make_unique<RecordingMessages>();
        dictionary_ = std::make_unique<TDtMdl>();
        FillWidgetDictionary(*dictionary_, *dir_, *messages_);
        dialog_ = std::make_unique<TSrchDlg>(*dictionary_, *messages_);
        find_ = dialog_->findChild<QLineEdit*>("FndEdt");
        grid_ = dialog_->findChild<QTableView*>("SrchGrd");
        select_ = dialog_->findChild<QPushButton*>("btnSlct");
        QVERIFY(find_ && grid_ && select_);
        dialog_->show();
        // Focus and the row positions used for mouse clicks depend on a window that is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    // The dialog is dropped first because it was built on the dictionary.
    void cleanup()
    {
        dialog_.reset();
        dictionary_.reset();
    }

    void opensOnTheFirstVisibleHeading()
    {
        QCOMPARE(dialog_->windowTitle(), QString("Text to FIND"));
        QCOMPARE(Column(0), QStringList({"EN", "DATA", "ANG", "TEMP", "HL"}));
        QCOMPARE(grid_->model()->headerData(0, Qt::Horizontal).toString(), QString("Code"));
        QCOMPARE(grid_->model()->headerData(1, Qt::Horizontal).toString(), QString("Expansion"));
        QCOMPARE(grid_->columnWidth(0), 70);
        QCOMPARE(grid_->currentIndex().row(), 0);
        QVERIFY(select_->isEnabled());
        QVERIFY(find_->hasFocus());
        QVERIFY(!grid_->accessibleName().isEmpty());
        for (const char* name : {"FltrBtn", "CnclBtn"}) QVERIFY2(dialog_->findChild<QPushButton*>(name), name);
    }

    void typingNarrowsTheListAndTheKeysChooseFromIt()
    {
        QTest::keyClicks(find_, "energy");
        QCOMPARE(Column(0), QStringList({"EN"}));  // EN-ERR is not offered
        find_->clear();
        // EN matches by its code and ANG by "emission". DATA, TEMP and HL contain an e too, but
        // not at the start of a word, so they drop out.
        QTest::keyClicks(find_, "e");
        QCOMPARE(Column(0), QStringList({"EN", "ANG"}));  // the code first, then "Angle of emission"
        // The key goes to the search line, yet the grid's current row moves from 0 to 1, which is
        // ANG in the narrowed list.
        QTest::keyClick(find_, Qt::Key_Down);
        QCOMPARE(grid_->currentIndex().row(), 1);
        QTest::keyClick(find_, Qt::Key_Return);
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QCOMPARE(dialog_->SelectedCode(), std::string("ANG"));
    }

    void nothingFoundIsSaidAndNothingIsTaken()
    {
        QTest::keyClicks(find_, "neutron");
        QCOMPARE(grid_->model()->rowCount(), 0);
        QVERIFY(!select_->isEnabled());
        // The button and the Return key each report once, which gives the two boxes expected
        // below. The seven typed letters emptied the list without a report of their own.
        QTest::mouseClick(dialog_->findChild<QPushButton*>("FltrBtn"), Qt::LeftButton);
        QTest::keyClick(find_, Qt::Key_Return);
        QCOMPARE(messages_->shown, (std::vector<RecordingMessages::Box>{{"INFORMATION", "Nothing was found"},
                                                                        {"INFORMATION", "Nothing was found"}}));
        QVERIFY(dialog_->isVisible());
        QVERIFY(dialog_->SelectedCode().empty());
    }

    void escapeCancels()
    {
        QTest::keyClick(find_, Qt::Key_Escape);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(dialog_->SelectedCode().empty());
    }

    void aDoubleClickTakesTheRow()
    {
        // Rows count from 0, so row 3 is TEMP after EN, DATA and ANG. Column 1 is the expansion,
        // which shows that the code is taken even when the click falls beside it.
        const QRect row = grid_->visualRect(grid_->model()->index(3, 1));
        // Mouse events go to the viewport, the widget whose coordinates visualRect uses.
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, row.center());
        // The second press of a double click, as the window system delivers it.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, row.center(), grid_->viewport()->mapToGlobal(row.center()),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid_->viewport(), &dbl);
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QCOMPARE(dialog_->SelectedCode(), std::string("TEMP"));
    }

private:
    // Reads the model the grid shows, so the values are the rows left by the filter, in display
    // order.
    QStringList Column(int column) const
    {
        QStringList values;
        for (int r = 0; r < grid_->model()->rowCount(); ++r)
            values << grid_->model()->index(r, column).data().toString();
        return values;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordingMessages> messages_;
    std::unique_ptr<TDtMdl> dictionary_;
    std::unique_ptr<TSrchDlg> dialog_;
    // These three belong to the dialog and are valid only from init until cleanup; init finds them
    // again for each new dialog.
    QLineEdit* find_ = nullptr;
    QTableView* grid_ = nullptr;
    QPushButton* select_ = nullptr;
};

QTEST_MAIN(SrchDlgTest)
#include "srch_dlg_test.moc"
