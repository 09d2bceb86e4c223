#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zorvik {
namespace {

using testing::HasSubstr;
using testing::Not;

// The game's own run, with no sink: the terminal hears of warnings and errors only, the file of all but debug lines.
TEST(Log, InformationGoesToTheFileAndOnlyWarningsAndErrorsToTheTerminal) {
    const std::filesystem::path folder = Files::MakeTemporaryFolder();
    ASSERT_TRUE(Log::SetFile(folder / "run.log"));
    testing::internal::CaptureStderr();
    Log::Debug("for the code's reader");
    Log::Info("no sound device");
    Log::Warning("a module is loaded");
    Log::Error("a save is damaged");
    const std::string terminal = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(Log::SetFile({}));
    const std::string file = Files::Read(folder / "run.log", 4096).value_or("");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(terminal, "warning: a module is loaded\nerror: a save is damaged\n");
    EXPECT_EQ(file, "no sound device\nwarning: a module is loaded\nerror: a save is damaged\n");
    EXPECT_THAT(file, Not(HasSubstr("code's reader")));
    EXPECT_FALSE(Log::SetFile(folder / "missing" / "run.log"));
}

} // namespace
} // namespace Zorvik
