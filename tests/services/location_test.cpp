/*
 * Checks how a player's country is found, stored and passed on. Three lookup services, all played
 * by one local HTTP peer, are asked in turn, and the system locale serves as the last resort. The
 * result goes through saveCountryCode into the preferences and the user, and a changed country of
 * a signed-in player is also handed to the backend.
 */
#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"
#include "platform/config.h"
#include "services/location_helper.h"
#include "state/client_user.h"
#include "state/player_sync.h"
#include "support/http_peer.h"
#include "support/stage.h"

using Location = Stage;

TEST_F(Location, AsksTheNextServiceOnlyAfterAnAnswerWithoutACountry) {
    HttpPeer peer;
    config::set("geoIp.jsonpUrl", peer.url("/1"));
    config::set("geoIp.jsonUrl", peer.url("/2"));
    config::set("geoIp.secondJsonUrl", peer.url("/3"));
    // The locale supplies the "at" expected when no service names a country. LANGUAGE is removed
    // because it can take precedence over LC_ALL.
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    unsetenv("LANGUAGE");
    auto& owner = root().add<Component>();

    const char* nowhere = R"(({"address":{"country_code":"XX"}}))";
    // Three answers and the expected country. XX, an empty object or a failure status passes the
    // question on, but an answer that is not JSON ends the search, so the BR behind "<html>" is
    // not used. Codes with control or non-ASCII characters count as no country.
    const std::array<const char*, 4> cases[]{
        {R"(({"address":{"country_code":"DE"}}))", "", "", "de"},
        {nowhere, R"({"countryCode":"VN"})", "", "vn"},
        {nowhere, R"({"countryCode":""})", R"({"country_code":"BR"})", "br"},
        {"({})", R"({"status":"fail"})", R"({"country_code":"IT"})", "it"},
        {nowhere, R"({"countryCode":"xx"})", R"({"country_code":"xx"})", "at"},
        {nowhere, "<html>", R"({"country_code":"BR"})", ""},
        {R"(({"address":{"country_code":"\u001b]0;x\u0007"}}))", R"({"countryCode":"d\u0007"})",
         R"({"country_code":"ÉS"})", "at"},
    };
    for (const auto& [first, second, third, country] : cases) {
        // Clears the country of the previous row, which would otherwise hide a lookup that stored
        // nothing.
        prefs::deleteAll();
        peer.serve("/1/jsonp", {first});
        peer.serve("/2/json/", {second});
        peer.serve("/3/json/", {third});
        LocationHelper::detectCountry(owner);
        finishWebRequests();
        EXPECT_EQ(prefs::getString("user_country_code"), country);
        EXPECT_EQ(LocationHelper::needToDetectCountry(), *country == '\0');
    }
    EXPECT_TRUE(logged("detectCountryV2: code = vn"));
    EXPECT_FALSE(logged("code = xx") || logged("\x1b") || logged("\x07") || logged("és"));
}

TEST_F(Location, IsDetectedOnceAWeek) {
    LocationHelper::saveCountryCode("fr");
    EXPECT_EQ(ClientUser::main().country, "fr");
    calendar::set(calendar::now() + std::chrono::days(6));
    EXPECT_FALSE(LocationHelper::needToDetectCountry());
    // Makes eight days in all, past the week; six were not enough.
    calendar::set(calendar::now() + std::chrono::days(2));
    EXPECT_TRUE(LocationHelper::needToDetectCountry());
}

TEST_F(Location, ANewCountryOfASignedInPlayerIsKeptForTheBackend) {
    struct : PlayerSync {
        void recordCountryCode(const std::string& code) override { recorded.push_back(code); }
        std::vector<std::string> recorded;
    } sync;
    PlayerSync::bind(sync);
    LocationHelper::saveCountryCode("fr");  // anonymous
    ClientUser& user = ClientUser::main();
    user.id = "u1";
    user.providerUid = "g1";
    LocationHelper::saveCountryCode("fr");
    // Of three saves just this one is recorded: the first came before the sign-in, and the second
    // repeated the country already stored.
    LocationHelper::saveCountryCode("de");
    EXPECT_EQ(sync.recorded, std::vector<std::string>{"de"});
}
