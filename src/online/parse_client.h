// The backend client: one operation for each call, and what its answer changes on the device.
// Every callback is called exactly once, from a later frame; one that may outlive a component must hold a Ref to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/action_queue.h"
#include "engine/io/web.h"
#include "engine/scene/routine.h"
#include "online/attl_helper.h"
#include "online/challenge/challenge_data.h"
#include "online/challenge/pending_claim.h"
#include "online/wire/records.h"

class ParseClient {
public:
    // The outcomes of a sign-up.
    static constexpr int CODE_PARSE_CLOUD_ERROR = 141;
    static constexpr int CODE_DENIED_LOGIN = 140;         // the player kept the device's progress
    static constexpr int CODE_PARSE_CLOUD_SUCCESS = 200;  // an account taken over by a device without progress
    static constexpr int CODE_PARSE_FIRST_LOGIN = 201;    // a new account
    static constexpr int CODE_USER_EXISTED = 202;         // the player is being asked; 140 or 250 follows
    static constexpr int CODE_ACCEPTED_LOGIN = 250;       // the player took the account's progress

    // Creates or takes over the account of "displayName", "providerId", "providerUid" and "email". Unlike the others,
    // this callback hears twice when the player is asked, and at once when a field is missing.
    static void signup(const web::Fields& userParams, std::function<void(int code)> callback);

    // For a signed-in player these keep the change as pending, and send all that is pending unless the queue is busy.
    static void updateGems(int amount);
    static void updateXp(int amount);
    static void updatePurchasedPlanets(int id);
    static void updatePurchasedRoads(int id);
    static void setSongUnlocked(const std::string& songId);
    // Sends what earlier launches left pending.
    static void runATTLAtStartup();

    static void getSongListFromServer();
    static void updateSongRecord(const std::string& songId, GameMode mode, int score, int stars);
    // No rows when the board is empty or the call fails, and `failed` tells the two apart: no answer, an error of the
    // backend, or one that is not its own. A screen wants LeaderboardHelper::load.
    static void getSongLeaderboardGlobal(const std::string& songId, GameMode mode,
                                         std::function<void(std::vector<SongRecord>, bool failed)> callback);

    // The challenge. A failed call gives nothing and leaves the caches as they were.
    using ChallengeCallback = std::function<void(std::optional<ChallengeData>)>;

    static void getChallengeTimeLeft(std::function<void(std::optional<ChallengeTimeLeft>)> callback);
    static void getChallengeData(ChallengeCallback callback);
    // The ended season while its prize waits, else the running one.
    static void getChallengeDataOldBeforeNew(ChallengeCallback callback);
    static void getChallengeRecordBySeason(int season, ChallengeCallback callback);
    // Gives the running season, whose isOldRecordClaimed says that the prize must not be granted. The claim stays
    // pending until an answer comes, and is sent again, with the same id, by a later claim or resendPendingClaim.
    static void setClaimedToRecord(int season, const ChallengePrize& prize, ChallengeCallback callback);
    // At start-up and sign-in: a claim whose answer never came, whose prize this grants when the answer does.
    static void resendPendingClaim();
    static void updateChallengeRecord(int season, int score1, int score2, int score3, int completion);
    // Sends the pending challenge scores, unless they are on their way already.
    static void syncATTLChallengeRecordToServer();

private:
    static void sendClaim(const PendingClaim& claim, ChallengeCallback callback);
    static ParseUser createATTLUser(ATTLType requestType);
    static void sendUserData(ATTLType requestType, std::function<void()> callbackOnSuccess = {});
    static void sendUserDataUnlessBusy(ATTLType requestType);
    static void deliverUserData(ATTLType requestType, std::function<void()> callbackOnSuccess,
                                GeneralAction::Completion freeQueue, bool mayFollow);
    static void onUpdateUserDataSuccess(const Kelvor::Parse::UserResponse& userResponse);
    static void onUpdateUserDataError(const ParseUser& userRequest, const std::string& reason);

    static void takeOver(const ParseUser& account, const std::string& providerId);
    static void updateDataFromLocalToServer(const ParseUser& account, const ParseUser& signedUpWith);
    static void updateUserDataFromLocalToServer(std::function<void()> callbackOnSuccess);

    // The names of the cloud functions that most modes have their own of.
    static std::string getMethodName_getSongRecords(GameMode mode);
    static std::string getMethodName_updateSongRecord(GameMode mode);
    static std::string getMethodName_updateSongRecords(GameMode mode);
    static std::string getMethodName_getSongLeaderboardGlobal(GameMode mode);

    static Routine getDataFromServerToLocal();
    static void getSongRecords(GameMode mode);
    static void keepLocalRecordsPending();
    static void syncLocalRecordsToServer();
    static void syncATTLRecordsToServer();
};
