/*
 * Follows the song catalogue from its sources to its lookups: the built-in table, a list cached
 * earlier and a list fresh from the cloud all end up in SongData::listSong, which the other
 * helpers search. A cached list that can't be read falls back to the table, while a fresh one
 * throws and leaves the current list alone. The catalogue is shared state, so the tests build it
 * before they look anything up.
 */
#include "engine/io/prefs.h"
#include "music/song_cover_data.h"
#include "music/song_helper.h"
#include "state/player_sync.h"
#include "support/stage.h"

namespace {

using Catalogue = Stage;
using Ids = std::vector<std::string>;

// Wraps the entries in the envelope that the cloud answer has; an empty string gives a valid list
// with no songs.
std::string listOf(const std::string& songs) {
    return R"({"result": {"songs": [)" + songs + "]}}";
}

Ids ids() {
    Ids result;
    for (const SongRef& song : SongData::listSong()) result.push_back(song->id);
    return result;
}

TEST_F(Catalogue, StartsAsTheBuiltInTableByLevel) {
    SongData::buildListSong();
    const auto& songs = SongData::listSong();
    ASSERT_EQ(songs.size(), 30u);
    EXPECT_EQ(songs[0]->id, "paper_comet_e");
    EXPECT_TRUE(std::ranges::is_sorted(songs, {}, &SongData::levelToUnlock));
    EXPECT_EQ(std::ranges::count_if(songs, &SongData::isBuildinSong), 20);
    for (const SongRef& song : songs) EXPECT_EQ(SongCoverData::coverOf(*song), "covers/" + song->fileAudio);
}

TEST_F(Catalogue, ACachedListReplacesTheTableUnlessItIsUnreadable) {
    // The entries are given out of level order, so the order checked below must come from sorting:
    // level 1 before level 4.
    SongData::cacheCloudSongsV3(
        listOf(R"({"sId": "b_n", "fAudio": "b", "level": 4, "dif": 1, "revision": 2, "at": null},
                                         {"sId": "a_e", "fAudio": "a", "level": 1, "so2": -97, "lyric": 1})"));
    SongData::buildListSong();
    EXPECT_EQ(ids(), (Ids{"a_e", "b_n"}));
    EXPECT_EQ(SongData::find("a_e")->so2, 1);
    EXPECT_TRUE(SongData::find("a_e")->checkLapLimited(1));
    EXPECT_FALSE(SongData::find("b_n")->checkLapLimited(9));
    EXPECT_EQ(SongData::find("b_n")->pathAudio, "Musics/b.mp3");
    EXPECT_EQ(SongData::find("b_n")->pathTrackData, "TrackData/b_n.bytes");
    EXPECT_EQ(SongCoverData::coverOf(*SongData::find("b_n")), SongCoverData::defaultSongCover);

    // An empty list is still readable, so it replaces the table and leaves no songs, unlike the
    // broken text further down.
    SongData::cacheCloudSongsV3(listOf(""));
    SongData::buildListSong();
    EXPECT_EQ(ids(), Ids{});

    SongData::cacheCloudSongsV3("{");
    SongData::buildListSong();
    EXPECT_EQ(ids().size(), 30u);
    EXPECT_TRUE(logged("buildListSongWithCloudSongs error"));
}

TEST_F(Catalogue, AFreshListThatCannotBeReadChangesNothing) {
    SongData::buildListSong();
    // The last text is well-formed JSON with a level of the wrong type, and it has to fail as a
    // whole too.
    for (const std::string& text : Ids{"", "<html>", "{}", R"({"result": {}})", listOf(R"({"level": "high"})")}) {
        EXPECT_THROW(SongData::buildListSongWithCloudSongsV3(text), std::runtime_error) << text;
        EXPECT_EQ(ids().size(), 30u);
    }
}

TEST_F(Catalogue, NoEntryReachesOutsideTheSongFolders) {
    // The refused entries climb out of the folder, lack an sId, give an absolute path, and end in
    // a NUL that the JSON escape produces. One bad entry costs just itself, so the good one stays.
    SongData::buildListSongWithCloudSongsV3(listOf(R"({"sId": "../prefs", "fAudio": "a"}, {"fAudio": "a"},
        {"sId": "a", "fAudio": "/storage/secret"}, {"sId": "b", "fAudio": "b\u0000"}, {"sId": "good", "fAudio": "a"})"));
    EXPECT_EQ(ids(), Ids{"good"});
    EXPECT_TRUE(logged("../prefs"));
}

TEST(SongIds, CarryTheirDifficultyOrAreEmptyForAnUnknownOne) {
    const std::pair<int, const char*> cases[] = {{0, "abc_e"}, {1, "abc_n"}, {2, "abc_h"}, {3, ""}, {5, ""}, {-1, ""}};
    for (const auto& [difficulty, id] : cases) {
        EXPECT_EQ(SongData::idOf("abc", SongDifficulty(difficulty)), id);
        // As the player's own songs are listed: one of an unknown difficulty is left out.
        const SongRef song = SongData::cloudSongToLocalSong(
            {.sId = SongData::idOf("abc", SongDifficulty(difficulty)), .fAudio = "abc", .dif = difficulty});
        // An empty id must give a null song, shown here as "left out" so that both outcomes
        // compare as text.
        EXPECT_EQ(song ? song->id : "left out", *id ? id : "left out");
    }
}

TEST_F(Catalogue, TheNextDifficultyStaysInItsSeries) {
    SongData::buildListSong();
    const auto next = [](const char* id) { return SongHelper::findPossibleSongInNextDifficulty(SongData::find(id)); };
    EXPECT_EQ(next("far_side_e")->id, "far_side_n");
    EXPECT_EQ(next("far_side_n")->id, "far_side_h");
    // The hardest song of a series, a song with no harder sibling and an id that isn't listed all
    // give null.
    EXPECT_FALSE(next("far_side_h") || next("paper_comet_n") || next("unknown"));

    SongData::buildListSongWithCloudSongsV3(
        listOf(R"({"sId": "a", "fAudio": "a"}, {"sId": "b", "fAudio": "b", "dif": 1})"));
    // Consecutive songs with rising difficulty are not enough: "a" and "b" belong to different
    // series.
    EXPECT_FALSE(next("a"));
}

TEST_F(Catalogue, FavouritesAndUnlocksAreStored) {
    // The second "b" must neither add an entry nor move the first one, so the order stays b, a.
    for (const char* id : {"b", "a", "b", "c"}) SongHelper::addToFavorite(id);
    SongHelper::removeFromFavorite("c");
    SongHelper::initListFavorite();
    EXPECT_EQ(SongHelper::listFavorite(), (Ids{"b", "a"}));

    struct : PlayerSync {
        void sendSongUnlocked(const std::string& id) override { sent.push_back(id); }
        Ids sent;
    } sync;
    PlayerSync::bind(sync);
    // setUnlocked also reports the song through the bound PlayerSync; setUnlockedToLocal stores it
    // without sending, so "b" is missing from the sent ids.
    SongHelper::setUnlocked("a");
    SongHelper::setUnlockedToLocal("b");
    EXPECT_EQ(sync.sent, Ids{"a"});
    EXPECT_EQ(prefs::getInt("song_unlockeda"), 1);
    EXPECT_TRUE(SongHelper::isSongUnlocked("b"));
}

}  // namespace
