/*
 * Makes damaged copies of a text or a JSON document by random draws. Plain text is damaged byte by
 * byte; JSON is parsed, damaged as a tree of values, written out again and at times damaged once
 * more as text. To damage a tree, a place is drawn in a walk over its nodes and the document is
 * rebuilt with that node replaced. The draws come one after another from a single generator, so
 * adding, dropping or moving one changes the copy that a seed gives.
 */
#include "support/mutator.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr int DEFAULT_COUNT = 300;

// Replace a number of the text, which JSON values cannot carry.
constexpr std::array SPELLED_NUMBERS{
    "NaN", "1e999", "-1e999", "-0", "1e-400", "99999999999999999999999", "-9223372036854775809", "0.5", "2.5", "1.0"};

// Must visit the same nodes as nodeAt and replacedAt, since places are drawn below this count. A
// value without children counts as 1, so there is at least one place to draw.
std::size_t nodeCount(const json::Value& value) {
    std::size_t count = 1;
    for (const json::Value& item : value.items()) count += nodeCount(item);
    for (const auto& [key, member] : value.members()) count += nodeCount(member);
    return count;
}

// The node at that place of a walk from the root, children after their parent.
const json::Value* nodeAt(const json::Value& value, std::size_t& place) {
    // The recursion shares one counter by reference. In [1,[2,3]] place 0 is the root, 1 is the
    // number 1, 2 is the inner array, and 3 and 4 are its items.
    if (place-- == 0) return &value;
    for (const json::Value& item : value.items()) {
        if (const json::Value* found = nodeAt(item, place)) return found;
    }
    for (const auto& [key, member] : value.members()) {
        if (const json::Value* found = nodeAt(member, place)) return found;
    }
    return nullptr;
}

// The value with the node at that place of the same walk replaced.
template <class Replace>
json::Value replacedAt(const json::Value& value, std::size_t& place, const Replace& replace) {
    // Decrementing an unsigned 0 wraps it to the largest value, too far for the rest of the walk
    // to count down again.
    if (place-- == 0) return replace(value);  // the count runs out, so nothing after is replaced
    if (value.isArray()) {
        json::Array items;
        for (const json::Value& item : value.items()) items.push_back(replacedAt(item, place, replace));
        return items;
    }
    if (value.isObject()) {
        json::Object members;
        for (const auto& [key, member] : value.members()) members.emplace_back(key, replacedAt(member, place, replace));
        return members;
    }
    return value;
}

}  // namespace

int Mutator::count() {
    const char* wanted = std::getenv("ZUMBREL_MUTATIONS");
    // atoi gives 0 for text that is no number, so such a setting falls back to the default, as do
    // zero and a negative one.
    const int count = wanted ? std::atoi(wanted) : 0;
    return count > 0 ? count : DEFAULT_COUNT;
}

std::string Mutator::bytes(std::string_view original) {
    std::string damaged(original);
    for (std::size_t damages = 1 + below(3); damages > 0; --damages) damageBytes(damaged);
    return damaged;
}

void Mutator::damageBytes(std::string& bytes) {
    // May equal the size, one past the last byte, which resize, insert, erase, substr and replace
    // still accept; anything larger would make most of them throw.
    const std::size_t at = below(bytes.size() + 1);
    const std::size_t length = 1 + below(chance(0.8) ? 16 : 4096);
    switch (below(6)) {
        case 0:
            for (std::size_t flips = 1 + below(8); flips > 0 && !bytes.empty(); --flips) {
                // Flips one bit: a draw of 3 gives the mask 8 and turns 'A' (0x41) into 'I'
                // (0x49). The same bit can be drawn twice and so be restored.
                bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
            }
            break;
        case 1: bytes.resize(at); break;
        case 2: {
            // Garbage text is kept whole even if longer than `length`. Random bytes then fill up
            // to `length`, with a one in ten chance of stopping before each, so the insertion can
            // also stay empty.
            std::string inserted = chance(0.5) ? garbageText() : std::string();
            while (inserted.size() < length && chance(0.9)) inserted += static_cast<char>(random_());
            bytes.insert(at, inserted);
            break;
        }
        case 3: bytes.erase(at, length); break;
        case 4: bytes.insert(below(bytes.size() + 1), bytes.substr(at, length)); break;
        // Overwrites without changing the size, which is why the count is cut to what remains: at
        // 8 of 10 bytes with a length of 16, two bytes are written.
        default: bytes.replace(at, length, std::min(length, bytes.size() - at), chance(0.5) ? '\0' : '\xff'); break;
    }
}

std::string Mutator::json(std::string_view original) {
    const auto parsed = json::parse(original);
    // Text that does not parse has no tree to damage, so it is damaged as bytes.
    if (!parsed) return bytes(original);
    std::string text = value(*parsed).dump();
    if (chance(0.15)) {
        // Starting at 8 in {"a":12,"b":3.5} finds the 3, and the whole 3.5 is replaced. Starting
        // inside a number replaces only its tail, and digits within a key or a text count too.
        const std::size_t digit = text.find_first_of("0123456789", below(text.size()));
        if (digit != std::string::npos) {
            const std::size_t end = text.find_first_not_of("0123456789.eE+-", digit);
            text.replace(digit, (end == std::string::npos ? text.size() : end) - digit,
                         SPELLED_NUMBERS[below(SPELLED_NUMBERS.size())]);
        }
    }
    if (chance(0.1)) damageBytes(text);
    return text;
}

json::Value Mutator::value(const json::Value& original) {
    json::Value damaged = original;
    for (std::size_t damages = 1 + below(3); damages > 0; --damages) {
        // Counted anew for each damage, since the one before may have added or removed nodes; a
        // place past the end would replace nothing.
        std::size_t place = below(nodeCount(damaged));
        const json::Value root = damaged;
        damaged = replacedAt(root, place, [&](const json::Value& node) { return damagedNode(node, root); });
    }
    return damaged;
}

json::Value Mutator::damagedNode(const json::Value& node, const json::Value& root) {
    // The other four in ten, like empty containers and plain values, fall through to the end,
    // where the node is replaced as a whole.
    if (node.isObject() && !node.members().empty() && chance(0.6)) {
        json::Object members = node.members();
        const std::size_t at = below(members.size());
        switch (below(4)) {
            case 0: members.erase(members.begin() + static_cast<std::ptrdiff_t>(at)); break;
            case 1:
                // Half the time the added member reuses an existing key, so that the object holds
                // it twice.
                members.emplace_back(chance(0.5) ? members[at].first : garbageText(), someValue(members[at].second));
                break;
            case 2: std::swap(members[at].second, members[below(members.size())].second); break;
            default: members[at].second = someValue(members[at].second); break;
        }
        return members;
    }
    if (node.isArray() && !node.items().empty() && chance(0.6)) {
        json::Array items = node.items();
        const std::size_t at = below(items.size());
        switch (below(4)) {
            case 0: items.erase(items.begin() + static_cast<std::ptrdiff_t>(at)); break;
            // The copy goes in before an existing item, so it never lands last.
            case 1: items.insert(items.begin() + static_cast<std::ptrdiff_t>(below(items.size())), items[at]); break;
            case 2: std::swap(items[at], items[below(items.size())]); break;
            default: items[at] = someValue(items[at]); break;
        }
        return items;
    }
    if (chance(0.2)) {
        std::size_t place = below(nodeCount(root));
        // The place is below the node count of this very root, so nodeAt finds a node. It may be
        // the root itself, which nests the document in its own copy.
        return *nodeAt(root, place);  // a value from elsewhere in the same document
    }
    return someValue(node);
}

json::Value Mutator::someValue(const json::Value& like) {
    // Integers have two of the nine cases, so they come up twice as often as each other kind.
    switch (below(9)) {
        case 0: return nullptr;
        case 1: return chance(0.5);
        case 2:
        case 3: return extremeInteger();
        case 4: return extremeReal();
        case 5: return garbageText();
        // Where `like` has no text to give, only the garbage remains.
        case 6: return like.toString().value_or("") + garbageText();
        case 7: return json::Array{like};
        default: return chance(0.5) ? json::Value(json::Object{}) : json::Value(json::Array{});
    }
}

std::int64_t Mutator::extremeInteger() {
    // Mostly the edges of the integer types and the first value past them. From 2^53 on, a double
    // can no longer hold each integer: 2^53 + 1 has none of its own.
    constexpr std::array<std::int64_t, 12> numbers{0,
                                                   -1,
                                                   1,
                                                   std::numeric_limits<int>::max(),
                                                   std::numeric_limits<int>::min(),
                                                   std::int64_t{std::numeric_limits<int>::max()} + 1,
                                                   std::numeric_limits<std::int64_t>::max(),
                                                   std::numeric_limits<std::int64_t>::min(),
                                                   std::int64_t{1} << 53,
                                                   std::numeric_limits<std::uint32_t>::max(),
                                                   -100000,
                                                   44100};
    if (chance(0.3)) return std::uniform_int_distribution<std::int64_t>(-1'000'000, 1'000'000)(random_);
    return numbers[below(numbers.size())];
}

double Mutator::extremeReal() {
    // 2147483647.5 and -2147483648.5 lie half a unit outside a 32-bit int, and 9.3e18 just above
    // the largest 64-bit one, about 9.22e18.
    constexpr std::array numbers{0.5,          -0.5,          2.5,    1e300, -1e300,       1e-300,
                                 2147483647.5, -2147483648.5, 9.3e18, 1e19,  4294967296.0, -0.0};
    if (chance(0.3)) return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
    return numbers[below(numbers.size())];
}

std::string Mutator::garbageText() {
    // The zero byte is given with its length, as a view made from the bare literal would end
    // before it and be empty.
    constexpr std::array<std::string_view, 12> pieces{
        "\xff", "\x80", "\xc0\x80", "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80", std::string_view("\0", 1),
        "|",    "=",    "\"",       "\\",           "\xd8\xa7"};
    std::string text;
    // A wanted length, which the last piece may overrun: with 11 wanted and 10 there, a piece of
    // four bytes makes 14. A draw of 0 gives an empty text.
    const std::size_t length = chance(0.1) ? 300 : below(12);
    while (text.size() < length) {
        text += chance(0.5) ? std::string(pieces[below(pieces.size())]) : std::string(1, static_cast<char>(random_()));
    }
    return text;
}
