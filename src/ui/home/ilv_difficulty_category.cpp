/*
 * Keeps one tab of the song list focused. A click stores the category, moves the focus and tells
 * the songbook to show it. The tabs share currentItem, which leads to the one to unfocus.
 */
#include "ui/home/ilv_difficulty_category.h"

#include "music/song_helper.h"
#include "ui/home/songbook.h"

void ILvDifficultyCategory::setData(int category) {
    difficulty = category;
    setFocused(difficulty == SongHelper::getLastDifficultyCategory());
}

void ILvDifficultyCategory::onItemClick() {
    if (difficulty == SongHelper::getLastDifficultyCategory()) return;
    SongHelper::setLastDifficultyCategory(difficulty);
    // Has to come before setFocused(true), which replaces currentItem with this tab.
    if (currentItem) currentItem->setFocused(false);
    setFocused(true);
    Songbook::instance->setCategory(difficulty);
}

void ILvDifficultyCategory::setFocused(bool focused) {
    using enum TwoStateObject::StateEnum;
    node().get<TwoStateObject>()->setState(focused ? State2 : State1);
    if (focused) currentItem = this;
}

ILvDifficultyCategory& buildDifficultyTab(Node& parent, std::string name, Text text) {
    Button& button = style::tab(parent, std::move(name), std::move(text));
    auto& tab = button.node().add<ILvDifficultyCategory>();
    button.onClick(tab, &ILvDifficultyCategory::onItemClick);
    return tab;
}
