// The dictionary database in a base directory whose name is not plain: a Latin-1 name of
// an old archive, or characters that mean something in a URI. The database and the files
// beside it are made at the directory's own bytes, and the headless import takes a
// backup file named in Latin-1.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "axes/dictionary_fixture.h"
#include "axes/dt_mdl.h"
#include "byte_path_run.h"
#include "model/messages.h"

namespace tracely {
namespace {

using namespace tracely::testing;
namespace fs = std::filesystem;

std::string Bytes(const std::string& path)
{
    std::ostringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}

struct DirName {
    const char* Name;
    const char* Dir;
};
std::ostream& operator<<(std::ostream& os, const DirName& d) { return os << d.Name; }

class DictionaryDirectory : public ::testing::TestWithParam<DirName> {
protected:
    QTemporaryDir tmp;
    std::string base;  // ends with "/"

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path().toStdString() + "/" + GetParam().Dir + "/";
        fs::create_directories(base);
    }
    // Qt lists no name that is not UTF-8, so the temporary directory cannot remove it.
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    int EntriesBesideBase() const
    {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.path().toStdString())) ++n;
        return n;
    }
};

TEST_P(DictionaryDirectory, ADamagedDatabaseIsReplacedByTheImportAtTheDirectorysOwnBytes)
{
    std::ofstream(base + "d4acc1.sqlite", std::ios::binary) << "garbage, not SQLite";
    RecordingMessages messages;
    TDtMdl dictionary;
    dictionary.Open(base, messages);
    ASSERT_TRUE(dictionary.InMemory());
    std::string error;
    ASSERT_TRUE(dictionary.ReplaceDictionaries({Heading("EN", "A", "E")}, {Unit("MEV", "E")}, error)) << error;
    EXPECT_FALSE(dictionary.InMemory());
    EXPECT_EQ(Bytes(base + "d4acc1.sqlite.damaged"), "garbage, not SQLite");
    EXPECT_FALSE(fs::exists(base + "d4acc1.sqlite.import"));
    dictionary.Close();

    RecordingMessages later;
    TDtMdl next;
    next.Open(base, later);
    EXPECT_TRUE(later.shown.empty()) << ::testing::PrintToString(later.Texts());
    EXPECT_FALSE(next.InMemory());
    EXPECT_EQ(next.HeadingList(), std::vector<std::string>{"EN"});
    EXPECT_EQ(EntriesBesideBase(), 1);
}

TEST_P(DictionaryDirectory, TheHeadlessImportTakesABackupFileAndTheDatabaseThere)
{
    const std::string backup = base + "dict\xE9.9129";
    std::ofstream(backup, std::ios::binary) << SmallBackup();
    const test::ByteRun r = test::RunWithBytes(TRACELY_EXE, {"--import-dictionary", backup}, base);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Dictionary imported from " + backup +
                         ": 3 data headings (1 offered for variables) and 2 data units into " + base + "d4acc1.sqlite\n");
    RecordingMessages messages;
    TDtMdl after;
    after.Open(base, messages);
    EXPECT_FALSE(after.InMemory());
    EXPECT_EQ(after.HeadingList(), std::vector<std::string>{"EN"});
    EXPECT_EQ(EntriesBesideBase(), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, DictionaryDirectory,
                         ::testing::Values(DirName{"Latin1", "caf\xE9"}, DirName{"UriCharacters", "a%20b?c#d"}),
                         [](const ::testing::TestParamInfo<DirName>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tracely
