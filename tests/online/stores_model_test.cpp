// The stores that hold what the player is owed, each walked through a long seeded sequence of steps and held, after
// every step, against a small model of what must be true. The device is the real one (the player state, the
// pending-sync store, the backend client), in lives that may be killed at any step (support/lives.h): between two
// frames, which stands for any moment, as the writes of a frame reach the disk together or not at all. The network is
// a stand-in that keeps each request until the walk answers it: accepted, refused, with its answer lost, late, or
// before an older one. The backend is a small one of the walk's own. One walk goes over the real transport instead,
// to that backend served on loopback, through a proxy that fails the calls that the walk picks.
//
//     ZUMBREL_MODEL_STEPS  steps of each walk (default 3000)
//     ZUMBREL_WIRE_STEPS   steps of the walk on the wire (default 400)
//     ZUMBREL_MODEL_SEEDS  the seeds, each a walk of its own (default 1)
//
// The backend, as the real one, applies each request id once and answers a repeat with 159: a change whose answer was
// lost counts once, however often it is sent again.
#include "online/store_walk.h"

TEST_F(StoreModel, TheEconomysCountsAgreeWithTheBackend) {
    walkEverySeed(ECONOMY);
}

TEST_F(StoreModel, NoPendingUserDataIsLost) {
    walkEverySeed(USER_DATA);
}

TEST_F(StoreModel, NoPendingChallengeScoreIsLost) {
    walkEverySeed(CHALLENGE);
}

TEST_F(StoreModel, ScoresOfAnEndedSeasonCountInItOrThePlayerIsToldTheyCameTooLate) {
    walkEverySeed(SEASON_ENDS);
}

TEST_F(StoreModel, ASignUpKeepsTheDevicesProgress) {
    walkEverySeed(SIGN_UP);
}

TEST_F(StoreModel, APrizeClaimedLandsOnce) {
    walkEverySeed(PRIZES);
}

TEST_F(StoreModel, NothingOwedIsLostOrDoubledOnTheWire) {
    walkEverySeed(ON_THE_WIRE, true);
}

TEST_F(StoreModel, WalksThatFoundAFaultStayMended) {
    struct Found {
        const char* fault;
        Weights weights;
        std::uint64_t seed;
        int steps;  // past the step that failed
    };
    const Found walks[]{
        {"a run's scores, uploaded after the season came back from the backend without those still pending, took "
         "their place in the store",
         CHALLENGE, 4, 250},
        {"the scores that a new season's upload set aside were kept in memory only, and a kill lost them", CHALLENGE, 2,
         350},
        {"the planet, road and theme chosen before the sign-up never reached the new account", SIGN_UP, 2, 80},
        {"scores that waited in the queue said that they left when they joined it, so the backend counted the wait as "
         "time after the run and refused those of a run that ended before its season as too late",
         SEASON_ENDS, 1, 320},
    };
    for (const auto& [fault, weights, seed, steps] : walks) {
        if (const std::string failure = walk(seed, steps, weights); !failure.empty())
            ADD_FAILURE() << fault << "\n" << failure;
    }
}
