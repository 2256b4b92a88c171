// The page chooser of "New from PDF", driven from the keyboard: thumbnails of every
// page, the resolution and the picture size it gives, the chosen page rendered with its
// label; a refused file shows its message without a dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "model/messages.h"
#include "workspace/pdf_pages.h"
#include "workspace/picture_file.h"
#include "workspace/ui/pdf_page_dlg.h"

namespace tracely {
namespace {

// Drives the page chooser over a three-page PDF that SetUp writes afresh for each test. One test
// builds the dialog itself and reads its widgets by object name; the others go through
// ChoosePdfPage and look at the returned pick and the recorded messages. WhenShown has to be
// called before ChoosePdfPage, because the queued callback is what presses the keys while that
// call is still running.
class PdfPageDlgTest : public ::testing::Test {
protected:
    // QApplication keeps references to argc and argv, so they are members declared ahead of app
    // and outlive it.
    int argc = 1;
    char name[16] = "pdf_page_dlg";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    QTemporaryDir dir;
    std::string path;

    // Three pages: US letter, a landscape page with a red box, a page too wide for 300 dpi.
    void SetUp() override
    {
        path = dir.path().toStdString() + "/paper.pdf";
        QPdfWriter writer(QString::fromStdString(path));
        // At 72 dpi one painter unit is one point, so the drawing coordinates below are page
        // points.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(QPageSize(QSizeF(612, 792), QPageSize::Point));
        // Declared after the writer and so destroyed before it; this ends the painting and
        // completes the file by the time SetUp returns.
        QPainter p(&writer);
        p.drawLine(72, 72, 500, 700);
        // The size is set before newPage() so that the page about to start gets it.
        writer.setPageSize(QPageSize(QSizeF(600, 400), QPageSize::Point));
        writer.newPage();
        p.fillRect(QRectF(100, 100, 200, 100), Qt::red);
        writer.setPageSize(QPageSize(QSizeF(3000, 400), QPageSize::Point));
        writer.newPage();
        p.drawLine(0, 200, 3000, 200);
    }

    // sendEvent delivers straight to the widget and returns after handling, so no keyboard focus
    // is needed and the result can be checked on the next line.
    static void Key(QWidget* w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // Runs `drive` on the dialog once it is shown modally.
    static void WhenShown(std::function<void(QWidget*)> drive)
    {
        // A zero timer fires only when an event loop runs, which here is the modal loop of the
        // dialog opened afterwards.
        QTimer::singleShot(0, [drive] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            drive(dlg);
        });
    }
};

TEST_F(PdfPageDlgTest, ShowsEveryPageAndThePictureSizeOfThePageAndResolutionChosen)
{
    std::string error;
    auto doc = TPdfDocument::Open(path, error);
    ASSERT_TRUE(doc) << error;
    TPdfPageDlg dlg(*doc);
    auto* pages = dlg.findChild<QListWidget*>("PageLst");
    auto* dpi = dlg.findChild<QSpinBox*>("DpiEdt");
    auto* size = dlg.findChild<QLabel*>("SizeLbl");
    ASSERT_TRUE(pages && dpi && size);
    EXPECT_EQ(pages->accessibleName(), "Pages");
    EXPECT_EQ(pages->count(), 3);
    EXPECT_EQ(dpi->value(), 300);
    bool named = false;
    for (QLabel* l : dlg.findChildren<QLabel*>()) named = named || (l->buddy() == dpi && l->text() == "&Resolution (dpi):");
    EXPECT_TRUE(named);

    dlg.show();
    // No exec() runs here, so queued work gets ten rounds of event handling before the icon is
    // read.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const QImage thumb = pages->item(1)->icon().pixmap(160, 160).toImage();
    EXPECT_EQ(thumb.width(), 160);
    // The red box, 200 points in from the left and 150 down on the 600 x 400 page.
    EXPECT_EQ(thumb.pixel(thumb.width() / 3, thumb.height() * 3 / 8) & 0xFFFFFF, 0xFF0000u);

    // US letter at 300 dpi: 612 / 72 * 300 = 2550 and 792 / 72 * 300 = 3300.
    EXPECT_EQ(size->text(), "2550 x 3300 pixels");
    Key(pages, Qt::Key_Right);
    EXPECT_EQ(dlg.Page(), 2);
    dpi->setValue(144);
    EXPECT_EQ(size->text(), "1200 x 800 pixels");
    Key(pages, Qt::Key_End);
    EXPECT_EQ(dlg.Page(), 3);
    dpi->setValue(300);
    // At 300 dpi the page would be 12500 pixels wide. 9999 * 72 / 3000 = 239.976 dpi fits, and the
    // label cuts it to 239.9 instead of rounding up to 240.0.
    EXPECT_EQ(size->text(), "9999 x 1333 pixels (at 239.9 dpi, to stay within 9999 pixels)");
}

TEST_F(PdfPageDlgTest, ChoosingRendersThePageWithItsLabel)
{
    RecordingMessages messages;
    WhenShown([](QWidget* dlg) {
        auto* pages = dlg->findChild<QListWidget*>("PageLst");
        Key(pages, Qt::Key_End);
        Key(pages, Qt::Key_Left);
        Key(pages, Qt::Key_Return);
    });
    const std::optional<TPdfPick> pick = ChoosePdfPage(path, nullptr, messages);
    ASSERT_TRUE(pick.has_value());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(pick->Page, 2);
    EXPECT_EQ(pick->Label, path + ", page 2");
    EXPECT_EQ(pick->Dpi, 300);
    EXPECT_EQ(pick->Image.size(), QSize(2500, 1667));
    EXPECT_EQ(pick->Image.format(), QImage::Format_ARGB32);
    // The box covers 100 to 300 points across and 100 to 200 down, at 300 dpi about x 417 to 1250
    // and y 417 to 833.
    EXPECT_EQ(pick->Image.pixel(800, 600), qRgb(255, 0, 0));

    // Escape gives no pick, and cancelling is no error, so no message may appear.
    WhenShown([](QWidget* dlg) { Key(dlg->findChild<QListWidget*>("PageLst"), Qt::Key_Escape); });
    EXPECT_FALSE(ChoosePdfPage(path, nullptr, messages).has_value());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PdfPageDlgTest, ADamagedFileShowsItsMessageAndNoDialog)
{
    const std::string bad = dir.path().toStdString() + "/bad.pdf";
    QFile f(QString::fromStdString(bad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\nthis is no document\n");
    f.close();
    RecordingMessages messages;
    EXPECT_FALSE(ChoosePdfPage(bad, nullptr, messages).has_value());
    EXPECT_EQ(messages.shown,
              (std::vector<RecordingMessages::Box>{{"ERROR", "The PDF file " + bad + " cannot be read: it is damaged or no PDF file"}}));
}

}  // namespace
}  // namespace tracely
