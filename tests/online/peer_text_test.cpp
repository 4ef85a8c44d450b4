// What the backend sends, as the log shows it: each text on its own line, without its control characters.
#include "online/online_stage.h"
#include "online/parse_client.h"

using PeerText = ScriptedStage;

TEST_F(PeerText, AFailedAnswerIsLoggedEscapedAndCutToTwoHundredCharacters) {
    signIn();
    const std::string page = "\x1b]0;owned\x07\r\n" + std::string(300, 'x');  // 12 characters, then the x's
    // The cut counts characters as they were sent, before escaping: 12 + 188 = 200, although the
    // escapes make the logged text 208 long.
    const std::string shown = "\\x1b]0;owned\\x07\\r\\n" + std::string(188, 'x');
    const std::pair<const char*, void (*)()> calls[] = {
        {"getSongListV3", ParseClient::getSongListFromServer},
        {"updateChallengeRecordAndGetLeaderboard", [] { ParseClient::updateChallengeRecord(4, 500, 0, 0, 60); }},
    };
    for (const auto& [function, call] : calls) {
        peer.serve(std::string("/functions/") + function, {page, 500});
        call();
        settle();
        EXPECT_TRUE(logged(shown)) << function;
    }
    // One more x in a row would mean that the cut came too late.
    EXPECT_FALSE(logged(std::string(189, 'x')));
    EXPECT_FALSE(logged("\x1b") || logged("\x07"));
}

TEST_F(PeerText, TheTextsOfAUserRecordAreLoggedEscaped) {
    signIn();
    // In a raw string the escapes reach the JSON reader untouched, which turns them into the real
    // control characters. The line break must not let "xp = 9" pass for a log line of its own.
    answer("updateUserData", R"({"user":{"objectId":"me","dName":"\u001b[2JMe\u202e\nxp = 9","cc":"\u009b1m"}})");
    GemHelper::update(5);
    settle();
    EXPECT_TRUE(logged("name = \\x1b[2JMe\\u202e\\nxp = 9"));
    EXPECT_TRUE(logged("country = \\u009b1m"));
    EXPECT_FALSE(logged("\x1b") || logged("\u202e") || logged("\u009b"));
}
