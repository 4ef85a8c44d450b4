/*
 * Shows a card with five stars whose buttons change with the rating. `choose` is the one place
 * that sets the card's state, and each answer button leaves through `answering`, which closes the
 * sheet and then reports. `show` neither consults `mayAsk` nor records a refusal: the caller does
 * both, with `neverAskAgain` for the latter.
 */
#include "platform/review_prompt.h"

#include <array>

#include "engine/io/prefs.h"
#include "platform/palette.h"
#include "platform/sheet.h"

namespace reviewPrompt {
namespace {

constexpr std::string_view NEVER_ASK_KEY = "review_never_ask";
constexpr int MOST_STARS = 5;
constexpr int LEAST_HIGH_RATING = 4;

// Lives on the sheet's own node and keeps copies of the texts and the callback, since stars and
// buttons are pressed after `show` has returned.
class Prompt final : public Component {
public:
    Prompt(Sheet& sheet, const Texts& texts, std::function<void(Answer)> onAnswer)
        : sheet_(sheet), texts_(texts), onAnswer_(std::move(onAnswer)) {
        sheet.onBack = answering(Answer::Postpone);
        Node& card = sheet.addCard();
        ui::image(card, "Icon", "ui/app_icon").cover(28).size(128);
        ui::label(card, "Title", texts.title, 40, palette::text).wrap(2);
        message_ = &ui::label(card, "Message", texts.message, 28, palette::quiet).wrap().minSize(0, 112).maxSize(480);

        Node& stars = ui::row(card, "Stars", 0).align(Anchor::Center).margin({.bottom = 16});
        for (int count = 1; count <= MOST_STARS; ++count) {
            Image& star = ui::image(stars, "ButtonStar" + std::to_string(count), "icons/star").size(96);
            // `count` is captured by value, so each star keeps its own number from 1 to 5, one
            // more than its index in `stars_`.
            star.node().add<Button>().onClick([this, count] { choose(count); });
            stars_[count - 1] = &star;
        }

        postpone_ = &addButton(card, "ButtonNotNow", texts.postpone, Emphasis::Plain, Answer::Postpone);
        refuse_ = &addButton(card, "ButtonDontAskAgain", texts.refuse, Emphasis::Quiet, Answer::Refuse);
        rate_ = &addButton(card, "ButtonRateNow", texts.rate, Emphasis::Main, Answer::Rate);
        feedback_ = &addButton(card, "ButtonSendFeedback", texts.feedback, Emphasis::Main, Answer::Feedback);
        cancel_ = &addButton(card, "ButtonCancel", texts.cancel, Emphasis::Quiet, Answer::Postpone);
        // Has to come last: it uses all the stars and buttons through pointers that are set only
        // above.
        choose(0);
    }

private:
    std::function<void()> answering(Answer answer) {
        // The callback is copied into the closing step and not reached through `this`, because the
        // sheet calls it after telling the node that holds this component to be destroyed.
        return [this, answer] { sheet_.close([onAnswer = onAnswer_, answer] { onAnswer(answer); }); };
    }

    Button& addButton(Node& card, const char* name, const Text& text, Emphasis emphasis, Answer answer) {
        return sheetButton(card, name, text, emphasis).onClick(answering(answer));
    }

    // 0 stars offers postponing and refusing, 1 to 3 feedback and cancelling, 4 or 5 rating and
    // cancelling. With 3, the stars at index 0 to 2 turn gold and the low-rating message appears.
    void choose(int count) {
        const bool isChosen = count > 0;
        const bool isHigh = count >= LEAST_HIGH_RATING;
        const Color unlit = mix(palette::line, palette::quiet, 0.35f);
        for (int i = 0; i < MOST_STARS; ++i) stars_[i]->setColor(i < count ? palette::gold : unlit);
        if (isChosen) message_->setText(isHigh ? texts_.highRatingMessage : texts_.lowRatingMessage);
        postpone_->shown(!isChosen);
        refuse_->shown(!isChosen);
        rate_->shown(isHigh);
        feedback_->shown(isChosen && !isHigh);
        cancel_->shown(isChosen);
    }

    Sheet& sheet_;
    Texts texts_;
    std::function<void(Answer)> onAnswer_;
    Label* message_;
    std::array<Image*, MOST_STARS> stars_;
    Button* postpone_;
    Button* refuse_;
    Button* rate_;
    Button* feedback_;
    Button* cancel_;
};

Ref<Sheet> showing;

}  // namespace

void show(const Texts& texts, std::function<void(Answer)> onAnswer) {
    if (showing) return;
    instantiate([&] {
        showing = Sheet::open("ReviewPrompt", SystemOrder::Prompt, palette::night.withAlpha(0.8f));
        showing->node().add<Prompt>(*showing, texts, std::move(onAnswer));
    });
}

void neverAskAgain() {
    prefs::setInt(NEVER_ASK_KEY, 1);
}

bool mayAsk() {
    return prefs::getInt(NEVER_ASK_KEY) == 0;
}

}  // namespace reviewPrompt
