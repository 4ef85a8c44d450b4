// A scene with a sample of everything that the engine draws, and the popup layer without the screens that use it.
#include "core/language_helper.h"
#include "core/screens.h"
#include "core/style.h"
#include "core/widgets/magic_align.h"
#include "driver/commands.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/settings/popup_setting.h"

namespace {

void buildWorld(Node& root) {
    // The camera stands 3 up and 8 behind the first tile and is tilted down by 31 degrees, so that
    // it looks along the row of tiles. `add` returns the new component, which is why its colour
    // can be set in the same statement.
    root.addChild("Camera").setLocalPosition({0, 3, -8}).setLocalAngles({31, 0, 0}).add<Camera>().clearColor =
        style::NIGHT;
    root.add<WorldBend>().leftRightSize = 14;
    // The tiles stand at 0, 3, 6 and so on up to 39, turned to lie flat. Each is 2.4 long, so a
    // gap of 0.6 stays between neighbours.
    for (int i = 0; i < 14; ++i) {
        Node& tile = root.addChild("Tile").setLocalPosition({0, 0, float(i) * 3}).setLocalAngles({90, 0, 0});
        tile.add<SpriteRenderer>("covers/glass_tide").setSize({2, 2.4f});
    }

    Node& ball = root.addChild("Ball").setLocalPosition({-1.6f, 0.8f, 2});
    ball.add<MeshRenderer>(Mesh::sphere(0.5f), Material{.texture = Picture::load("planets/surface1")});
    ball.add<TrailRenderer>(TrailSettings{.additive = true, .lifetime = 0.8f, .width = 0.6f}).setColor(style::MINT);
    // The ball starts at -1.6 and swings to 1.6 and back without end. The trail needs this
    // movement, since a ball at rest would leave none.
    tween::moveLocalX(ball, 1.6f, 1).ease(Ease::InOutSine).loops(Tween::FOREVER, Loop::Yoyo);

    root.addChild("Sparks")
        .setLocalPosition({-2, 1, 6})
        .add<ParticleSystem>(ParticleSettings{
            .picture = Picture::load("fx/spark"),
            .additive = true,
            .rate = 40,
            .shape = EmitterShape::Sphere,
            .speed = {0.5f, 1.5f},
            .size = 0.6f,
            .startColor = style::GOLD,
        });
}

// Lists the languages in their own names, which puts the glyphs of each script on the screen
// together. The list keeps to the bottom of the canvas, so the world built on the same root stays
// visible above it.
void buildLanguages(Node& root) {
    Node& canvas = style::canvas(root, "Canvas");
    ScrollView& list = style::list(canvas, "Languages").height(640).at(Anchor::Bottom);
    list.content().grid(2, style::GAP);
    for (const LanguageInfo& language : LanguageHelper::listLanguage()) {
        // The handler keeps its own copy of the code, because it is called long after the loop's
        // `language` has gone. A click changes the language of the whole game, not just of this
        // scene.
        style::menuRow(list.content(), language.code, "language", language.localizedName)
            .height(112)
            .onClick([code = language.code] { translation::setLanguage(code); });
    }
}

// Puts the pieces of the style on one page: a header, a list of rows and a footer. Most texts are
// the game's own translations, so the page also shows how the pieces cope with the length of
// another language.
void buildPieces(Node& root) {
    Box& page = style::page(style::canvas(root, "Canvas"), "Page");
    style::pageHeader(page, tr("setting"));
    Box& rows = style::list(page, "List").content();

    Shape& hero = style::hero(rows, "Hero");
    style::image(hero, "Planet", "planets/planet1").size(200);
    Box& next = style::column(hero, "Next", 8).align(Anchor::Left);
    style::caption(next, "TextCaption", tr("notification"), style::TEXT);
    style::title(next, "TextTitle", "Paper Comet");
    style::primaryButton(next, "ButtonStart", tr("watch")).width(260);

    Box& tabs = style::row(rows, "Tabs", 0);
    // The first tab is put in its second state and the ones after it are left as they were made,
    // so both looks stand side by side. The footer does the same with its pill tabs.
    style::tab(tabs, "TabNormal", tr("normal")).node().get<TwoStateObject>()->setState2();
    for (const char* key : {"heroic", "invisible_space", "zigzag"}) style::tab(tabs, key, tr(key));

    Shape& song = style::panel(rows, "Song");
    style::image(song, "Cover", "covers/night_ferry").cover(16).size(96);
    Box& texts = style::column(song, "Texts", 4).align(Anchor::Left);
    // The title has to share the row with a cover, a count of stars and a button, so it can't have
    // the width it would need.
    style::label(texts, "TextSong", "A Title Far Too Long for the Row That It Stands In").node().add<MagicAlign>();
    style::note(texts, "TextArtist", tr("msg_require_internet"));
    style::iconLabel(song, "TextStars", "star_gold", "2/7", style::FONT_SMALL, style::GOLD);
    style::gemButton(song, "ButtonBuy", 1200);

    Box& buttons = style::row(rows, "Buttons");
    buildUiGemDirector(buttons);
    style::adButton(buttons, "ButtonAd", tr("watch"));
    // Can't be pressed, which puts the disabled look next to buttons that can.
    style::button(buttons, "ButtonOff", tr("cancel")).setInteractable(false);
    style::badge(style::iconButton(buttons, "ButtonTreasure", "treasure"), "Badge");
    style::toggleRow(rows, "Toggle", "sound", tr("graphic")).setOn(true);
    // The slider and the bar below are set part of the way, 0.4 and 0.65, because at either end
    // one of their two parts would not show.
    style::slider(rows, "Slider").setValue(0.4f);
    style::progressBar(rows, "Progress").setValue(0.65f);
    style::paragraph(rows, "TextParagraph", tr("des_latency"));

    Box& footer = style::row(page, "Footer").padding(style::MARGIN, style::GAP);
    style::pillTab(footer, "TabRoad", tr("road"), "music").node().get<TwoStateObject>()->setState2();
    style::pillTab(footer, "TabInfo", tr("info"), "shop");
    style::pillTab(footer, "TabSetting", tr("setting"), "settings");
}

void showScene(Driver& driver, scenes::Template build) {
    // Every sample is defined under the same name, so a later one takes the place of the one
    // before. The function is moved in, as it is not needed here again.
    scenes::define("Showcase", std::move(build));
    scenes::load("Showcase");
    // Lets the new scene open and settle before the command is answered, so that the next command
    // finds it there.
    driver.runFrames(2);
}

}  // namespace

void addShowcaseCommands(Driver& driver) {
    // The first two entries replace the scene and need the driver to run frames. The others open
    // something over whatever scene is there and run none, so what they open appears in the frames
    // that follow.
    const std::map<std::string, std::function<void()>> samples{
        {"engine", [&driver] { showScene(driver, [](Node& root) { buildWorld(root), buildLanguages(root); }); }},
        {"style", [&driver] { showScene(driver, buildPieces); }},
        {"error", [] { Screens::get().showDialogUnknownError(); }},
        {"question", [] { Screens::get().showDialogTwoButton(tr("oops"), tr("msg_quit_game"), tr("no"), tr("yes")); }},
        {"gems", [] { rewards::showPopupReceivedGems(tr("thank_for_watching"), 1500); }},
        {"boxes", [] { rewards::showPopupReceivedMagicBox(tr("thank_for_watching"), 1); }},
        {"download", [] { Screens::get().showPopupDownloadSongProgress("Night Ferry", {})->setProgress(0.42f); }},
        {"busy", [] { Screens::get().showIndicator(tr("please_wait")); }},
        {"settings", [] { CanvasGlobal::instance->open(buildPopupSetting); }},
    };
    // The command keeps a copy of the table, because the local one ends with this function. Two of
    // its entries refer to the driver, which must therefore outlive them.
    driver.addCommand("showcase", [samples](Arguments& arguments) {
        const auto sample = samples.find(arguments.word());
        if (sample == samples.end()) throw CommandError("no such sample");
        sample->second();
        return Answer();
    });
}
