// The window program's command line: help, version, the toolkit's own options, one
// project file, and a refusal of anything else that looks like an option.
#include <gtest/gtest.h>

#include <vector>

#include "workspace/command_line.h"

namespace tracely {
namespace {

TCommandLine Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "tracely");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

using A = TCommandLine::TAction;

TEST(CommandLine, ProjectFileIsOpenedAndToolkitOptionsPassThrough)
{
    EXPECT_EQ(Parse({}).Action, A::OpenWindow);
    TCommandLine l = Parse({"-style", "fusion", "12345.prj", "--platform=xcb"});
    EXPECT_EQ(l.Action, A::OpenWindow);
    EXPECT_EQ(l.Project, "12345.prj");
    EXPECT_EQ(Parse({"--", "-odd-name.prj"}).Project, "-odd-name.prj");
}

TEST(CommandLine, HelpAndVersionAreAnswered)
{
    EXPECT_EQ(Parse({"--help"}).Action, A::ShowHelp);
    EXPECT_EQ(Parse({"a.prj", "--version"}).Action, A::ShowVersion);
}

TEST(CommandLine, UnknownOptionsAndASecondProjectAreRefused)
{
    for (auto args : {std::vector<const char*>{"--bogus"}, {"-x", "a.prj"}, {"a.prj", "b.prj"}}) {
        TCommandLine l = Parse(args);
        EXPECT_EQ(l.Action, A::Refuse) << args.front();
        EXPECT_FALSE(l.Error.empty());
    }
    EXPECT_EQ(Parse({"--bogus"}).Error, "unknown option --bogus");
}

}  // namespace
}  // namespace tracely
