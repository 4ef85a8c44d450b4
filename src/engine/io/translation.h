// Texts by key with named parameters, in the current language: tr("level_up", {{"LEVEL", 7}}).
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TextParameter;

// Something to show: a key with its parameters, which follows the language, or a plain text, which does not.
class Text {
public:
    Text() = default;
    Text(std::string plain) : source_(std::move(plain)) {}
    Text(std::string_view plain) : source_(plain) {}
    Text(const char* plain) : source_(plain) {}

    // The text in the language that is current now.
    std::string str() const;
    operator std::string() const { return str(); }

    bool empty() const { return source_.empty(); }
    bool operator==(const Text& other) const;

private:
    friend Text tr(std::string_view key, std::vector<TextParameter> parameters);

    std::string source_;
    std::vector<TextParameter> parameters_;
    bool isKey_ = false;
};

// Fills "{NAME}" with a whole number, a plain text or another translated text.
struct TextParameter {
    TextParameter(std::string name, Text value) : name(std::move(name)), value(std::move(value)) {}
    TextParameter(std::string name, std::integral auto number) : name(std::move(name)), value(std::to_string(number)) {}

    bool operator==(const TextParameter&) const = default;

    std::string name;
    Text value;
};

// A key that the current language lacks is shown in English, and one that English lacks too is shown as it is.
Text tr(std::string_view key, std::vector<TextParameter> parameters = {});

// Lets fmt and the log take a Text.
inline std::string format_as(const Text& text) {
    return text.str();
}

namespace translation {

// Reads languages/<code>.txt of the resources. The language is the stored one, else the system's, else English.
// Throws std::runtime_error when the English texts are missing.
void load();

// The code of the current language, such as "en" or "pt-BR".
const std::string& language();
// Stores the choice. A code without a file is refused.
bool setLanguage(std::string_view code);

// Changes whenever texts may read differently; a label compares it with the one it last saw.
int revision();

// The user's locale as a tag such as "de-AT"; empty when the system names none.
std::string systemLocale();

// The "key = text" lines of a language file, in their order.
std::vector<std::pair<std::string, std::string>> parse(std::string_view file);

}  // namespace translation
