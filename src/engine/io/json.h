// JSON values, and records that are read and written by field name. Nothing here throws.
//
//     struct Score {
//         std::optional<std::string> name;  // null when absent
//         int best = 0;
//         void fields(auto& field) {
//             field("name", name);
//             field("best", best);
//         }
//     };
//     std::string text = json::write(score);
//     std::optional<Score> again = json::read<Score>(text);
//
// A field is a bool, a number, a text, a Value, a record, an enumeration, or an optional, shared pointer, vector or
// text-keyed map of those. Fields are written in order. The reader ignores unknown keys, leaves missing and null
// fields at their defaults, and fails as a whole on a field that cannot be of its type.
//
// An enumeration travels as its name, from a function beside it:
//
//     inline json::Names<Side> jsonNames(Side) { return {{Side::Left, "Left"}, {Side::Right, "Right"}}; }
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace json {

class Value;
using Array = std::vector<Value>;
using Object = std::vector<std::pair<std::string, Value>>;  // keeps its order

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : data_(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T number) : data_(static_cast<std::int64_t>(number)) {}
    Value(float number);  // as its shortest decimal: 0.1f is written 0.1
    Value(double number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Array items) : data_(std::move(items)) {}
    Value(Object members) : data_(std::move(members)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<Array>(data_); }
    bool isObject() const { return std::holds_alternative<Object>(data_); }

    // Numbers and flags are also read from a text that spells one, and a text from a number or a flag. A real number
    // gives the nearest integer, a tie the even one.
    std::optional<bool> toBool() const;
    std::optional<std::int64_t> toInteger() const;
    std::optional<double> toReal() const;
    std::optional<std::string> toString() const;

    // Empty unless this is an array, or an object.
    const Array& items() const;
    const Object& members() const;

    // Null when this is no object or lacks the key, so look-ups can be chained.
    const Value& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;
    // Adds or replaces a member; anything but an object first becomes an empty one.
    void set(std::string_view key, Value value);

    // Compact text; malformed UTF-8 is replaced.
    std::string dump() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

// Nothing for a text that is not JSON or is nested deeper than 64 levels.
std::optional<Value> parse(std::string_view text);

template <class Enum>
using Names = std::vector<std::pair<Enum, std::string_view>>;

template <class T>
Value toValue(const T& source);
template <class T>
bool readInto(const Value& value, T& target);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isA<Template<Arguments...>, Template> = true;

struct FieldWriter {
    Object members;
    void operator()(std::string_view name, const auto& field) { members.emplace_back(name, toValue(field)); }
};

struct FieldReader {
    const Value& object;
    bool ok = true;
    void operator()(std::string_view name, auto& field) {
        if (object.contains(name)) ok = readInto(object[name], field) && ok;
    }
};

template <class T, class Read>
bool assign(T& target, std::optional<Read> read) {
    if (read) target = static_cast<T>(std::move(*read));
    return read.has_value();
}

template <class Enum>
bool readEnum(const Value& value, Enum& target) {
    for (const auto& [known, name] : jsonNames(Enum{})) {
        if (value.toString() == name || value.toInteger() == static_cast<std::int64_t>(known)) {
            target = known;
            return true;
        }
    }
    return false;
}

}  // namespace detail

template <class T>
Value toValue(const T& source) {
    if constexpr (std::is_enum_v<T>) {
        for (const auto& [known, name] : jsonNames(source)) {
            if (known == source) return name;
        }
        return static_cast<std::int64_t>(source);
    } else if constexpr (detail::isA<T, std::optional> || detail::isA<T, std::shared_ptr>) {
        return source ? toValue(*source) : Value();
    } else if constexpr (std::is_constructible_v<Value, const T&>) {
        return Value(source);
    } else if constexpr (detail::isA<T, std::vector>) {
        Array items;
        for (const auto& item : source) items.push_back(toValue(item));
        return items;
    } else {
        detail::FieldWriter writer;
        if constexpr (detail::isA<T, std::map>) {
            for (const auto& [key, item] : source) writer(key, item);
        } else {
            const_cast<T&>(source).fields(writer);  // one list serves both ways; the writer changes nothing
        }
        return std::move(writer.members);
    }
}

// Fills the target in place; after a failure it may be partly filled.
template <class T>
bool readInto(const Value& value, T& target) {
    if constexpr (std::is_same_v<T, Value>) {
        target = value;
        return true;
    } else if constexpr (detail::isA<T, std::optional> || detail::isA<T, std::shared_ptr>) {
        target.reset();
        if (value.isNull()) return true;
        if constexpr (detail::isA<T, std::optional>) {
            target.emplace();
        } else {
            target = std::make_shared<typename T::element_type>();
        }
        return readInto(value, *target);
    } else if (value.isNull()) {
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::assign(target, value.toBool());
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = value.toInteger();
        return number && std::in_range<T>(*number) && detail::assign(target, number);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::assign(target, value.toReal());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::assign(target, value.toString());
    } else if constexpr (std::is_enum_v<T>) {
        return detail::readEnum(value, target);
    } else if constexpr (detail::isA<T, std::vector>) {
        target.clear();
        for (const Value& item : value.items()) {
            if (!readInto(item, target.emplace_back())) return false;
        }
        return value.isArray();
    } else if constexpr (detail::isA<T, std::map>) {
        target.clear();
        for (const auto& [key, item] : value.members()) {
            if (!readInto(item, target[key])) return false;
        }
        return value.isObject();
    } else {
        detail::FieldReader reader{value};
        target.fields(reader);
        return value.isObject() && reader.ok;
    }
}

// Nothing for null and for a value that cannot be of that type.
template <class T>
std::optional<T> fromValue(const Value& value) {
    T target{};
    if (value.isNull() || !readInto(value, target)) return std::nullopt;
    return target;
}

template <class T>
std::optional<T> read(std::string_view text) {
    const auto value = parse(text);
    return value ? fromValue<T>(*value) : std::nullopt;
}

template <class T>
std::string write(const T& source) {
    return toValue(source).dump();
}

}  // namespace json
