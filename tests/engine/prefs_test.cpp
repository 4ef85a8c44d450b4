/*
 * Puts the preference store through relaunches, damaged files, full disks and killed processes,
 * using real files. The store is shared by the whole process, so each test first makes a data
 * folder of its own and then opens the store in it. Opening it again stands for a relaunch and
 * also saves what was set but not yet committed. Failed saves are retried by later commits, which
 * the tests call in a loop as a game would once a frame.
 */
#include "engine/io/prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>

#include "engine/io/prefs_database.h"
#include "support/data_folder.h"
#include "support/saves_file.h"

using namespace std::string_literals;

TEST(Prefs, ValuesSurviveARelaunchWithTheirTypes) {
    const DataFolder folder;
    prefs::open();
    prefs::setInt("gone", 1);
    // Committed first, so that deleteAll has to remove a value already on the disk and not just a
    // pending one.
    prefs::commit();
    prefs::deleteAll();
    prefs::setInt("int", -7);
    prefs::setFloat("float", 2);
    // The quote and the dashes would break a key pasted into SQL. The suffix `s` keeps the zero
    // byte, so the value must be stored by its length.
    prefs::setString("text'; --", "12\0é"s);
    prefs::setString("empty", "");
    prefs::open();

    EXPECT_EQ(prefs::getInt("int"), -7);
    EXPECT_EQ(prefs::getFloat("float"), 2);
    EXPECT_EQ(prefs::getString("text'; --"), "12\0é"s);
    // A stored empty string is a value and not a missing one, so the fallback isn't used.
    EXPECT_EQ(prefs::getString("empty", "fallback"), "");
    // A value of another type isn't converted: the fallback comes back, though 2.0 would fit an
    // int.
    EXPECT_EQ(prefs::getInt("float", 5), 5);
    EXPECT_EQ(prefs::getString("int", "fallback"), "fallback");
    EXPECT_FALSE(prefs::hasKey("gone"));
    EXPECT_FALSE(prefs::wasDamaged());
}

TEST(Prefs, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const DataFolder folder;
    prefs::open();
    // Enough keys to fill many pages, so that damage in the middle of the file hits some of them.
    for (int i = 0; i < 2000; ++i) prefs::setInt("key" + std::to_string(i), i);
    prefs::close();
    const std::string whole = *files::read(folder / "prefs.db");
    // No database at all, one cut in half, and one with 5000 bytes overwritten behind an intact
    // beginning. The rounds share a folder, so the names count up and no earlier file set aside is
    // replaced.
    const std::pair<const char*, std::string> cases[] = {
        {"prefs.db.damaged", "not a database"},
        {"prefs.db.damaged2", whole.substr(0, whole.size() / 2)},
        {"prefs.db.damaged3", std::string(whole).replace(whole.size() / 2, 5000, 5000, 'x')},
    };
    for (const auto& [aside, bytes] : cases) {
        files::write(folder / "prefs.db", bytes);
        prefs::open();
        EXPECT_TRUE(prefs::wasDamaged()) << aside;
        EXPECT_FALSE(prefs::hasKey("key1"));
        EXPECT_TRUE(files::read(folder / aside) == bytes) << aside;
        prefs::setInt("fresh", 1);
        prefs::open();
        EXPECT_EQ(prefs::getInt("fresh"), 1);
        prefs::close();
    }
}

TEST(Prefs, WritesThatMetAFullDiskAreTriedAgain) {
    const DataFolder folder;
    prefs::open();
    // A write beyond the size limit raises this signal, which would end the process. Ignored, it
    // leaves the write to fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    ::getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered. With the hard one untouched, the process may raise it again.
    const rlimit full{100'000, roomy.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    prefs::setString("large", std::string(300'000, 'x'));
    prefs::commit();
    ::setrlimit(RLIMIT_FSIZE, &roomy);
    // Shows that the large value really didn't get through.
    ASSERT_LE(std::filesystem::file_size(folder / "prefs.db-wal"), 100'000u);

    // Nothing new is set here, so the log can only grow because the failed write was kept and is
    // tried again.
    for (int frame = 0; frame < 120; ++frame) prefs::commit();
    EXPECT_GT(std::filesystem::file_size(folder / "prefs.db-wal"), 300'000u);
    prefs::open();
    EXPECT_EQ(prefs::getString("large").size(), 300'000u);
}

namespace {

// Runs in a child process until that is killed. `bought` and `paid` are set in one commit with a
// large value between them, so a save cut short would show as two different counts.
[[noreturn]] void buyForEver(int started) {
    prefs::open();
    for (bool isFirst = true;; isFirst = false) {
        const int count = prefs::getInt("bought") + 1;
        prefs::setInt("bought", count);
        prefs::setString("filler", std::string(20'000, static_cast<char>('a' + count % 26)));  // spans pages
        prefs::setInt("paid", count);
        prefs::commit();
        // Tells the parent that one purchase is committed: its read ends when the last writing end
        // of the pipe is closed.
        if (isFirst) ::close(started);
    }
}

}  // namespace

TEST(Prefs, AKilledProcessNeverLeavesHalfAPair) {
    const DataFolder folder;
    // A fixed seed gives the same delays on each run. They are below 10 milliseconds, so the kill
    // lands at varying points of the child's saves.
    std::mt19937 random(1);
    int boughtBefore = 0;
    for (int round = 0; round < 40; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // Never returns, so the child doesn't go on with the test.
        if (writer == 0) buyForEver(started[1]);
        ::close(started[1]);
        char none = 0;
        // Returns 0 at the end of the pipe, which comes only because the parent has closed its own
        // writing end too.
        EXPECT_EQ(::read(started[0], &none, 1), 0);
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(random() % 10'000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        prefs::open();
        ASSERT_FALSE(prefs::wasDamaged());
        ASSERT_EQ(prefs::getInt("paid"), prefs::getInt("bought"));
        // The child committed at least once before it was killed, so a count that didn't grow
        // would mean a lost commit.
        ASSERT_GT(prefs::getInt("bought"), boughtBefore);
        boughtBefore = prefs::getInt("bought");
        // Closed before the next fork, since an open SQLite connection must not be carried into a
        // child process.
        prefs::close();
    }
}

namespace {

// A way for the saves to keep failing, and the way back.
struct Breakage {
    const char* name;
    prefs::SaveTrouble trouble;
    std::function<bool(const files::Path&)> apply;  // false where this machine can't do it
    std::function<void(const files::Path&)> mend;
    bool onASmallDisk = false;
};

bool setImmutable(const files::Path& file, bool immutable) {
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    int flags = 0;
    // Also false if the file couldn't be opened. The flags are read first to keep the others as
    // they are, and are not written if reading failed.
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

// A disk of its own for this process, where it may mount one: as root, or as the root of a namespace of its own.
bool mountSmallDisk(const files::Path& folder) {
    // Read before entering a new user namespace, where the process has no mapped ids until the
    // maps below are written.
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // Linux lets an unprivileged process write its group map only after this. Each map line
        // makes the one outside id 0 inside.
        files::write("/proc/self/setgroups", "deny");
        files::write("/proc/self/uid_map", fmt::format("0 {} 1", user));
        files::write("/proc/self/gid_map", fmt::format("0 {} 1", group));
    }
    std::filesystem::create_directories(folder);
    // Makes all mounts private first, so that the new one doesn't spread outside this namespace.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m,mode=700") == 0;
}

// Ends only when a write fails, so call it just for a disk with a small limit. The file stays and
// keeps the room taken until it is removed.
void fillTheDisk(const files::Path& folder) {
    std::ofstream filler(folder / "filler");
    const std::string block(64 * 1024, 'f');
    while (filler.write(block.data(), block.size())) continue;
}

}  // namespace

TEST(Prefs, SavesThatKeepFailingAreToldOnceWithTheirCauseAndLeaveWhatWasSaved) {
    // `mend` also runs after an `apply` that returned false, so it must cope with a breakage that
    // never took hold.
    const Breakage breakages[] = {
        {"a table of a later version", prefs::SaveTrouble::OtherVersion,
         [](const files::Path& file) {
             addALaterVersionsColumn(file);
             return true;
         },
         dropTheLaterVersionsColumn},
        {"an immutable file", prefs::SaveTrouble::NotWritable,
         [](const files::Path& file) {
             // The store is closed while the flag is set, so that it meets the immutable file on
             // opening.
             prefs::close();
             const bool done = setImmutable(file, true);
             prefs::open();
             return done;
         },
         [](const files::Path& file) { setImmutable(file, false); }},
        {"a full disk", prefs::SaveTrouble::DiskFull,
         [](const files::Path& file) {
             fillTheDisk(file.parent_path());
             return true;
         },
         [](const files::Path& file) { files::remove(file.parent_path() / "filler"); }, true},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.name);
        const DataFolder scratch;
        if (breakage.onASmallDisk) {
            if (!mountSmallDisk(scratch / "disk")) {
                std::cout << "Not tried here: " << breakage.name << "\n";
                continue;
            }
            files::openDataFolder(scratch / "disk");
        }
        const files::Path file = files::dataFolder() / "prefs.db";
        std::vector<prefs::SaveTrouble> told;
        prefs::onSavesFailing([&](prefs::SaveTrouble trouble) { told.push_back(trouble); });
        prefs::open();
        prefs::setInt("gems", 40);
        // The last save before the breakage. This 40 must still be in the file while later saves
        // fail.
        prefs::commit();
        if (!breakage.apply(file)) {
            breakage.mend(file);
            std::cout << "Not tried here: " << breakage.name << "\n";
            continue;
        }
        // Changes both values on each frame, so every commit has something to write. The last
        // `gems` is from + frames - 1.
        const auto play = [](int frames, int from) {
            for (int frame = 0; frame < frames; ++frame) {
                prefs::setInt("gems", from + frame);
                prefs::setString("filler", std::string(2000, char('a' + frame % 26)));
                prefs::commit();
            }
        };

        play(100, 100);
        // A hundred failing frames aren't reported yet. After 200 more there must be exactly one
        // report, and further failures add none.
        EXPECT_TRUE(told.empty()) << "told at the first failures";
        play(200, 200);
        EXPECT_EQ(told, std::vector{breakage.trouble});
        EXPECT_EQ(prefs::saveTrouble(), breakage.trouble);
        // Read from the file through a database of its own, since the store itself could answer
        // with the newer value it failed to save.
        EXPECT_EQ(std::get<int>(prefs::Database(file).readAll().at("gems")), 40);

        breakage.mend(file);
        play(100, 1000);
        EXPECT_EQ(prefs::saveTrouble(), prefs::SaveTrouble::None);
        // 1000 + 99: the saves work again without a relaunch. The recovery clears the trouble but
        // isn't reported, so `told` stays at one.
        EXPECT_EQ(std::get<int>(prefs::Database(file).readAll().at("gems")), 1099);
        EXPECT_EQ(told.size(), 1u);

        if (breakage.apply(file)) play(300, 2000);
        EXPECT_EQ(told.size(), 2u) << "a failure after saves worked again is told again";
        breakage.mend(file);
        prefs::close();
        prefs::onSavesFailing({});
        // Detaching takes the mount out of the folder tree at once, even if something on it is
        // still in use.
        if (breakage.onASmallDisk) ::umount2(files::dataFolder().c_str(), MNT_DETACH);
    }
}
