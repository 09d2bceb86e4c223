/*
 * Runs the platform layer against the real operating system: atomic file writes, folder locks,
 * signals, the background writer, locale lookup and link opening. The tests that touch the disk
 * work mostly under m_dataFolder and provoke failures by real means such as a size limit, dangling
 * links, a closed pipe and forked children. The file size limit belongs to the whole process, so
 * the test that lowers it also restores it. Forked children are written to finish by _exit or a
 * kill instead of returning into the test runner.
 */
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/QuitSignals.h"
#include "support/EngineTest.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace Zorvik {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    const std::filesystem::path path = m_dataFolder / "new" / "file";
    // The length is given because the text holds a null byte: 3 + 1 + 5 = 9 bytes, where a plain C
    // string would stop at "old".
    const std::string old("old\0bytes", 9);
    Files::WriteAtomically(path, old);

    // A limit on the size of files stands in for a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit alone drops to 100 bytes. The hard limit stays as it was, since a process
    // without privileges could not raise it again afterwards.
    const rlimit tight{100, limit.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. While it is ignored,
    // the write fails with an error instead, which the code under test can then report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::WriteAtomically(path, std::string(200, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Files::Read(path, 9), old);
    // The one entry is the target itself; a temporary file left by the failed write would make it
    // two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
    EXPECT_THROW(Files::WriteAtomically(path / "under a file", "x"), FileError);
}

TEST_F(PlatformTest, AWriteThroughALinkToAFolderThatIsGoneFailsAndMakesNothing) {
    const std::filesystem::path link = m_dataFolder / "file";
    std::filesystem::create_symlink(m_dataFolder / "drive" / "file", link);
    EXPECT_THROW(Files::WriteAtomically(link, "x"), FileError);
    EXPECT_FALSE(std::filesystem::exists(m_dataFolder / "drive"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(PlatformTest, ReadingTellsAMissingFileFromOneThatCannotBeUsed) {
    Files::WriteAtomically(m_dataFolder / "large", "12345");
    // Nobody writes to this pipe, so a plain blocking open for reading would wait forever instead
    // of throwing.
    mkfifo((m_dataFolder / "pipe").c_str(), 0600);

    EXPECT_EQ(Files::Read(m_dataFolder / "absent", 4), std::nullopt);
    for (const char* name : {"large", "pipe", "."})
        EXPECT_THROW(Files::Read(m_dataFolder / name, 4), FileError) << name;
}

TEST_F(PlatformTest, AKilledRunsTemporaryFolderIsRemovedByTheNextRunAndALivingOnesIsKept) {
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    // The child has to be reaped: until then it is a zombie whose process id still exists, and its
    // folder could pass for that of a living run.
    waitpid(ended, nullptr, 0);
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    const std::filesystem::path left = temporary / fmt::format("dustmeadow-{}-killed", ended);
    const std::filesystem::path living = temporary / fmt::format("dustmeadow-{}-living", getppid());
    // Another test's run may sweep the killed one's folder at any moment too, so nothing is written into it.
    for (const std::filesystem::path& folder : {left, living})
        std::filesystem::create_directories(folder);

    // Making a temporary folder is what sets off the sweep; the new folder itself is not needed
    // and goes at once.
    std::filesystem::remove_all(Files::MakeTemporaryFolder());
    EXPECT_FALSE(exists(left));
    EXPECT_TRUE(exists(living));
    EXPECT_TRUE(exists(m_dataFolder));
    std::filesystem::remove_all(living);
}

TEST_F(PlatformTest, TheDataFolderFollowsTheDesktopsRules) {
    const auto folderWith = [](const char* dataHome) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        return Files::DefaultDataFolder().string();
    };
    EXPECT_EQ(folderWith("/data"), "/data/dustmeadow");
    EXPECT_THAT(folderWith("relative"), testing::EndsWith("/.local/share/dustmeadow"));
    unsetenv("XDG_DATA_HOME");
    // Without HOME the save goes to the user's home all the same, never under the working folder.
    const std::string home = std::string(getpwuid(getuid())->pw_dir) + "/.local/share/dustmeadow";
    // getenv gives null for an unset variable, from which no std::string may be built. The value
    // is copied because the setenv calls below may overwrite it.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const char* without : {"", "relative"}) {
        setenv("HOME", without, 1);
        EXPECT_EQ(Files::DefaultDataFolder().string(), home) << without;
    }
    unsetenv("HOME");
    EXPECT_EQ(Files::DefaultDataFolder().string(), home);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(PlatformTest, TerminationSignalsAskForAQuitEvenWhenRepeated) {
    for (const int signal :
         {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGPWR, SIGALRM, SIGVTALRM, SIGPROF}) {
        const QuitSignals signals;
        EXPECT_FALSE(signals.WasReceived());
        std::raise(signal);
        // The second raise would end the process if the handler were dropped after its first call.
        // raise returns once the handler has run on this thread, so the flag can be checked
        // without waiting.
        std::raise(signal);
        EXPECT_TRUE(signals.WasReceived()) << strsignal(signal);
    }
    // Whoever sends SIGQUIT wants the core dump that it gives, or whatever else it was set to give.
    struct sigaction before {};
    sigaction(SIGQUIT, nullptr, &before);
    const QuitSignals signals;
    struct sigaction quit {};
    sigaction(SIGQUIT, nullptr, &quit);
    EXPECT_EQ(quit.sa_handler, before.sa_handler);
}

TEST_F(PlatformTest, AWriteToAClosedPipeFailsWithoutEndingTheGame) {
    struct sigaction before {};
    sigaction(SIGPIPE, nullptr, &before);
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    close(ends[0]);
    {
        const QuitSignals signals;
        EXPECT_EQ(write(ends[1], "x", 1), -1);
        EXPECT_EQ(errno, EPIPE);
        EXPECT_FALSE(signals.WasReceived());
    }
    close(ends[1]);
    struct sigaction after {};
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(PlatformTest, AFolderInUseIsRefusedUntilItsHolderEndsHoweverItEnds) {
    const std::filesystem::path folder = m_dataFolder / "farm";
    // Probes by taking the lock for a moment: it is released when the lambda returns, so a
    // successful probe leaves the folder free. A refusal for another reason fails the message
    // check.
    const auto isFree = [&] {
        try {
            const FolderLock lock(folder);
            return true;
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("in use by another copy"));
            return false;
        }
    };
    {
        const FolderLock lock(folder);
        // Both attempts come from one process, so a lock owned by the process as a whole, like the
        // classic fcntl record lock, would let the second one through.
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());

    // A holder that is killed outright.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const FolderLock lock(folder);
        raise(SIGSTOP);
        _exit(0);
    }
    int status = 0;
    // WUNTRACED makes waitpid return when the child stops itself, which happens after it has taken
    // the lock, so no sleep is needed.
    ASSERT_EQ(waitpid(holder, &status, WUNTRACED), holder);
    EXPECT_FALSE(isFree());
    kill(holder, SIGKILL);
    waitpid(holder, &status, 0);
    EXPECT_TRUE(isFree());

    // A lock file deleted under its holder lets no second one in: the folder itself is held.
    {
        const FolderLock lock(folder);
        // With the name free again, a newcomer could make a new file there and lock that one,
        // unaware of the holder.
        std::filesystem::remove(folder / FolderLock::kFileName);
        EXPECT_FALSE(isFree());
    }

    // A folder that may only be read, where no lock file can be made, is held all the same.
    std::filesystem::remove(folder / FolderLock::kFileName);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const FolderLock lock(folder);
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

/// Why a lock on a folder is refused, or nothing when it is had.
std::string Refusal(const std::filesystem::path& folder, std::string_view saveName = "product.sav") {
    try {
        // The lock ends with the try block, so the folder is free again by the time the caller
        // sees the empty answer.
        const FolderLock lock(folder, saveName);
        return {};
    } catch (const FileError& error) {
        return error.what();
    }
}

TEST_F(PlatformTest, FoldersThatShareOneSaveThroughLinksAreHeldAsOne) {
    namespace fs = std::filesystem;
    const fs::path meadow = m_dataFolder / "meadow", harbour = m_dataFolder / "harbour", copy = m_dataFolder / "copy";
    Files::WriteAtomically(meadow / "product.sav", "saved");
    fs::create_directories(harbour);
    fs::create_directories(copy);
    // This target is relative and resolves from the harbour folder. The next link points at this
    // one, so copy reaches the meadow's save in two steps.
    fs::create_symlink("../meadow/product.sav", harbour / "product.sav");
    fs::create_symlink(harbour / "product.sav", copy / "product.sav");
    for (const auto& [held, second] :
         {std::pair{meadow, harbour}, {harbour, meadow}, {copy, harbour}, {meadow, copy}}) {
        const FolderLock lock(held, "product.sav");
        EXPECT_THAT(Refusal(second), testing::HasSubstr("in use by another copy")) << held << " " << second;
    }
    EXPECT_EQ(Refusal(copy), "");
}

TEST_F(PlatformTest, ASaveThatIsALinkToNothingIsReportedAndLeftAsItIs) {
    namespace fs = std::filesystem;
    const fs::path folder = m_dataFolder / "farm";
    fs::create_directories(folder);
    // A drive that is not mounted, and a link to itself.
    for (const fs::path& target : {m_dataFolder / "drive" / "product.sav", folder / "product.sav"}) {
        fs::create_symlink(target, folder / "product.sav");
        EXPECT_THAT(Refusal(folder), testing::HasSubstr("which is not there")) << target;
        // read_symlink looks at the link itself, so it works for a missing target and for the link
        // that points at itself.
        EXPECT_EQ(fs::read_symlink(folder / "product.sav"), target);
        fs::remove(folder / "product.sav");
    }
    EXPECT_FALSE(fs::exists(m_dataFolder / "drive"));
}

TEST_F(PlatformTest, ALockFileThatCannotBeOpenedRefusesTheFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = m_dataFolder / "farm";
    const fs::path lockFile = folder / FolderLock::kFileName;
    fs::create_directories(folder);
    // A link is never followed, to a folder that is not there nor anywhere else.
    fs::create_symlink(m_dataFolder / "elsewhere" / "lock", lockFile);
    EXPECT_THAT(Refusal(folder), testing::HasSubstr("Could not lock " + lockFile.string()));
    EXPECT_FALSE(fs::exists(m_dataFolder / "elsewhere"));
    fs::remove(lockFile);

    // Another user's, which this one may not open.
    Files::WriteAtomically(lockFile, "");
    fs::permissions(lockFile, fs::perms::none);
    fs::permissions(m_dataFolder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        constexpr uid_t kNobody = 65534;
        // Root may open files whatever their mode, so as root the child becomes another user
        // first. The group is changed before the user, because after setuid the right to do so is
        // gone. An ordinary user is already shut out by the empty mode.
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        // A failed expectation in the child would be lost to the parent, so the exit code carries
        // the result: 0 for the expected refusal, 1 for another outcome, 2 when the user could not
        // be changed.
        _exit(Refusal(folder, {}).starts_with("Could not lock " + lockFile.string()) ? 0 : 1);
    }
    int status = 0;
    waitpid(other, &status, 0);
    fs::permissions(m_dataFolder, fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(PlatformTest, TheBackgroundWriterKeepsTheLatestOfEachFileAndTellsItsFailures) {
    const auto read = [](const std::filesystem::path& path) { return Files::Read(path, 100).value_or("missing"); };
    {
        FileWriter writer;
        // A waiting text may be replaced before it is written, so timing decides how many of the
        // 101 writes take place; what must hold is that 100 ends up in the file.
        for (int i = 0; i <= 100; ++i)
            writer.Write(m_dataFolder / "a", std::to_string(i));
        writer.Finish();
        EXPECT_EQ(read(m_dataFolder / "a"), "100");
        writer.Write(m_dataFolder / "a" / "b", "under a file");
        writer.Finish();
        // The writes of a that began before the next took their place succeeded; the last write failed.
        const std::vector<std::optional<FileError>> outcomes = writer.TakeOutcomes();
        ASSERT_GE(outcomes.size(), 2u);
        EXPECT_TRUE(std::all_of(outcomes.begin(), outcomes.end() - 1, [](const auto& failure) { return !failure; }));
        ASSERT_TRUE(outcomes.back());
        EXPECT_THAT(outcomes.back()->what(), testing::HasSubstr("/a/b"));
        EXPECT_THAT(writer.TakeOutcomes(), testing::IsEmpty());
        // No Finish follows: the destructor at the end of the scope has to bring this write to
        // disk.
        writer.Write(m_dataFolder / "c", "last");
    }
    EXPECT_EQ(read(m_dataFolder / "c"), "last");
}

TEST_F(PlatformTest, LocalesFindTheirRegionOrElseTheirLanguage) {
    // Switzerland is found by its region, as its decimal mark is a point where Germany has a
    // comma. Austria falls back to German (Germany). The encoding after the point and the modifier
    // after the @ do not hinder the search.
    EXPECT_EQ(Culture::FromLocale("de_CH.UTF-8")->decimalMark, '.');
    EXPECT_EQ(Culture::FromLocale("de_AT@euro")->englishName, "German (Germany)");
    EXPECT_EQ(Culture::FromLocale("fr")->Language(), "French");
    EXPECT_EQ(Culture::FromLocale("C.UTF-8"), nullptr);
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    for (const char* address :
         {"", "https://", "file:///etc/passwd", "--help", "javascript:x", "https://a b", "http://a\n"})
        EXPECT_FALSE(Device::Get().OpenLink(address)) << address;
    EXPECT_TRUE(Device::Get().OpenLink("https://example.org/?a=1&b=2"));
    // A single entry also proves that the refused addresses above were not recorded as opened.
    EXPECT_THAT(Device::Get().openedLinks, testing::ElementsAre("https://example.org/?a=1&b=2"));
}

} // namespace
} // namespace Zorvik
