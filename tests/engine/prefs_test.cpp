#include "engine/io/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "support/data_folder.h"

using namespace std::string_literals;

TEST(Prefs, ValuesSurviveARelaunchWithTheirTypes) {
    const DataFolder folder;
    prefs::open();
    prefs::setInt("gone", 1);
    prefs::commit();
    prefs::deleteAll();
    prefs::setInt("int", -7);
    prefs::setFloat("float", 2);
    prefs::setString("text'; --", "12\0é"s);
    prefs::setString("empty", "");
    prefs::open();

    EXPECT_EQ(prefs::getInt("int"), -7);
    EXPECT_EQ(prefs::getFloat("float"), 2);
    EXPECT_EQ(prefs::getString("text'; --"), "12\0é"s);
    EXPECT_EQ(prefs::getString("empty", "fallback"), "");
    EXPECT_EQ(prefs::getInt("float", 5), 5);
    EXPECT_EQ(prefs::getString("int", "fallback"), "fallback");
    EXPECT_FALSE(prefs::hasKey("gone"));
    EXPECT_FALSE(prefs::wasDamaged());
}

TEST(Prefs, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const DataFolder folder;
    prefs::open();
    for (int i = 0; i < 2000; ++i) prefs::setInt("key" + std::to_string(i), i);
    prefs::close();
    const std::string whole = *files::read(folder / "prefs.db");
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
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    ::getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{100'000, roomy.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    prefs::setString("large", std::string(300'000, 'x'));
    prefs::commit();
    ::setrlimit(RLIMIT_FSIZE, &roomy);
    ASSERT_LE(std::filesystem::file_size(folder / "prefs.db-wal"), 100'000u);

    for (int frame = 0; frame < 120; ++frame) prefs::commit();
    EXPECT_GT(std::filesystem::file_size(folder / "prefs.db-wal"), 300'000u);
    prefs::open();
    EXPECT_EQ(prefs::getString("large").size(), 300'000u);
}

namespace {

[[noreturn]] void buyForEver(int started) {
    prefs::open();
    for (bool isFirst = true;; isFirst = false) {
        const int count = prefs::getInt("bought") + 1;
        prefs::setInt("bought", count);
        prefs::setString("filler", std::string(20'000, static_cast<char>('a' + count % 26)));  // spans pages
        prefs::setInt("paid", count);
        prefs::commit();
        if (isFirst) ::close(started);
    }
}

}  // namespace

TEST(Prefs, AKilledProcessNeverLeavesHalfAPair) {
    const DataFolder folder;
    std::mt19937 random(1);
    int boughtBefore = 0;
    for (int round = 0; round < 40; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) buyForEver(started[1]);
        ::close(started[1]);
        char none = 0;
        EXPECT_EQ(::read(started[0], &none, 1), 0);
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(random() % 10'000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        prefs::open();
        ASSERT_FALSE(prefs::wasDamaged());
        ASSERT_EQ(prefs::getInt("paid"), prefs::getInt("bought"));
        ASSERT_GT(prefs::getInt("bought"), boughtBefore);
        boughtBefore = prefs::getInt("bought");
        prefs::close();
    }
}
