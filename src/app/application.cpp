#include "app/application.h"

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

Application::Application(const LaunchOptions& options) {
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
}
