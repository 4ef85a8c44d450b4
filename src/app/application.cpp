#include "app/application.h"

#include <malloc.h>

#include "app/game.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/io/translation.h"
#include "engine/io/web.h"
#include "engine/render/fonts.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "platform/config.h"
#include "platform/telemetry.h"

namespace {

// Atlas pages and the largest pictures come and go with the scenes. Mapped on their own, they go back to the system
// when they are freed, where the heap would keep them and lay the next ones around them.
constexpr int LARGEST_BLOCK_ON_THE_HEAP = 4 << 20;

}  // namespace

Application::Application(const LaunchOptions& options) {
    mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK_ON_THE_HEAP);
    Log::setVerbose(options.verbose);
    config::load(options.configFile);
    files::openDataFolder(options.dataFolder);
    window_.emplace(options.window);
    prefs::open();
    translation::load();
    fonts::load();
    web::prepare();
    audio::open(options.output, options.recording);
    startGame();
    scenes::finishLoading();
}

Application::~Application() {
    scenes::destroyAll();
    tween::killAll();
    tween::step();
    audio::close();
    prefs::close();
    telemetry::flush();
}
