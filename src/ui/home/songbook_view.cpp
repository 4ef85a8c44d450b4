/*
 * Builds the home screen as a tree of nodes and hands the Songbook component pointers to the parts
 * that change later. buildSongbookScene creates the component first, because the builders write
 * into its fields and tie clicks to its methods. The page is then filled from the top: the header,
 * a box that holds the three groups, and the footer. The settings page comes last, as it needs
 * both the header and the footer.
 */
#include "music/song_previewer.h"
#include "online/challenge/challenge_count_down.h"
#include "platform/device_info.h"
#include "ui/home/ilv_difficulty_category.h"
#include "ui/home/item_sugguest_song.h"
#include "ui/home/song_list.h"
#include "ui/home/songbook.h"
#include "ui/profile/ui_user_director.h"
#include "ui/rewards/ilv_magic_box_sb.h"
#include "ui/rewards/reward_badges.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/settings/page_setting.h"
#include "ui/shop/page_shop.h"

namespace {

// Sets no click handler; buildHeader ties one to each button that it makes this way.
Button& buildPrizeButton(Node& header, std::string name, std::string_view icon) {
    Button& button = style::iconButton(header, std::move(name), icon, Color::clear());
    style::partsOf(button).icon->tint(Color::white()).size(56);
    return button;
}

// A prize over a tag with the sign of an ad and the amount.
Button& buildFreeButton(Node& header, std::string name, std::string_view icon, int amount) {
    Button& button = buildPrizeButton(header, std::move(name), icon);
    // The icon shrinks from 56 to 44 and moves to the top, because the tag floats over the bottom
    // of the same button.
    style::partsOf(button).icon->size(44).at(Anchor::Top, {0, -2});
    Shape& tag = style::shape(button, "Tag", style::ROSE, ROUND).size(68, 28).floating(Anchor::Bottom, {0, 2});
    tag.row(2).align(Anchor::Center);
    style::icon(tag, "ad", 20);
    style::label(tag, "TextAmount", std::to_string(amount), 20);
    return button;
}

// Puts the avatar before the spacer and the prizes after it. Only the buttons stored in `home` can
// be reached through its fields later; the others are wired here and left to their directors. The
// header is returned because the settings page needs it.
Node& buildHeader(Songbook& home, Node& page) {
    Box& header = style::row(page, "Header", 4).height(124).padding({style::MARGIN, 16, style::MARGIN, 0});
    header.align(Anchor::TopLeft);
    // Moves the whole header below the cut-out, so its own height stays 124 on every device.
    header.margin({.top = deviceInfo::cutOutHeight()});
    UiUserDirector& badge = buildUiUserDirector(header, "ButtonAvatar");
    style::pressable(badge.node()).margin({.top = 4}).onClick(home, &Songbook::onClickButtonAvatar);
    // The rank runs on below the buttons, which leave it too little room between them and the avatar.
    badge.textBadge->floating(Anchor::BottomLeft, {100, -1}).box().editLayout().overflows = true;
    style::spacer(header);

    Button& treasure = buildPrizeButton(header, "ButtonTreasure", "treasure");
    // onClick hands the button back, so one chain wires the click and passes the button on to the
    // director.
    buildUiDailyRewardDirector(treasure.onClick(home, &Songbook::onClickButtonTreasure));
    home.buttonMagicBox = &buildPrizeButton(header, "ButtonMagicBox", "magic_box");
    buildUiMagicBoxDirector(home.buttonMagicBox->onClick(home, &Songbook::onClickButtonMagicBox));
    home.buttonMagicBoxFree = &buildFreeButton(header, "ButtonMagicBoxFree", "magic_box", 1);
    home.buttonMagicBoxFree->onClick(home, &Songbook::onClickButtonMagicBoxFree);
    // The tag prints the constant itself, so the amount shown follows FREE_GEMS when that changes.
    home.buttonGemFree = &buildFreeButton(header, "ButtonGemFree", "gem", Songbook::FREE_GEMS);
    home.buttonGemFree->onClick(home, &Songbook::onClickButtonGemFree);
    Button& gems = style::pressable(buildUiGemDirector(header, "ButtonGem").node()).margin({.left = 4});
    gems.onClick(home, &Songbook::onClickButtonGem);
    return header;
}

// The parts of a tile that a caller still adjusts. The references lead into the node tree, which
// keeps the nodes, so a Tile can be dropped once the wiring is done.
struct Tile {
    Button& button;
    Image& picture;
    Label& note;
};

// Makes one wide button of a picture, a title and a note. The whole panel is pressable, not just
// the picture. The names of the panel and the note come from the caller, since nodes can be looked
// up by name.
Tile buildTile(Node& parent, std::string name, std::string_view picture, Text title, std::string noteName, Text note) {
    Shape& panel = style::panel(parent, std::move(name)).outline(style::LINE).height(FILL).padding(12, 0).gap(8);
    // The box keeps 64 units of room whatever the size of the image inside, so a caller can shrink
    // the picture to 44 and the texts still start at the same place in every tile.
    Image& image = style::image(style::box(panel, "Picture").size(64), "Image", picture).size(FILL);
    Box& texts = style::column(panel, "Texts", 2).align(Anchor::Left);
    style::label(texts, "TextName", std::move(title), 26).left();
    return {style::pressable(panel), image, style::note(texts, std::move(noteName), std::move(note)).left()};
}

// Puts an open and a locked tile into the same box; showChallengeRow activates one and deactivates
// the other by level. It finds them by name, so the two button names here must match the ones
// there letter for letter. Both tiles share one click handler, which tests the level itself.
void buildItemChallenge(Songbook& home, Node& parent) {
    Node& item = *(home.itemChallenge = &style::box(parent, "ItemChallenge").node());
    const Tile open =
        buildTile(item, "ButtonEnterChallenge", "ui/trophy", tr("challenge"), "TextRemain", tr("win_prizes"));
    // Starts hidden, so the locked tile is the one seen until showChallengeRow has run.
    open.button.hidden().onClick(home, &Songbook::onClickButtonEnterChallenge);
    // The countdown writes through this bound setter; the text given to buildTile stands until its
    // first call.
    open.note.tint(style::GOLD).node().add<ChallengeCountDown>().textCountDown = boundTo(open.note, &Label::setText);

    const Text required = tr("from_level", {{"LEVEL", Songbook::CHALLENGE_LEVEL}});
    const Tile locked = buildTile(item, "ButtonEnteDisabled", "icons/lock", tr("challenge"), "TextRequire", required);
    locked.picture.tint(style::QUIET).size(44);
    locked.button.onClick(home, &Songbook::onClickButtonEnterChallenge);
}

// Holds two separate click targets, the question with its stars and the button, each with its own
// handler. The five stars are plain icons: a click on one counts as a click on the question,
// whichever star it is.
void buildItemRate(Songbook& home, Node& parent) {
    Node& item = *(home.itemRate = &style::panel(parent, "ItemRate").padding(style::MARGIN, style::GAP).node());
    Box& question = style::column(item, "ButtonSuggestRate", 8).align(Anchor::Left);
    home.buttonSuggestRate = &style::pressable(question).onClick(home, &Songbook::onClickButtonSuggestRate);
    style::label(question, "TextQuestion", tr("msg_rate_title", {{"NAME", deviceInfo::productName()}})).left();
    Box& stars = style::row(question, "Stars", 8);
    for (int i = 0; i < 5; ++i) style::icon(stars, "star_gold", 36);
    Button& rate = style::button(item, "ButtonRate", tr("rate_now")).size(FIT, style::TOUCH).padding(style::MARGIN, 0);
    style::partsOf(rate.onClick(home, &Songbook::onClickButtonRate)).label->fontSize(24);
}

// Fills the scrolling list. Each builder adds to the same content node, so the order of the calls
// is the order of the items.
void buildMusicList(Songbook& home, Node& parent) {
    home.musicList = &style::list(parent, "MusicList");
    Node& list = home.musicList->content();

    home.itemSuggest = &buildItemSugguestSongV2(list);
    // Goes into the column that the suggestion's builder has made. The result of find is
    // dereferenced at once, so a node named Texts must exist there.
    Button& start = style::primaryButton(*home.itemSuggest->node().find("Texts"), "ButtonStart", tr("start"));
    // The width fits the text but never falls below 248: a short translation still gets a broad
    // button, and a long one stretches it.
    start.size(FIT, 80).minSize(248, 0).margin({.top = 12}).onClick(home, &Songbook::onClickButtonStart);

    Box& tiles = style::row(list, "Tiles").height(96);
    buildItemChallenge(home, tiles);
    const Tile mySong =
        buildTile(tiles, "ButtonChooseFile", "icons/folder", tr("play_my_song"), "TextHint", tr("add_mp3"));
    mySong.picture.tint(style::MINT).size(44);
    mySong.button.onClick(home, &Songbook::OnClickChooseFile);

    Box& tabs = style::row(list, "Tabs", 0).margin(0, -4);
    home.tabEasy = &buildDifficultyTab(tabs, "TabEasy", difficultyName(SongDifficulty::Easy));
    home.tabNormal = &buildDifficultyTab(tabs, "TabNormal", difficultyName(SongDifficulty::Normal));
    home.tabHard = &buildDifficultyTab(tabs, "TabHard", difficultyName(SongDifficulty::Hard));
    home.tabFavorite = &buildDifficultyTab(tabs, "TabFavorite", tr("favorites"));

    home.listSongLayout = &buildSongList(list);
    home.itemNoFavorites = &style::column(list, "ItemNoFavorites").padding(96, 48).node();
    style::icon(*home.itemNoFavorites, "heart_outline", 72, style::ROSE);
    style::paragraph(*home.itemNoFavorites, "TextHint", tr("no_favorites")).tint(style::QUIET);
    // Only the node is kept, as showChallengeRow does no more than switch the item on and off. It
    // tests the pointer, because it may run before this line.
    home.itemMagicBox = buildILvMagicBoxSB(list).node();
    buildItemRate(home, list);
}

// The footer floats at the bottom edge of the page instead of taking a place in its column.
// groupFooter must be set here before buildSongbookScene dereferences it for the settings page.
void buildFooter(Songbook& home, Node& page) {
    Shape& footer = style::shape(page, "Footer", mix(style::NIGHT, style::CARD, 0.45f)).solid();
    home.groupFooter = &footer.floating(Anchor::Bottom).row(8).align(Anchor::Bottom).box();
    style::divider(footer).fill(style::LINE.withAlpha(0.5f)).floating(Anchor::Top);
    // Makes one tab and returns its TwoStateObject, the part that switches the tab between its two
    // looks. `grow` lets the tabs share the width of the row.
    const auto add = [&](std::string name, Text text, std::string_view icon, void (Songbook::*handler)()) {
        Node& tab = style::pillTab(footer, std::move(name), std::move(text), icon).grow().onClick(home, handler);
        return tab.get<TwoStateObject>();
    };
    home.buttonMusic = add("ButtonGroupMusic", tr("music"), "music", &Songbook::onClickButtonGroupMusic);
    home.buttonShop = add("ButtonGroupShop", tr("shop"), "shop", &Songbook::onClickButtonGroupShop);
    home.buttonSetting = add("ButtonGroupSetting", tr("setting"), "settings", &Songbook::onClickButtonGroupSetting);
}

}  // namespace

void buildSongbookScene(Node& root) {
    // Stands beside the canvas and not inside it, so it is no part of the page that fades.
    root.addChild("SongPreviewer").add<SongPreviewer>();
    Canvas& canvas = style::canvas(root, "Songbook", style::ORDER_SCENE);
    auto& home = canvas.node().add<Songbook>();
    style::backdrop(canvas);

    Box& page = style::box(canvas, "Page").column();
    home.songbookAnim = &style::fadeStates(page);
    // The fade keeps its pace when game time is slowed or stopped. returnToChallenge counts on
    // this, as it waits in unscaled seconds.
    home.songbookAnim->unscaled = true;
    Node& header = buildHeader(home, page);

    Box& groups = style::box(page, "Groups");
    buildMusicList(home, groups);
    home.shopList = &style::box(groups, "ShopList");
    buildPageShop(*home.shopList);
    home.settingList = &style::box(groups, "SettingList");
    // Must follow the creation of all three groups: the loop gives a fade only to the children
    // that exist by now.
    for (Node* group : groups.node().children()) style::fadeStates(*group);
    buildFooter(home, page);
    buildPageSetting(*home.settingList, header, *home.groupFooter);
}
