/*
 * Builds the stars and gems and the poolers that make them. An item's own node carries the
 * collider, while a child node holds the glow and the picture, so the hovering moves only what is
 * seen. The item's pooler field is not set here but by IngameObjectPooler::init, so an item has to
 * be made through its pooler before it can be returned.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/pick_ups.h"
#include "gameplay/track/triggers.h"
#include "platform/palette.h"

namespace {

using ItemType = IngameFloatingItem::ItemType;

constexpr int ORDER = FloatingPlatform::GATE_MIDDLE_ORDER + 7;  // over the platforms, under the gate
constexpr float HEIGHT = 0.3f;

class Hovering : public Component {
public:
    void update() override {
        // One cycle takes 2π / 4, about 1.57 s, in which the height runs between 0.265 and 0.335
        // and the scale between 0.95 and 1.05. The items share the clock and so move in step.
        const auto phase = static_cast<float>(std::sin(frame::time() * 4));
        node().setLocalY(HEIGHT + 0.035f * phase).setScale(1 + 0.05f * phase);
    }
};

SpriteRenderer& addBillboard(Node& parent, std::string_view picture, float size, int order) {
    auto& sprite = parent.add<SpriteRenderer>(picture, order);
    sprite.setSize(Vec2(size));
    sprite.billboard = true;
    return sprite;
}

IngameFloatingItem& buildPickUp(Node& parent, ItemType type) {
    const bool isStar = type == ItemType::Star;
    Node& node = parent.addChild(isStar ? "Star" : "Gem");
    auto& item = node.add<IngameFloatingItem>();
    item.itemType = type;
    // Tall, so that a jump does not clear it, and too narrow to be taken from the other side of the rush road.
    node.add<BoxCollider>(Vec3(0.7f, 3, 0.5f));
    // Calls returnToPool because recycle would count a gem that the player never touched.
    node.add<Recyclable>().onRecycle = [&item] { item.returnToPool(); };

    Node& shown = node.addChild("Shown").setLocalY(HEIGHT);
    shown.add<Hovering>();
    const float size = isStar ? 0.56f : 0.34f;
    item.halo = &addBillboard(shown, "fx/glow", 2.2f * size, ORDER);
    item.halo->setColor((isStar ? palette::gold : palette::rose).withAlpha(0.6f));
    item.sprite = &addBillboard(shown, isStar ? "ui/star_big_gold" : "icons/gem", size, ORDER + 1);
    return item;
}

}  // namespace

IngameObjectPooler& buildPickUpPooler(Node& parent, ItemType type) {
    auto& pooler = parent.addChild(type == ItemType::Star ? "StarPooler" : "GemPooler").add<IngameObjectPooler>();
    // The type is captured by value, since the pooler keeps this function after the call has
    // returned.
    pooler.prefab = [type](Node& container) -> IngameFloatingItem& { return buildPickUp(container, type); };
    return pooler;
}
