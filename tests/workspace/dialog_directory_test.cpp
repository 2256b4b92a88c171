// The directory a file dialog starts in, by its bytes: a directory Qt cannot name (a
// Latin-1 name of an old archive) is shown through a link, and the files chosen in it
// come back by the directory's own bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/path_bytes.h"
#include "workspace/dialog_directory.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path)
{
    std::ostringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}

TEST(DialogDirectory, ALatin1DirectoryIsBrowsedThroughALinkAndGivenBackByItsBytes)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string dir = tmp.path().toStdString() + "/caf\xE9/";
    fs::create_directories(dir);
    std::ofstream(dir + "a.prj") << "project";
    QString link;
    {
        const TDialogDirectory shown(dir);
        link = shown.Shown();
        EXPECT_TRUE(PathSurvivesQString(PathBytes(link)));
        EXPECT_TRUE(link.endsWith(QString::fromUtf8("/caf\u00E9"))) << link.toStdString();
        EXPECT_TRUE(QDir(link).entryList(QDir::Files).contains("a.prj"));
        EXPECT_EQ(shown.Chosen(link + "/a.prj"), dir + "a.prj");
        EXPECT_EQ(shown.Chosen(link + "/new.prj"), dir + "new.prj");  // a name typed in the save dialog
        EXPECT_EQ(shown.Chosen(link), dir.substr(0, dir.size() - 1));
        EXPECT_EQ(shown.Chosen(link + "x/a.prj"), PathBytes(link + "x/a.prj"));  // elsewhere
        EXPECT_EQ(shown.Chosen("/home/user/b.prj"), "/home/user/b.prj");
    }
    EXPECT_FALSE(QDir(link).exists());            // the link goes with the dialog ...
    EXPECT_EQ(Bytes(dir + "a.prj"), "project");  // ... and the directory stays
    std::error_code ec;
    fs::remove_all(dir, ec);  // Qt cannot see it to remove it
}

TEST(DialogDirectory, ShowsADirectoryQtCanNameAsItIs)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string utf8 = tmp.path().toStdString() + "/caf\xC3\xA9/";
    fs::create_directories(utf8);
    const TDialogDirectory shown(utf8);
    EXPECT_EQ(PathBytes(shown.Shown()), utf8);
    EXPECT_EQ(shown.Chosen(shown.Shown() + "a.prj"), utf8 + "a.prj");
}

}  // namespace
}  // namespace tracely
