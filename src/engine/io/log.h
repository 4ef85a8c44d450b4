// The log, on standard error. A normal launch prints nothing: trace lines are `debug`.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Observer = std::function<void(Level, std::string_view line)>;

    template <class... Values>
    static void debug(fmt::format_string<Values...> format, Values&&... values) {
        write(Level::Debug, format, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void info(fmt::format_string<Values...> format, Values&&... values) {
        write(Level::Info, format, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void warn(fmt::format_string<Values...> format, Values&&... values) {
        write(Level::Warning, format, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void error(fmt::format_string<Values...> format, Values&&... values) {
        write(Level::Error, format, fmt::make_format_args(values...));
    }

    /// Prints the debug and info lines too.
    static void setVerbose(bool verbose);
    /// Hands every line, of any level, to the observer as well.
    static void observe(Observer observer);

private:
    static void write(Level level, fmt::string_view format, fmt::format_args values);
};
