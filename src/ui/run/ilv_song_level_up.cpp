/*
 * Runs a song row of the level-up panel, which offers either a play button or an ad that unlocks
 * the song. A watched ad leads through setSong into the same path as the play button: load the
 * song, close the popups, enter.
 */
#include "ui/run/ilv_song_level_up.h"

#include "engine/tween/tween.h"
#include "music/song_helper.h"
#include "music/song_loader.h"
#include "services/ad_manager.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/run/panel_level_up.h"
#include "ui/run/popup_result.h"

void ILvSongLevelUp::setSong(SongRef song) {
    // Comes first, since the lines below read the songData that it sets.
    showSong(std::move(song));
    node().setName(songData->id);
    const bool needsAd = songData->isTypeAd() && !SongHelper::isSongUnlocked(songData->id);
    groupUnlocked->setActive(!needsAd);
    groupAd->setActive(needsAd);
    adButtons.showAdReady(AdManager::isRewardedAdReady());
}

void ILvSongLevelUp::onClickButtonWatchAd() {
    watchRewardedAd("item_levelup", [row = Ref(*this), song = songData] {
        // Unlocks even if the row has gone during the ad, so the reward isn't lost. It also has to
        // precede setSong, which would otherwise show the ad button again.
        songStart::unlock(*song);
        if (!row) return;
        row->setSong(song);
        row->onClickButtonPlay();
    });
}

void ILvSongLevelUp::onClickButtonPlay() {
    SongLoader::instance().loadSong(songData, [row = Ref(*this), song = songData, mode = currentSongMode] {
        // Loading may outlast the row or the panel; a song that arrives too late must not start.
        if (!row || PanelLevelUp::instance->isClosing()) return;
        songStart::pausePreview();
        PanelLevelUp::instance->close();
        if (PopupResult::instance) PopupResult::instance->Close();
        // Not tied to the row, which closes with its panel, so the song and mode are captured by
        // value.
        tween::after(0.2f, [song, mode] { songStart::enter(song, mode); });
    });
}

ILvSongLevelUp& buildItemSongLevelUp(Node& parent) {
    Node& panel = style::panel(parent, "ItemSongLevelUp");
    auto& row = panel.add<ILvSongLevelUp>();
    row.pulse.peak = 1.1f;
    buildSongRowBody(row);
    row.groupUnlocked = &buildButtonPlay(panel).onClick(row, &ILvSongLevelUp::onClickButtonPlay).node();

    row.groupAd = &style::row(panel, "GroupAd").width(FIT).node();
    row.adButtons = buildSongAdButtons(*row.groupAd, boundTo(row, &ILvSongLevelUp::onClickButtonWatchAd));
    return row;
}
