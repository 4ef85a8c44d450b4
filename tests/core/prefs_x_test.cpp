/*
 * Pins the exact stored text of arrays and 64-bit numbers, and what reading gives back for entries
 * that are damaged or absent. An array is kept in one string entry, a long in two int entries.
 */
#include "core/prefs_x.h"

#include "engine/io/prefs.h"
#include "support/stage.h"

namespace {

using Encodings = Stage;
using Texts = std::vector<std::string>;

TEST_F(Encodings, KeepTheirStoredForms) {
    const Texts texts{"ab", "", "xyz"};
    PrefsX::setStringArray("texts", texts);
    EXPECT_EQ(prefs::getString("texts"), "AwIAAw==|abxyz");
    // A text of 256 units makes the whole call fail, and the array stored before stays as it was.
    EXPECT_FALSE(PrefsX::setStringArray("texts", {"a", std::string(256, 'x')}));
    EXPECT_EQ(PrefsX::getStringArray("texts"), texts);

    const Texts wide{"é|", "🎵"};  // lengths count UTF-16 units
    PrefsX::setStringArray("wide", wide);
    EXPECT_EQ(prefs::getString("wide"), "AwIC|é|🎵");
    EXPECT_EQ(PrefsX::getStringArray("wide"), wide);

    PrefsX::setIntArray("numbers", {1, 256, -2});
    EXPECT_EQ(prefs::getString("numbers"), "AQEAAAAAAQAA/v///w==");
    EXPECT_EQ(PrefsX::getIntArray("numbers"), (std::vector{1, 256, -2}));

    PrefsX::setLong("long", 1LL << 32);
    // The default of 7 tells a stored 0 from a missing half.
    EXPECT_EQ(prefs::getInt("long_lowBits", 7), 0);
    EXPECT_EQ(prefs::getInt("long_highBits"), 1);
    prefs::setInt("half_lowBits", -1);
    // The low half counts as unsigned and a missing high half as 0, so a low half of -1 reads as
    // 4294967295.
    EXPECT_EQ(PrefsX::getLong("half"), 4294967295);
    EXPECT_EQ(PrefsX::getLong("missing", -5), -5);
}

TEST_F(Encodings, ReadACorruptArrayAsEmptyAndSaySo) {
    for (const std::string entry : {"", "|ab", "no bar", "#?!*|ab", "AwIAAw==|abx", "AQ==|", "AQEA", "AwEAAAA="}) {
        const std::string key = "(" + entry + ")";
        prefs::setString(key, entry);
        EXPECT_TRUE(PrefsX::getStringArray(key).empty()) << entry;
        EXPECT_TRUE(logged(key)) << entry;
        EXPECT_TRUE(PrefsX::getIntArray(key).empty()) << entry;
    }
    // A key that was never set is no damage: it reads as empty too, but without a log line.
    EXPECT_TRUE(PrefsX::getStringArray("missing").empty());
    EXPECT_FALSE(logged("missing"));
}

}  // namespace
