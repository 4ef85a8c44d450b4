/*
 * Builds the parts that leaderboard pages share, in two steps. A page calls buildLeaderboardFrame,
 * adds its popup component and its own content, and then calls buildLeaderboardList, which fills
 * the component's pointers. The list and the two notices lie in one body and start hidden.
 */
#include "ui/leaderboard/leaderboard_page.h"

namespace {

constexpr float BANNER_ROOM = 120;  // lets the last row be scrolled clear of a banner

Node& buildNotice(Node& parent, std::string name) {
    Box& notice = style::column(parent, std::move(name), style::MARGIN).padding(96, 0).at(Anchor::Center, {0, 80});
    style::fadeStates(notice.hidden());
    return notice;
}

}  // namespace

Node& buildLeaderboardFrame(Node& parent, std::string name) {
    Node& page = style::page(parent, std::move(name));
    // The Popup is looked up on the click, because the caller adds it only after this function has
    // returned.
    style::pageHeader(page, tr("leaderboard")).onClick([&page] { page.get<Popup>()->Close(); });
    return page;
}

void buildLeaderboardList(LeaderboardPage& page) {
    page.hasPrivateBackground = true;
    // Needs the title that the frame's header has made, so the frame must come first.
    style::pressable(*page.node().find("TextTitle")).onClick(page, &LeaderboardPage::keepVerticalLayoutAtZeroPoint);
    Box& body = style::box(page.node(), "Body");

    page.listView = &style::list(body, "ListView", 8).hidden();
    page.listView->content().padding({style::MARGIN, 0, style::MARGIN, BANNER_ROOM});
    style::fadeStates(*page.listView);
    // Made before the podium and the rows, so it stands above them and scrolls away with them.
    page.itemConnectionFail =
        &style::paragraph(page.listView->content(), "TextConnectionFail", tr("msg_connection_fail"))
             .tint(style::QUIET)
             .node();
    page.itemConnectionFail->setActive(false);
    page.itemTopLeaderboard = &buildItemTopLeaderboard(page.listView->content());

    page.groupLoading = &buildNotice(body, "GroupLoading");
    style::spinner(*page.groupLoading, 96);
    style::label(*page.groupLoading, "TextLoading", tr("loading"), style::FONT_BODY, style::QUIET);

    page.itemEmpty = &buildNotice(body, "ItemEmpty");
    style::image(*page.itemEmpty, "Picture", "ui/trophy").size(200).setAlpha(0.5f);
    page.textEmpty = &style::paragraph(*page.itemEmpty, "TextEmpty", tr("leaderboard_empty")).tint(style::QUIET);
}
