/*
 * Checks reading and writing of records, rounding into integers, and refusal of bad input. Sample
 * lists its members once in fields(), and json::read and json::write both work from that list.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

namespace {

enum class Side { Left, Right };

// The unnamed parameter only selects the overload for this enum.
json::Names<Side> jsonNames(Side) {
    return {{Side::Left, "Left"}, {Side::Right, "Right"}};
}

struct Sample {
    std::optional<std::string> name;
    int count = 7;
    std::int64_t total = 0;
    float share = 0.1f;
    bool flag = false;
    Side side = Side::Left;
    std::vector<Sample> children;

    // The order of these calls is the order of the written keys.
    void fields(auto& field) {
        field("name", name);
        field("count", count);
        field("total", total);
        field("share", share);
        field("flag", flag);
        field("side", side);
        field("children", children);
    }
};

}  // namespace

TEST(Json, RecordsAreWrittenInOrderAndReadByName) {
    // The unknown key is skipped and the null count keeps its default 7. The total is 2^53 + 1,
    // which a double can't hold, so it must stay an integer throughout.
    const auto sample = json::read<Sample>(
        R"({"side":"Right","other":[{}],"count":null,"total":9007199254740993,"children":[{"name":"é\""}]})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(json::write(*sample),
              R"({"name":null,"count":7,"total":9007199254740993,"share":0.1,"flag":false,"side":"Right","children":)"
              R"([{"name":"é\"","count":7,"total":0,"share":0.1,"flag":false,"side":"Left","children":[]}]})");
}

TEST(Json, RealNumbersRoundToEven) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2; a quoted number is accepted
    // too.
    EXPECT_EQ(json::read<std::vector<int>>(R"([0.5, 1.5, 2.5, -2.5, 2.6, 1e3, "12"])"),
              (std::vector{0, 2, 2, -2, 3, 1000, 12}));
}

TEST(Json, BadInputGivesNothing) {
    const std::string cases[] = {
        "",
        "null",
        "[]",
        "<html>",
        R"({"count":1} x)",
        R"({"count":"many"})",
        R"({"count":3000000000})",
        R"({"total":1e300})",
        R"({"side":"Up"})",
        R"({"children":[3]})",
        "{\"name\":\"\xFF\"}",
        R"({"other":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    // One bad value, even in a nested record, rejects the whole text. The last case nests 200,000
    // deep under an unknown key, enough to threaten a recursive parser's stack.
    for (const auto& text : cases) EXPECT_FALSE(json::read<Sample>(text)) << text.substr(0, 40);
    // Writing replaces a bad byte, where reading refuses it.
    EXPECT_EQ(json::Value("a\xFF").dump(), "\"a\uFFFD\"");
    EXPECT_TRUE(json::Value(3)["a"]["b"].isNull());
}
