// The rotation and skew dialogs: their gauges and edits, the previews and what Accept
// and Cancel give back.
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "workspace/picture_transforms.h"
#include "workspace/ui/rot_dlg.h"
#include "workspace/ui/skew_dlg.h"

using namespace tracely;

namespace {

// Red and green hold a pixel's column and row modulo 256, so a shifted, mirrored or cropped
// picture compares unequal to the expected one. Pixel (300, 5), for example, is qRgb(44, 5, 90).
QImage codedPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    return img;
}

template <class T>
T* child(QWidget& parent, const char* name)
{
    // Found by object name and type together: a control of that name but of another class counts
    // as missing.
    T* w = parent.findChild<T*>(name);
    // qFatal ends the whole test program, so callers use the pointer without checking it for null.
    if (!w) qFatal("no control %s", name);
    return w;
}

QPushButton* button(QWidget& parent, const char* caption)
{
    // The whole caption must match, including an ampersand if the button has one; the first match
    // is taken.
    for (QPushButton* b : parent.findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    qFatal("no button %s", caption);
}

}  // namespace

class PictureDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void rotationGaugeTurnsThePreviewAndAcceptGivesTheFullResult()
    {
        const QImage picture = codedPicture(160, 100);
        TRotDlg dlg(picture);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("Rotation"));
        auto* angle = child<QSlider>(dlg, "Angle");
        auto* label = child<QLabel>(dlg, "AngLbl");
        auto* result = child<QLabel>(dlg, "DstImg");
        // The gauge counts tenths of a degree: 1800 is half a turn to either side.
        QCOMPARE(angle->minimum(), -1800);
        QCOMPARE(angle->maximum(), 1800);
        QCOMPARE(angle->value(), 0);
        QCOMPARE(label->text(), QString("0.0 "));
        // Image comparison also compares the pixel format, and a pixmap may convert to another
        // one, so the label's picture is brought to ARGB32 first.
        QCOMPARE(child<QLabel>(dlg, "SrcImg")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), picture);

        angle->setFocus();
        QTest::keyClick(angle, Qt::Key_Right);  // one tenth of a degree clockwise
        QCOMPARE(label->text(), QString("-0.1"));
        // The gauge runs against the sign of the angle: -125 is shown as 12.5, and that is also
        // the angle RotatePicture gets.
        angle->setValue(-125);
        QCOMPARE(label->text(), QString("12.5"));
        const QImage expected = RotatePicture(picture, 12.5f);
        // The box shows the whole small picture: the preview is the result itself.
        QCOMPARE(result->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);

        button(dlg, "Accept")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Result(), expected);
    }

    void rotationOfABigPicturePreviewsItsMiddleAtFullSize()
    {
        // Larger than the preview label, so that the preview has to be a cut-out instead of the
        // whole result.
        const QImage picture = codedPicture(3000, 2000);
        TRotDlg dlg(picture);
        dlg.show();
        child<QSlider>(dlg, "Angle")->setValue(300);
        const QImage shown = child<QLabel>(dlg, "DstImg")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(shown.width() < 3000 && shown.height() < 2000);
        // The cut-out is centred: a preview 500 wide would start at column (3000 - 500) / 2 =
        // 1250.
        const QRect middle(QPoint((3000 - shown.width()) / 2, (2000 - shown.height()) / 2), shown.size());
        QCOMPARE(shown, RotatePicture(picture, -30.0f).copy(middle));
    }

    void rotationCancelGivesNothingBack()
    {
        TRotDlg dlg(codedPicture(40, 30));
        dlg.show();
        child<QSlider>(dlg, "Angle")->setValue(450);
        button(dlg, "Cancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void skewEditsAndGaugesFollowEachOtherWithoutFeedback()
    {
        TSkewDlg dlg(codedPicture(120, 90), 1.0);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("Skew Alignment"));
        auto* eFx = child<QLineEdit>(dlg, "eFx");
        auto* eFy = child<QLineEdit>(dlg, "eFy");
        auto* sbFx = child<QSlider>(dlg, "sbFx");
        auto* sbFy = child<QSlider>(dlg, "sbFy");
        QCOMPARE(eFx->text(), QString("0.00"));
        QCOMPARE(eFy->text(), QString("0.00"));
        // The skew gauges count hundredths, so 1000 stands for a factor of 10.00.
        QCOMPARE(sbFx->minimum(), -1000);
        QCOMPARE(sbFx->maximum(), 1000);

        // Typing: the gauge follows, the typed text stays as typed.
        eFx->selectAll();
        // The selected "0.00" is replaced by the first key. The keys arrive one by one, so the
        // dialog also sees the unfinished texts "0" and "0." on the way.
        QTest::keyClicks(eFx, "0.125");
        QCOMPARE(double(dlg.Factors().Fx()), 0.125);
        // The gauge is coarser than the edit: 0.125 would be 12.5 steps and the gauge stands at
        // 12. If that move were written back, the edit and the factor would fall to 0.12.
        QCOMPARE(sbFx->value(), 12);
        QCOMPARE(eFx->text(), QString("0.125"));
        // Text that does not read as a number changes nothing.
        QTest::keyClicks(eFx, "x");
        // The edit now reads "0.125x"; the factor and the gauge keep the last value that could be
        // read.
        QCOMPARE(double(dlg.Factors().Fx()), 0.125);
        QCOMPARE(sbFx->value(), 12);

        // Moving a gauge: both factors from the gauges, both edits in general notation.
        sbFy->setValue(-25);
        QCOMPARE(double(dlg.Factors().Fy()), -0.25);
        // Moving the Y gauge rereads X from its gauge as well, so the typed 0.125 becomes 12 / 100
        // = 0.12.
        QCOMPARE(double(dlg.Factors().Fx()), 0.12);
        QCOMPARE(eFy->text(), QString("-0.25"));
        QCOMPARE(eFx->text(), QString("0.12"));
        sbFx->setFocus();
        QTest::keyClick(sbFx, Qt::Key_Right);
        QCOMPARE(eFx->text(), QString("0.13"));
    }

    void skewAcceptGivesTheFullResultAndCancelNothing()
    {
        const QImage picture = codedPicture(120, 90);
        {
            // A scope of its own, so that the accepted dialog is gone before the second one opens.
            TSkewDlg dlg(picture, 2.0);
            dlg.show();
            // Sets the text in one step; QLineEdit then emits textChanged but not textEdited.
            child<QLineEdit>(dlg, "eFx")->setText("0.1");
            button(dlg, "Accept")->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            // The expected factor is a long double, as the result has to match one computed from
            // 0.1L and not from a widened double.
            QCOMPARE(dlg.Result(), SkewPicture(picture, 0.1L, 0.0L));
        }
        TSkewDlg dlg(picture, 1.0);
        dlg.show();
        child<QSlider>(dlg, "sbFx")->setValue(300);
        button(dlg, "Cancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void everyControlHasAnAccessibleName()
    {
        TRotDlg rot(codedPicture(40, 30));
        TSkewDlg skew(codedPicture(40, 30), 1.0);
        for (QWidget* dlg : {static_cast<QWidget*>(&rot), static_cast<QWidget*>(&skew)}) {
            // Children of a dialog not yet shown report themselves invisible, and the loop below
            // would skip them all.
            dlg->show();
            for (QWidget* w : dlg->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
                // A button without an accessible name counts by its caption, which Qt itself
                // reports to assistive tools in that case.
                const QString name = w->accessibleName().isEmpty() && qobject_cast<QPushButton*>(w)
                                         ? static_cast<QPushButton*>(w)->text()
                                         : w->accessibleName();
                QVERIFY2(!name.isEmpty(), qPrintable(w->objectName() + " " + w->metaObject()->className()));
            }
        }
    }
};

QTEST_MAIN(PictureDialogsTest)
#include "picture_dialogs_test.moc"
