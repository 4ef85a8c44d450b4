/*
 * Checks, on the real file system, how a data folder is claimed and created and how files are
 * read, replaced and named. Opening a data folder both locks it and sets what files::dataFolder()
 * returns, so its effect outlasts the call. Most failures are provoked with special files, such as
 * a pipe or device links, rather than with mocks.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/data_folder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, TheDataFolderRefusesASecondLaunch) {
    const DataFolder scratch;
    fs::create_directory(scratch / "taken");
    // A flock lock belongs to the open file description, so a second open in this same process
    // conflicts just as another process would.
    const int otherLaunch = ::open((scratch / "taken").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(otherLaunch, LOCK_EX), 0);
    EXPECT_THROW(files::openDataFolder(scratch / "taken"), std::runtime_error);

    ::close(otherLaunch);
    // Closing the only descriptor released the lock, so the same folder can now be claimed.
    files::openDataFolder(scratch / "taken");
    const int laterLaunch = ::open(files::dataFolder().c_str(), O_RDONLY);
    // Without LOCK_NB this call would wait for the held lock and hang the test.
    EXPECT_NE(::flock(laterLaunch, LOCK_EX | LOCK_NB), 0);
}

TEST(Files, OnlyTheFoldersThatTheGameMakesArePrivate) {
    const DataFolder scratch;
    const auto modeOf = [](const fs::path& folder) { return fs::status(folder).permissions(); };
    const fs::perms sharedWithItsGroup = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                         fs::perms::others_exec | fs::perms::set_gid;
    // Beneath a folder of mode 2775 a new folder takes the group too, which is then shut out of it.
    const auto isPrivate = [&](const fs::path& folder) {
        return (modeOf(folder) & ~fs::perms::set_gid) == fs::perms::owner_all;
    };
    // The mask is process-wide, so it is put back once the modes are checked.
    const ::mode_t mask = ::umask(0);  // a mask that would leave what the game makes open to all
    fs::create_directory(scratch / "shared");
    fs::permissions(scratch / "shared", sharedWithItsGroup);
    std::ofstream(scratch / "file");

    files::openDataFolder(scratch / "shared");
    EXPECT_EQ(modeOf(scratch / "shared"), sharedWithItsGroup);
    // Two levels are missing here, and both must come out private, not just the last. The trailing
    // slash adds an empty final component.
    files::openDataFolder(scratch / "shared/new/deeper/");
    EXPECT_EQ(files::dataFolder(), scratch / "shared/new/deeper/");
    EXPECT_TRUE(isPrivate(scratch / "shared/new"));
    EXPECT_TRUE(isPrivate(scratch / "shared/new/deeper"));
    EXPECT_EQ(modeOf(scratch / "shared"), sharedWithItsGroup);
    ::umask(mask);

    // Joining an absolute path replaces the left side, so the last case is /tmp itself.
    for (const char* unfit : {"file", "file/below", "/tmp"}) {
        EXPECT_THROW(files::openDataFolder(scratch / unfit), std::runtime_error) << unfit;
    }
}

TEST(Files, ASmallFileIsReadOnlyWhenItIsRegularAndSmall) {
    const TempFolder folder;
    ASSERT_TRUE(files::write(folder / "small", "a\0b"s));
    ASSERT_TRUE(files::write(folder / "large", std::string(1001, 'x')));
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so the type must be
    // checked before any reading.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zeros");
    EXPECT_EQ(files::readSmallFile(folder / "small", 1000), "a\0b"s);
    // The limit is inclusive: 1001 bytes pass at 1001 and are refused at 1000.
    EXPECT_EQ(files::readSmallFile(folder / "large", 1001).size(), 1001u);

    const std::pair<const char*, const char*> refused[] = {
        {"missing", "no such file"},     {"large", "larger than 1000 bytes"}, {"pipe", "not a regular file"},
        {"zeros", "not a regular file"}, {"/dev/zero", "not a regular file"}, {".", "not a regular file"},
    };
    for (const auto& [name, cause] : refused) {
        try {
            files::readSmallFile(folder / name, 1000);
            ADD_FAILURE() << name << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), cause) << name;
        }
    }
}

TEST(Files, AFailedWriteLeavesTheFileAsItWas) {
    const DataFolder folder;
    ASSERT_TRUE(files::write(folder / "new/file", "a\0b"s));
    // Writing goes through a ".part" file beside the target. Linking that name to /dev/full makes
    // the write fail for lack of space before the target is touched.
    fs::create_symlink("/dev/full", folder / "new/file.part");

    EXPECT_FALSE(files::write(folder / "new/file", "other"));
    EXPECT_EQ(files::read(folder / "new/file"), "a\0b"s);
    // The failed write also removes the link.
    EXPECT_FALSE(files::exists(folder / "new/file.part"));
    EXPECT_FALSE(files::read(folder / "new"));
}

TEST(Files, OnlyPlainNamesPass) {
    for (const char* name : {"song.mp3", "a..b", "Bài hát 1"}) EXPECT_TRUE(files::isPlainName(name)) << name;
    // The s suffix keeps the zero byte, which a const char* would cut to "a". 300 bytes exceed the
    // usual 255-byte limit on a file name.
    for (const auto& name : {""s, "."s, ".."s, "../a"s, "/a"s, "a\\b"s, "a\0b"s, std::string(300, 'a')}) {
        EXPECT_FALSE(files::isPlainName(name)) << name;
    }
}
