#include "platform/sign_in_kits.h"

#include <sys/stat.h>

#include <optional>

#include "engine/io/files.h"
#include "platform/config.h"
#include "support/stage.h"

namespace {

struct DesktopSignIn : Stage {
    ~DesktopSignIn() override { config::set("signIn.profile", json::Value()); }

    // What the kit answered at once, if it did.
    static std::optional<SignInResult> signInWith(const files::Path& profile) {
        config::set("signIn.profile", profile.string());
        std::optional<SignInResult> answered;
        SignInKits::get().googleSignIn({},
                                       [&](const SignInResult& result, const SignInProfile&) { answered = result; });
        return answered;
    }
};

}  // namespace

// The file that keeps the made-up identities may be named by the player: what cannot be a few identities is refused
// at once, without waiting on a pipe or reading a device without end.
TEST_F(DesktopSignIn, AProfileFileThatIsNoSmallRegularFileIsRefusedAtOnce) {
    const files::Path pipe = data / "profile.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const files::Path huge = data / "huge.json";
    // Well formed, so that only its size refuses it.
    files::write(
        huge, R"({"Google": {"email": "a@mail.invalid", "name": ")" + std::string(1 << 20, 'a') + R"(", "id": "1"}})");

    for (const files::Path& file : {huge, pipe, files::Path("/dev/zero")}) {
        SCOPED_TRACE(file.string());
        const auto answered = signInWith(file);
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->error, "no profile");
        EXPECT_TRUE(logged("The sign-in profile " + file.string() + " can't be read"));
    }
}
