#include "engine/io/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/data_folder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, TheDataFolderIsPrivateAndRefusesASecondLaunch) {
    const DataFolder scratch;
    fs::create_directory(scratch / "taken");
    const int otherLaunch = ::open((scratch / "taken").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(otherLaunch, LOCK_EX), 0);
    EXPECT_THROW(files::openDataFolder(scratch / "taken"), std::runtime_error);

    ::close(otherLaunch);
    files::openDataFolder(scratch / "taken");
    EXPECT_EQ(fs::status(files::dataFolder()).permissions(), fs::perms::owner_all);
    const int laterLaunch = ::open(files::dataFolder().c_str(), O_RDONLY);
    EXPECT_NE(::flock(laterLaunch, LOCK_EX | LOCK_NB), 0);
}

TEST(Files, AFailedWriteLeavesTheFileAsItWas) {
    const DataFolder folder;
    ASSERT_TRUE(files::write(folder / "new/file", "a\0b"s));
    fs::create_symlink("/dev/full", folder / "new/file.part");

    EXPECT_FALSE(files::write(folder / "new/file", "other"));
    EXPECT_EQ(files::read(folder / "new/file"), "a\0b"s);
    EXPECT_FALSE(files::exists(folder / "new/file.part"));
    EXPECT_FALSE(files::read(folder / "new"));
}

TEST(Files, OnlyPlainNamesPass) {
    for (const char* name : {"song.mp3", "a..b", "Bài hát 1"}) EXPECT_TRUE(files::isPlainName(name)) << name;
    for (const auto& name : {""s, "."s, ".."s, "../a"s, "/a"s, "a\\b"s, "a\0b"s, std::string(300, 'a')}) {
        EXPECT_FALSE(files::isPlainName(name)) << name;
    }
}
