// The application's style: the window's standard icons and group box frames
// look as Fusion's own, a picture is decoded only at the size drawn, and the
// window starts without any image-format plugin, which still comes in for the
// first picture read.
#include <QtTest>

#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#ifdef Q_OS_LINUX
#include <link.h>
#endif

#include "main_frm_fixture.h"
#include "workspace/picture_file.h"
#include "workspace/ui/guarded_application.h"
#include "workspace/ui/lazy_icon_engine.h"
#include "workspace/ui/tool_icons.h"

using namespace tracely;

namespace {

#ifdef Q_OS_LINUX
// Counts the libraries mapped into this process whose path has a directory "imageformats", where
// Qt keeps its image plugins. The path of the library is compared, so it does not matter which
// format a plugin reads.
int CountImagePlugins()
{
    int count = 0;
    // The C interface takes a plain function pointer, so the lambda captures nothing and reaches
    // the counter through the void pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* n) {
            // The name is checked for null before strstr, which must not be given a null pointer.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/")) ++*static_cast<int*>(n);
            // Zero goes on to the next library; any other value would end the walk early.
            return 0;
        },
        &count);
    return count;
}
#endif

// Size, pixel ratio and mode are passed on explicitly, and the result is brought to one pixel
// format, since images of different formats compare unequal.
QImage PixelsOf(const QIcon& icon, const QSize& size, qreal ratio, QIcon::Mode mode)
{
    return icon.pixmap(size, ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Renders the widget into a pixmap without it having to be on the screen.
QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// Keeps a plain Fusion style beside TToolIconStyle and compares what the two draw. The expected
// pixels thus come from the Qt in use and need no stored pictures.
class ToolIconsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QStyle> fusion_{QStyleFactory::create("fusion")};
    std::unique_ptr<TToolIconStyle> ours_ = std::make_unique<TToolIconStyle>("fusion");

private slots:
    // First: nothing else in this process may have read a picture yet.
    void theWindowShowsWithoutLoadingAnImageFormatPluginAndAPictureStillOpens()
    {
#ifndef Q_OS_LINUX
        QSKIP("the loaded libraries are listed on Linux only");
#else
        // The starting point for the checks below: a plugin loaded before the window exists would
        // make them say nothing about the window. Qt Test runs the slots in the order they are
        // declared, so this one has to stay first.
        QCOMPARE(CountImagePlugins(), 0);
        QTemporaryDir home;
        qputenv("TRACELY_HOME", home.path().toUtf8());
        // A failed check returns from the function at once; the guard still clears the variable,
        // so that later tests do not see a removed directory.
        const auto unset = qScopeGuard([] { qunsetenv("TRACELY_HOME"); });
        {
            TestWindow w;
            w->show();
            // The icons are decoded when drawn, so the count is taken again after the window is
            // exposed and its pending events are handled.
            QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
            QCoreApplication::processEvents();
            QCOMPARE(CountImagePlugins(), 0);
        }
        // A TIFF picture, which only a plugin reads, still opens.
        QTemporaryDir dir;
        const QString tiff = dir.filePath("graph.tif");
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(qRgb(10, 200, 30));
        // Where no TIFF plugin is installed, the test already stops here, before the reader is
        // tried.
        QVERIFY(QImageWriter(tiff, "tiff").write(picture));
        const TPictureLoad loaded = LoadPictureFile(tiff.toStdString());
        QVERIFY2(loaded.Error.empty(), loaded.Error.c_str());
        QCOMPARE(loaded.Image.size(), QSize(40, 30));
        QCOMPARE(loaded.Image.pixel(5, 5), qRgb(10, 200, 30));
        // This also proves the counter: it does find a loaded plugin, so the zeros above are not
        // those of a search that never matches.
        QVERIFY(CountImagePlugins() > 0);
#endif
    }

    // The enums travel as int columns and are cast back in the test, which spares registering them
    // as meta types.
    void theStandardIconsHaveFusionsPixels_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("mode");
        const std::pair<const char*, QStyle::StandardPixmap> icons[] = {
            {"file", QStyle::SP_FileIcon},
            {"open", QStyle::SP_DialogOpenButton},
            {"save", QStyle::SP_DialogSaveButton},
            {"forward", QStyle::SP_ArrowForward},
            {"play", QStyle::SP_MediaPlay},
            {"close", QStyle::SP_DialogCloseButton},
            {"contents view", QStyle::SP_FileDialogContentsView},
        };
        // Seven icons in four sizes, normal and disabled, make 56 rows, named like "file 16" and
        // "file 16 disabled".
        for (const auto& [name, icon] : icons)
            for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(64, 64)}) {
                const QByteArray base = QByteArray(name) + " " + QByteArray::number(size.width());
                QTest::newRow(base) << int(icon) << size << 1.0 << int(QIcon::Normal);
                QTest::newRow(base + " disabled") << int(icon) << size << 1.0 << int(QIcon::Disabled);
            }
        QTest::newRow("open 24 active") << int(QStyle::SP_DialogOpenButton) << QSize(24, 24) << 1.0
                                        << int(QIcon::Active);
        // With a ratio of 2, a size of 24 asks for up to 48 device pixels a side, so a larger
        // picture may have to be chosen than at ratio 1.
        QTest::newRow("save 24 on a screen scaled by 2")
            << int(QStyle::SP_DialogSaveButton) << QSize(24, 24) << 2.0 << int(QIcon::Normal);
        QTest::newRow("toolbar extension 16x10")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(16, 10) << 1.0 << int(QIcon::Normal);
        // The same button in a square, where the 16x10 row asks for an oblong.
        QTest::newRow("toolbar extension 12x12")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(12, 12) << 1.0 << int(QIcon::Normal);
        QTest::newRow("vertical toolbar extension 10x16")
            << int(QStyle::SP_ToolBarVerticalExtensionButton) << QSize(10, 16) << 1.0 << int(QIcon::Disabled);
    }
    void theStandardIconsHaveFusionsPixels()
    {
        QFETCH(int, icon);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(int, mode);
        const auto sp = QStyle::StandardPixmap(icon);
        const auto m = QIcon::Mode(mode);
        const QImage expected = PixelsOf(fusion_->standardIcon(sp), size, ratio, m);
        // Two null images compare equal; without this check an icon missing from both styles would
        // pass.
        QVERIFY(!expected.isNull());
        QCOMPARE(PixelsOf(ours_->standardIcon(sp), size, ratio, m), expected);
        // The size an icon reports is asked for apart from drawing it, so it can differ even where
        // the pixels agree.
        QCOMPARE(ours_->standardIcon(sp).actualSize(size), fusion_->standardIcon(sp).actualSize(size));
    }

    void theExtensionButtonPointsTheOtherWayRightToLeft()
    {
        QStyleOption rtl;
        // The direction reaches the style through the option, so the application's own layout
        // direction stays as it is.
        rtl.direction = Qt::RightToLeft;
        const auto sp = QStyle::SP_ToolBarHorizontalExtensionButton;
        const QImage expected = PixelsOf(fusion_->standardIcon(sp, &rtl), QSize(16, 10), 1.0, QIcon::Normal);
        QCOMPARE(PixelsOf(ours_->standardIcon(sp, &rtl), QSize(16, 10), 1.0, QIcon::Normal), expected);
        // Makes sure that the two directions differ at all; otherwise a style that ignores the
        // option would pass the comparison above.
        QVERIFY(expected != PixelsOf(ours_->standardIcon(sp), QSize(16, 10), 1.0, QIcon::Normal));
    }

    void anIconDecodesOnlyThePictureOfTheSizeDrawn()
    {
        const QString images = ":/qt-project.org/styles/commonstyle/images/";
        // QIcon takes ownership of the engine. The raw pointer is kept to read the decode count
        // and is good as long as the icon lives.
        auto* engine = new TLazyIconEngine({{{16, 16}, images + "file-16.png"},
                                            {{32, 32}, images + "file-32.png"},
                                            {{128, 128}, images + "file-128.png"}});
        const QIcon icon(engine);
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {128, 128}}));
        // The sizes were answered from the list given to the engine, with no picture read.
        QCOMPARE(engine->DecodedCount(), 0);
        // 24 lies between two of the sizes: the pixmap still has the size asked for, at the cost
        // of one decoded picture.
        QCOMPARE(icon.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24));
        QCOMPARE(engine->DecodedCount(), 1);
        // 20 falls between the same two sizes, and the picture already decoded also serves the
        // disabled look.
        icon.pixmap(QSize(20, 20), 1.0, QIcon::Disabled);
        QCOMPARE(engine->DecodedCount(), 1);
        // Beyond the largest size nothing is enlarged: the 128 picture comes back as it is, the
        // second one decoded.
        QCOMPARE(icon.pixmap(QSize(200, 200), 1.0).size(), QSize(128, 128));
        QCOMPARE(engine->DecodedCount(), 2);
    }

    void aPictureThatCannotBeReadGivesAnEmptyPixmap()
    {
        QTemporaryDir dir;
        // Two ways to fail: a file that is there but holds no picture, and below a path with no
        // file.
        QFile text(dir.filePath("notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture here");
        text.close();
        const QIcon icon(new TLazyIconEngine({{{16, 16}, text.fileName()}, {{32, 32}, dir.filePath("none.png")}}));
        QVERIFY(icon.pixmap(QSize(16, 16), 1.0).isNull());
        QVERIFY(icon.pixmap(QSize(32, 32), 1.0).isNull());
    }

    void aThemeIconIsKeptWhereTheThemeHasOne()
    {
        QTemporaryDir dir;
        // The smallest theme that works here: an index naming one fixed 24 pixel directory with
        // one icon in it.
        QVERIFY(QDir(dir.path()).mkpath("t/24x24/actions"));
        QFile index(dir.filePath("t/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon "
            "Theme]\nName=t\nDirectories=24x24/actions\n\n[24x24/"
            "actions]\nSize=24\nType=Fixed\n");
        index.close();
        QImage red(24, 24, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath("t/24x24/actions/document-save.png")));
        // Search paths and theme name belong to the whole process, so they are kept here and put
        // back by the guard even when a check fails.
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName("t");

        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(theme);
        });
        const QIcon save = ours_->standardIcon(QStyle::SP_DialogSaveButton);
        QCOMPARE(save.name(), QString("document-save"));
        // The red middle pixel shows that the picture itself, and not just the name, comes from
        // the theme.
        QCOMPARE(save.pixmap(QSize(24, 24), 1.0).toImage().pixel(12, 12), qRgb(255, 0, 0));
        // The theme has no file icon: the style's own is given.
        QCOMPARE(PixelsOf(ours_->standardIcon(QStyle::SP_FileIcon), QSize(24, 24), 1.0, QIcon::Normal),
                 PixelsOf(fusion_->standardIcon(QStyle::SP_FileIcon), QSize(24, 24), 1.0, QIcon::Normal));
    }

    void aGroupBoxFrameIsDrawnAsFusionDrawsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << "Zoom" << false;
        QTest::newRow("untitled") << "" << false;
        QTest::newRow("checkable") << "Errors" << true;
    }
    void aGroupBoxFrameIsDrawnAsFusionDrawsIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        // Builds the same box anew for either style, so that the style is the one difference.
        // setStyle does not take ownership; both styles are members and outlive the box.
        auto grab = [&](QStyle* style) {
            QGroupBox box(title);
            box.setStyle(style);
            box.setCheckable(checkable);
            auto* layout = new QVBoxLayout(&box);
            layout->addWidget(new QLabel("100%"));
            box.resize(160, 90);
            return Grab(box);
        };
        QCOMPARE(grab(ours_.get()), grab(fusion_.get()));
    }
};

// Written out because QTEST_MAIN would create a plain QApplication, while these tests run under
// TGuardedApplication. qExec returns the number of failed tests, which becomes the exit code.
int main(int argc, char** argv)
{
    TGuardedApplication app(argc, argv);
    ToolIconsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tool_icons_test.moc"
