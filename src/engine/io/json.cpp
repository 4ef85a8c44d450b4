#include "engine/io/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace json {
namespace {

using Document = nlohmann::ordered_json;

constexpr std::size_t DEEPEST_NESTING = 64;

// The whole text as a number.
template <class Number>
std::optional<Number> spelled(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no white space. "12" passes; "12a" stops early, and
    // " 12", "+12" and an empty text fail.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Of two members with one name, the later counts.
template <class Members>
auto* findMember(Members& members, std::string_view key) {
    // The pointer holds until a member is added, as that may move the vector's contents.
    const auto member = std::find_if(members.rbegin(), members.rend(), [&](auto& held) { return held.first == key; });
    return member == members.rend() ? nullptr : &member->second;
}

// Builds a Value from the parser's events, without recursion.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Above the signed range the number becomes a double and loses exactness:
        // 18446744073709551615 is kept as about 1.8e19.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return begin(Object()); }
    bool key(std::string& name) override {
        // The name is stored with a null at once; the value arrives in later events, and add puts
        // it into this last member.
        std::get<Object>(open_.back()).emplace_back(std::move(name), nullptr);
        return true;
    }
    bool end_object() override { return end<Object>(); }
    bool start_array(std::size_t) override { return begin(Array()); }
    bool end_array() override { return end<Array>(); }

    bool parse_error(std::size_t, const std::string&, const Document::exception&) override { return false; }

private:
    using Container = std::variant<Array, Object>;

    bool begin(Container container) {
        open_.push_back(std::move(container));
        // False stops the parser. The 64th open container is accepted, the 65th ends the parse.
        return open_.size() <= DEEPEST_NESTING;
    }

    template <class Kind>
    bool end() {
        // Moved out before pop_back destroys it. The pop must come before add, which then finds
        // the enclosing container on top.
        Kind whole = std::move(std::get<Kind>(open_.back()));
        open_.pop_back();
        return add(std::move(whole));
    }

    // For {"a":[1]} the 1 goes into the open array, the finished array replaces the null of "a",
    // and the finished object, with nothing open around it, becomes the result.
    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (auto* items = std::get_if<Array>(&open_.back())) {
            items->push_back(std::move(value));
        } else {
            std::get<Object>(open_.back()).back().second = std::move(value);
        }
        return true;
    }

    std::vector<Container> open_;
};

Document toDocument(const Value& value) {
    if (value.isBool()) return *value.toBool();
    if (value.isInteger()) return *value.toInteger();
    // isNumber keeps a string such as "1.5" from turning into a number. Infinity and NaN give no
    // real here, fall through and are written as null.
    if (const auto real = value.toReal(); real && value.isNumber()) return *real;
    if (value.isString()) return *value.toString();
    Document document = value.isArray() ? Document::array() : value.isObject() ? Document::object() : Document();
    for (const Value& item : value.items()) document.push_back(toDocument(item));
    // Assigning by key merges duplicates: members a=1, b=2, a=3 are written as {"a":3,"b":2}.
    for (const auto& [key, member] : value.members()) document[key] = toDocument(member);
    return document;
}

}  // namespace

Value::Value(float number) {
    char digits[32];
    // Widened directly, 0.1f would become 0.10000000149011612. Its shortest text is "0.1", which
    // read as a double gives the nearest one to 0.1.
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    double shortest = number;
    std::from_chars(digits, end, shortest);
    data_ = shortest;
}

std::optional<bool> Value::toBool() const {
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
    if (const auto* text = std::get_if<std::string>(&data_)) {
        if (*text == "true" || *text == "True") return true;
        if (*text == "false" || *text == "False") return false;
    }
    // Any other number or numeric text counts as true unless it is zero: "2" is true, "0" false,
    // and "yes" gives nothing.
    const auto number = toReal();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::int64_t> Value::toInteger() const {
    if (const auto* number = std::get_if<std::int64_t>(&data_)) return *number;
    if (const auto* text = std::get_if<std::string>(&data_)) {
        // Tried before the double, which is exact for whole numbers only up to 2^53:
        // "9007199254740993" keeps its last digit. "2.5" fails here and becomes 2 below.
        if (const auto exact = spelled<std::int64_t>(*text)) return exact;
    }
    const auto real = toReal();
    // llrint has no defined result beyond the range of the integer, so such reals give nothing.
    if (!real || std::abs(*real) >= 0x1p63) return std::nullopt;
    return std::llrint(*real);
}

std::optional<double> Value::toReal() const {
    std::optional<double> real;
    if (const auto* whole = std::get_if<std::int64_t>(&data_)) real = static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&data_)) real = *number;
    if (const auto* text = std::get_if<std::string>(&data_)) real = spelled<double>(*text);
    // The texts "inf" and "nan" are read as doubles too, and are refused here.
    return real && std::isfinite(*real) ? real : std::nullopt;
}

std::optional<std::string> Value::toString() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (isNumber() || isBool()) return dump();
    return std::nullopt;
}

const Array& Value::items() const {
    // Static, so that the reference returned stays valid.
    static const Array none;
    return isArray() ? std::get<Array>(data_) : none;
}

const Object& Value::members() const {
    static const Object none;
    return isObject() ? std::get<Object>(data_) : none;
}

const Value& Value::operator[](std::string_view key) const {
    // A missing key gives this shared null, whose own look-ups give it again. A found member is a
    // reference into this value and lasts no longer than it.
    static const Value none;
    const Value* member = findMember(members(), key);
    return member ? *member : none;
}

bool Value::contains(std::string_view key) const {
    return findMember(members(), key) != nullptr;
}

void Value::set(std::string_view key, Value value) {
    // Discards what was held before, be it a number or an array.
    if (!isObject()) data_.emplace<Object>();
    auto& held = std::get<Object>(data_);
    // A replaced member keeps its place. Among duplicates the last is replaced, the one that
    // look-ups find.
    if (Value* member = findMember(held, key)) {
        *member = std::move(value);
    } else {
        held.emplace_back(key, std::move(value));
    }
}

std::string Value::dump() const {
    // -1 puts everything on one line, and false leaves letters beyond ASCII as UTF-8. The
    // library's default handler would throw on malformed text.
    return toDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Value::operator==(const Value& other) const {
    // Kinds must match: the integer 1 differs from the real 1.0. Objects with the same members in
    // another order differ as well.
    return data_ == other.data_;
}

std::optional<Value> parse(std::string_view text) {
    Builder builder;
    // The result counts only after a full parse; on failure the half-built tree is dropped with
    // the builder.
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace json
