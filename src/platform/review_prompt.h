// Asks for one to five stars, then offers the store page for a high rating and feedback for a low one.
#pragma once

#include <functional>

#include "engine/io/translation.h"

namespace reviewPrompt {

enum class Answer { Rate, Feedback, Refuse, Postpone };

struct Texts {
    Text title;
    Text message;
    Text lowRatingMessage;
    Text highRatingMessage;
    Text postpone;
    Text refuse;
    Text rate;
    Text cancel;
    Text feedback;
};

// Answers once; cancelling and the back key postpone. Does nothing while a prompt is open.
void show(const Texts& texts, std::function<void(Answer)> onAnswer);

// Remembered across launches, for whoever offers the prompt.
void neverAskAgain();
bool mayAsk();

}  // namespace reviewPrompt
