#include "worlds/rush/rush_world.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/effects/on_beat_sound_fx.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/rolling/rolling_scene.h"
#include "state/road_helper.h"
#include "worlds/gates/gate_view.h"
#include "worlds/rush/road_segment.h"
#include "worlds/rush/rush_lights.h"
#include "worlds/rush/theme_rush_director.h"

namespace {

// All cool: red, orange and yellow belong to the obstacles.
constexpr ColorPack ROAD_COLORS[] = {{Color::hex(0x22D8FF)},
                                     {Color::hex(0x9A5CFF)},
                                     {Color::hex(0x2CF5B8)},
                                     {Color::hex(0x4680FF)},
                                     {Color::hex(0xDC52FF)}};

// Nothing lands on this road, so a tick tells the player, whose eyes are on the next obstacle, of a Perfect. The run
// that plays itself touches every note perfectly, and its tick is played with the note's music so as to be heard on it.
class PerfectTick : public Listening<OnBeatSoundFx, BeatActionEvent, AutoplayNoteEvent> {
public:
    void OnEvent(BeatActionEvent event) override {
        if (event.accuracy == BeatActionAccuracy::Perfect && !GameControllerGeneral::tutorialAutoplay()) {
            play(event.moment);
        }
    }
    void OnEvent(AutoplayNoteEvent event) override { play(event.moment); }
};

}  // namespace

void buildRushWorld(Node& root, const RollingScene& scene) {
    const RoadLook look = roadLookOf(RoadHelper::getCurrentRoadFilePath());
    const auto roadMaterial = std::make_shared<Material>();
    scene.camera.clearColor = Color::black();
    buildRushLights(scene.runner, look.tunnel, roadMaterial);

    Node& node = root.addChild("ThemeRushDirector");
    auto& director = node.add<ThemeRushDirector>();
    director.platformPrefab = [look, roadMaterial, &runner = scene.runner](Node& parent) -> RushPlatform& {
        return buildRoadSegment(parent, look, roadMaterial, runner);
    };
    director.roadMaterial = roadMaterial;
    director.roadColors.assign(std::begin(ROAD_COLORS), std::end(ROAD_COLORS));
    director.completionGate = &buildTubeGate(node, Color::white(), {});
    director.soundEnterGate = node.addChild("SoundEnterGate").add<AudioSource>("gate");
    director.playerCamera = &scene.camera.node();
    director.bend = &node.add<WorldBend>();
    node.addChild("OnBeatSoundFx").add<PerfectTick>();
}
