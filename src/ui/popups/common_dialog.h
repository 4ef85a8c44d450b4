// A message with one button or two.
#pragma once

#include "core/screens.h"
#include "ui/popups/popup.h"

class CommonDialog : public Popup {
public:
    /// An empty title takes the title line away.
    void setText(const Text& title, const Text& content, const Text& button1, const Text& button2 = {});
    /// Puts a shining prize above the message.
    void setPrize(std::string_view picture);

    void onClickButtonLeft() { answer(listener.button1Action); }
    void onClickButtonRight() { answer(listener.button2Action); }

    Label* textTitle = nullptr;
    Label* textContent = nullptr;
    Label* textButtonLeft = nullptr;
    Label* textButtonRight = nullptr;  // null in the one-button form
    DialogActionListener listener;

    void onDestroy() override;

protected:
    void onPreClosed() override;

private:
    void answer(std::function<void()>& action);
};

CommonDialog& buildDialogOneButton(Node& parent);
CommonDialog& buildDialogTwoButton(Node& parent);
