/*
 * Drives the loader against a file store on loopback and checks what it plays, what it caches and
 * what it tells the player. A load fetches audio and beats, stores them, decodes the audio and
 * then calls back; a newer request or a cancel ends it without a callback. The tests often load a
 * different song in between, because asking for the song that is already loaded would be answered
 * at once and would not touch the cache.
 */
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "music/music_stage.h"

namespace {

using Loader = MusicStage;
using Names = std::set<std::string>;
using Fault = HttpPeer::Fault;

const ClickTrack three{{0.5, 1, 1.5}, 2};
const ClickTrack two{{1, 2}, 3};

TEST_F(Loader, FetchesEachFileOnceAndAgainForANewRevision) {
    const SongRef a = offer("a", three);
    ASSERT_TRUE(load(a));
    EXPECT_EQ(loader.notes(), (std::vector{22050, 44100, 66150}));
    // Three beats plus two at the end. A lead one gap before 22050 would sit at sample 0, and it
    // is not added.
    EXPECT_EQ(loader.addNecessaryNotes()->noteCount(), 5);
    EXPECT_EQ(loader.noteCount(), 3) << "a hop run's extra beats are its own";
    EXPECT_NEAR(player.getMusicLength(), 2, 0.001);
    EXPECT_EQ(cachedFiles(), (Names{"a.bytes", "a.mp3"}));
    EXPECT_TRUE(screens.popups[0].isShown && !screens.popups[0].isOpen && screens.popups[0].progress == 1);

    ASSERT_TRUE(load(SongData::defaultSongs()[0]));
    ASSERT_TRUE(load(a));
    // Still the audio and the beats of the first load, so the second one came from the cache.
    EXPECT_EQ(store.requests().size(), 2u);

    ASSERT_TRUE(load(SongData::defaultSongs()[0]));
    // The higher revision makes the cached files stale. Both are fetched again, under the same
    // names, and the revision is stored for the next comparison.
    ASSERT_TRUE(load(offer("a", two, 7)));
    EXPECT_EQ(loader.noteCount(), 2);
    EXPECT_NEAR(player.getMusicLength(), 3, 0.001);
    EXPECT_EQ(prefs::getInt("revision_a"), 7);
    EXPECT_EQ(screens.popups.size(), 2u);
}

// Or the two songs would share the memory while the new one decodes.
TEST_F(Loader, AFetchedSongLetsTheLastOnesAudioGoFirst) {
    ASSERT_TRUE(load(SongData::defaultSongs()[0]));
    ASSERT_GT(player.getMusicLength(), 0);
    // No frame runs between this call and the checks, so the old audio has to go inside loadSong
    // itself.
    loader.loadSong(offer("a", three), {});
    EXPECT_EQ(player.getMusicLength(), 0);
    EXPECT_FALSE(player.isPlaying());
}

// A device path is read only for a song of the device's own picker, never for one that a server names.
TEST_F(Loader, ARevisedSongNeverFetchedComesQuietlyFromTheStoreWhateverItsName) {
    ASSERT_TRUE(load(offer("storage", three, 5)));
    // The popup is created but hidden, unlike the one for a song without a revision in the first
    // test.
    EXPECT_FALSE(screens.popups[0].isShown);
    EXPECT_EQ(cachedFiles(), (Names{"storage.bytes", "storage.mp3"}));
    EXPECT_EQ(prefs::getInt("revision_storage"), 5);
}

TEST_F(Loader, AskingAgainWaitsForTheAudioAndAnswersOnlyTheNewest) {
    const SongRef song = SongData::defaultSongs()[0];
    std::string calls;
    loader.loadSong(song, [&] { calls += "first"; });
    // Asking again for the same song replaces the waiting callback, so "first" must never appear.
    // The new one still has to wait until the player holds the audio.
    loader.loadSong(song, [&] { calls += player.getMusicLength() > 0 ? "second" : "too early"; });
    run(0.1f);
    // Now the song is loaded, and the callback runs before loadSong returns.
    loader.loadSong(song, [&] { calls += ", at once"; });
    EXPECT_EQ(calls, "second, at once");
}

TEST_F(Loader, AFaultyServerCostsOneDialogAndLeavesNoBadFile) {
    // Shortens the wait for a stalled transfer, so that it ends well within the 60 that load
    // allows.
    web::setStallTimeout(2);
    const std::string mp3 = three.mp3();
    const std::string beats = three.beatFile();
    const struct {
        const char* name;
        HttpPeer::Reply audio;
        HttpPeer::Reply beats;
    } cases[] = {
        {"missing", {"gone", 404}, {"gone", 404}},
        {"cut_audio", {mp3, 200, Fault::Cut}, {beats}},
        {"cut_beats", {mp3}, {beats, 200, Fault::Cut}},
        {"stalled", {mp3, 200, Fault::Stall}, {beats}},
        {"rubbish_audio", {"<html>Sign in</html>"}, {beats}},
        {"rubbish_beats", {mp3}, {"<html>Sign in</html>"}},
    };
    for (const auto& faulty : cases) {
        const std::string name = faulty.name;
        SCOPED_TRACE(name);
        const SongRef song = offer(name, three);
        // Replaces the good replies that offer has just set up.
        store.serve("/" + name + ".mp3", faulty.audio);
        store.serve("/" + name + ".bytes", faulty.beats);
        screens.dialogs.clear();

        EXPECT_FALSE(load(song));
        // Gives a late second dialog the chance to appear before they are counted.
        run(0.2f);
        EXPECT_EQ(screens.dialogs.size(), 1u);
        EXPECT_FALSE(screens.popups.back().isOpen || loader.songData());
        // A good half may stay in the cache, such as the audio of rubbish_beats, but whatever is
        // there has to be complete byte for byte.
        for (const std::string& file : cachedFiles()) {
            const auto bytes = files::read(data / (file.ends_with(".mp3") ? "Musics" : "TrackData") / file);
            EXPECT_TRUE(bytes == mp3 || bytes == beats) << file;
        }
        // The store is whole again, and nothing from the failed attempt may stand in the way of a
        // retry.
        EXPECT_TRUE(load(offer(name, three)));
    }
}

TEST_F(Loader, ACancelOrAnotherSongEndsADownloadQuietly) {
    const SongRef slow = offer("slow", three);
    store.serve("/slow.mp3", {three.mp3(), 200, Fault::Stall});
    // Stops with the stalled audio partly received. ASSERT_TRUE returns from this lambda alone,
    // not from the test around it.
    const auto startHalfway = [&] {
        loader.loadSong(slow, [] { ADD_FAILURE() << "an abandoned load called back"; });
        ASSERT_TRUE(runUntil([&] { return screens.popups.back().progress > 0.4f; }));
    };

    startHalfway();
    screens.popups.back().onCancel();
    EXPECT_FALSE(loader.songData());
    // The transfer itself must end soon after the cancel, not just its popup.
    EXPECT_TRUE(runUntil([] { return !web::isBusy(); }, 0.1f));

    startHalfway();
    ASSERT_TRUE(load(offer("other", two)));
    // The first popup belongs to the cancelled download, so index 1 is the one that the other song
    // interrupted.
    EXPECT_FALSE(screens.popups[1].isOpen);
    EXPECT_EQ(loader.noteCount(), 2);
    EXPECT_FALSE(cachedFiles().contains("slow.mp3") || cachedFiles().contains("slow.mp3.part"));

    EXPECT_TRUE(load(offer("slow", three)));
    EXPECT_TRUE(screens.dialogs.empty());
}

TEST_F(Loader, ADamagedCachedFileIsDroppedAndFetchedAgain) {
    const SongRef song = offer("a", three);
    ASSERT_TRUE(load(song));
    // Takes the audio and the beats in turn. The failed load drops the damaged file, which is why
    // the load right after it succeeds.
    for (const auto& file : {song->audioFile(), song->trackDataFile()}) {
        ASSERT_TRUE(load(offer("other", two)));
        files::write(file, "damaged");
        EXPECT_FALSE(load(song));
        EXPECT_EQ(loader.noteCount(), 2) << "the beats still belong to the audio in the player";
        EXPECT_TRUE(load(song));
    }
    EXPECT_EQ(screens.dialogs.size(), 2u);
}

TEST_F(Loader, OfflineItSaysSoAndNeverLogsAQuery) {
    config::set("network.connected", false);
    // The file name is appended to this address, so the query would show up in any log line that
    // quoted the whole of it.
    config::set("fileStore.url", HttpPeer::deadUrl() + "/?token=secret&name=");
    EXPECT_FALSE(load(offer("a", three)));
    EXPECT_EQ(screens.dialogs, std::vector<std::string>{"msg_connection_fail"});
    EXPECT_TRUE(logged("Download error"));
    EXPECT_FALSE(logged("secret"));
}

TEST_F(Loader, EverySongOfTheTableLoadsWithNoNetwork) {
    config::set("fileStore.url", nullptr);
    for (const SongRef& song : SongData::defaultSongs()) {
        ASSERT_TRUE(load(song)) << song->id;
        // The last beat has to fall before the audio ends, or the track would outlast its music.
        EXPECT_LT(loader.sampleToSecond(loader.notes().back()), player.getMusicLength()) << song->id;
    }
    EXPECT_TRUE(load(SongData::songTest()));
    EXPECT_EQ(cachedFiles().size(), 14u);
}

}  // namespace
