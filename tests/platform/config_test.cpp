/*
 * Checks how settings are read, with dotted keys and fallbacks, and how the file store turns names
 * into addresses and tells its own from others. Both rest on the same global config, so a value
 * set here also steers the store.
 */
#include "platform/config.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/io/web.h"
#include "platform/file_store.h"
#include "support/temp_folder.h"

TEST(Config, DotsAreNestedObjectsAndUnfitValuesFallBack) {
    const TempFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    // With no path given, a missing file is no error and the defaults hold; a path that is named
    // must be readable, as the next test shows.
    config::load();
    EXPECT_FALSE(config::isEditor());

    files::write(folder / "zumbrel/config.json", R"({"editor": true, "backend": {"url": "a", "port": "many"}})");
    config::load();
    config::set("backend.appId", "b");
    EXPECT_TRUE(config::isEditor());
    EXPECT_EQ(config::getString("backend.url") + config::getString("backend.appId"), "ab");
    EXPECT_EQ(config::getInt("backend.port", 7), 7);
    EXPECT_EQ(config::getString("backend.url.deeper", "none"), "none");
}

TEST(Config, AFileThatCannotBeReadIsAnError) {
    const TempFolder folder;
    files::write(folder / "cut", R"({"editor": )");
    files::write(folder / "list", "[]");
    for (const char* name : {"missing", "cut", "list", "."}) {
        EXPECT_THROW(config::load(folder / name), std::runtime_error) << name;
    }
}

TEST(FileStore, NamesNeverLeadOutOfTheStore) {
    const std::string own = *fileStore::downloadUrl("a song.mp3");
    const std::string root = web::fileUrl((files::resourceFolder() / "store/").string());
    EXPECT_EQ(own, root + "a%20song.mp3");
    EXPECT_TRUE(fileStore::isLocalObject(own));
    EXPECT_FALSE(fileStore::downloadUrl("../secret"));
    // The second address hides the same step upwards in escapes, so the check must look at the
    // decoded path.
    for (const auto& url : {root + "../secret", root + "%2e%2e%2fsecret", std::string("file:///etc/passwd")}) {
        EXPECT_FALSE(fileStore::isLocalObject(url)) << url;
    }

    // Once a remote store is set, even the store's own local address no longer counts as local.
    config::set("fileStore.url", "https://files.example/songs");
    EXPECT_EQ(fileStore::downloadUrl("a?.mp3"), "https://files.example/songs/a%3F.mp3");
    EXPECT_FALSE(fileStore::isLocalObject(own));
}
