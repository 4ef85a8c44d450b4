#include "ui/popups/popup.h"

#include "core/sound_effect.h"
#include "engine/scene/scenes.h"
#include "engine/tween/ease.h"
#include "ui/popups/touch_down_one_time.h"

namespace {

constexpr float CLOSE_SECONDS = 0.5f;
constexpr float CARD_START_SCALE = 0.88f;

// A closing popup must go even if its canvas is hidden or every tween is killed, so its wait runs here.
Component& alwaysActiveHost() {
    static Ref<Component> host;
    if (!host) host = scenes::persistent().addChild("PopupCloser").add<Component>();
    return *host;
}

// A card grows as it appears; a whole screen only fades.
float startScaleOf(Node& node) {
    return Box::of(node).layout().size == Vec2(FILL) ? 1 : CARD_START_SCALE;
}

}  // namespace

Popup::Popup() : animator_(style::fadeStates(node(), startScaleOf(node()))) {
    animator_.unscaled = true;
}

void Popup::Open() {
    node().moveToLast();
    if (!hasPrivateBackground) addDimLayer();
    isOpenedInstantly_ = false;
    appear();
}

void Popup::OpenImmediately() {
    Open();
    animator_.play("FadeIn", 1);
    if (screenBackground_) screenBackground_->play("FadeIn", 1);
    isOpenedInstantly_ = true;
}

// Whether it fades in or opens at once as the hop run's do, and whenever it is shown again after being hidden, it
// takes no press until it has been seen: a press that soon was meant for what was there before, such as the lanes of a
// runner who has just died.
void Popup::appear() {
    CanvasGroup::of(node()).appear();
    if (screenBackground_) CanvasGroup::of(screenBackground_->node()).appear();
}

bool Popup::isAppearing() const {
    const auto* group = node().get<CanvasGroup>();
    return group && group->isAppearing();
}

void Popup::addDimLayer() {
    const Lifecycle::Building building;
    Shape& dim = style::shape(*node().parent(), "PopupBackground", backgroundColor).solid();
    dim.node().setSiblingIndex(node().siblingIndex());
    if (hideOnTouchOut) {
        dim.node().add<TouchDownOneTime>().onTouchDown = [popup = Ref(*this)] {
            if (popup && !popup->closing_) popup->Close();
        };
    }

    auto& fade = dim.node().add<Animator>();
    fade.unscaled = true;
    fade.state("FadeIn", 0.4f, [&dim, full = backgroundColor.a](float t) { dim.setAlpha(full * t); });
    fade.state("FadeOut", 0.2f, [&dim, full = backgroundColor.a](float t) {
        dim.setAlpha(std::min(dim.alpha(), full * (1 - eased(Ease::OutQuad, t))));
    });
    screenBackground_ = fade;
}

void Popup::Close() {
    if (std::exchange(closing_, true)) return;
    CanvasGroup::of(node()).interactable = false;
    if (isOpenedInstantly_) return destroyNow();

    if (!closeSound.empty()) playSound(closeSound);
    animator_.play("FadeOut");
    if (screenBackground_) screenBackground_->play("FadeOut");
    alwaysActiveHost().startRoutine(destroyLater(*this));
    onPreClosed();
}

void Popup::Close(std::function<void()> onComplete) {
    actionOnDestroy_ = std::move(onComplete);
    Popup::Close();
}

Routine Popup::destroyLater(Ref<Popup> popup) {
    co_await seconds(CLOSE_SECONDS);
    if (popup) popup->destroyNow();
}

void Popup::destroyNow() {
    if (screenBackground_) screenBackground_->node().destroy();
    notify(std::exchange(actionOnDestroy_, {}));
    node().destroy();
}

bool Popup::onBackPress() {
    Close();
    return true;
}

void Popup::setShown(bool shown) {
    if (shown && !node().isActiveSelf()) appear();
    if (screenBackground_) screenBackground_->node().setActive(shown);
    node().setActive(shown);
}

void Popup::onEnable() {
    BackPressComponent::onEnable();
    if (!closing_) return;
    animator_.play("FadeOut", 1);
    if (screenBackground_) screenBackground_->node().destroy();
}

void Popup::onDestroy() {
    if (screenBackground_) screenBackground_->node().destroy();
}

void makeDismissible(Popup& popup) {
    popup.hideOnTouchOut = true;
    style::closeButton(popup.node()).onClick([&popup] { popup.Close(); });
}
