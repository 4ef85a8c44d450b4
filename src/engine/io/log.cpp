/*
 * Formats a line once and hands it to the observer, if one is set, and to a logger on standard
 * error when its level reaches the threshold. Until setVerbose changes it, that threshold is
 * Warning.
 */
#include "engine/io/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

Log::Level threshold = Log::Level::Warning;
Log::Observer currentObserver;

spdlog::logger& logger() {
    // Never deleted, so a line written while statics are destroyed at exit still has its logger.
    static auto* const instance = [] {
        auto* made = new spdlog::logger("zumbrel", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made->set_pattern("%n: %l: %v");
        made->set_level(spdlog::level::debug);
        return made;
    }();
    return *instance;
}

}  // namespace

void Log::setVerbose(bool verbose) {
    threshold = verbose ? Level::Debug : Level::Warning;
}

void Log::observe(Observer observer) {
    currentObserver = std::move(observer);
}

void Log::write(Level level, fmt::string_view format, fmt::format_args values) {
    // Indexed by Level, so its order must follow the enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    if (level < threshold && !currentObserver) return;
    const std::string line = fmt::vformat(format, values);
    if (currentObserver) currentObserver(level, line);
    if (level >= threshold) logger().log(LEVELS[int(level)], spdlog::string_view_t(line));
}
