/*
 * Feeds damaged copies of real songs and pictures to the decoders and checks that each copy is
 * either refused or gives a result within sane bounds. Every round builds its mutator from the
 * loop's seed, which picks the original and the damage and is printed with a failure. The
 * undamaged originals come from two helpers, so a damaged copy starts out as something close to
 * decodable.
 */
#include <SDL_image.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3.h"
#include "engine/audio/samples.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "support/click_track.h"
#include "support/mutator.h"
#include "support/pacing.h"
#include "support/stage.h"

namespace {

class MutatedMedia : public Stage {
public:
    // The mix goes to a file in the test's own data folder. The destructor's body closes the audio
    // before the members of Stage are destroyed.
    MutatedMedia() { audio::open(audio::Output::Loopback, data / "mix.wav"); }
    ~MutatedMedia() override { audio::close(); }
};

bool isTidyText(const std::string& text) {
    // Decoding and encoding again gives back the same bytes only if nothing had to be replaced or
    // dropped, so broken UTF-8 shows up as a difference. The length is counted in UTF-16 units,
    // not bytes.
    return encoding::encodeUtf8(encoding::decodeUtf8(text)) == text && encoding::utf16Length(text) <= 200;
}

// A shipped song, cut after its first seconds so that each damaged copy decodes quickly, and one with tags.
std::vector<std::string> realMp3s() {
    const std::string song = files::readResource("Musics/far_side.mp3").value();
    return {song.substr(0, 48 << 10), ClickTrack{{0.5, 1.5}, 2}.mp3({"--tt", "Zwölf Tänze", "--ta", "Ensemble"})};
}

TEST_F(MutatedMedia, AnMp3FailsWithAReasonOrGivesASoundOfSaneLength) {
    const std::vector<std::string> originals = realMp3s();
    int failed = 0;
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        Mutator mutate(seed);
        // The index is drawn before the bytes are changed, both from the same mutator, so adding
        // an original can change what every seed yields.
        const std::string mp3 = mutate.bytes(originals[mutate.below(originals.size())]);
        // Fresh for each seed, so that tags of an earlier copy can't be checked again.
        audio::Mp3Reader::Tags tags;
        const auto clip =
            AudioClip::decodeBytes(mp3, [&](std::string_view bytes, float) { tags = audio::Mp3Reader(bytes).tags(); });
        // Decoding may go on after decodeBytes returns, and its callback writes to `tags` by
        // reference. Neither the clip nor the tags may be looked at before this.
        waitForOutsideWork();
        ASSERT_FALSE(clip->isLoading()) << "seed " << seed;
        if (!clip->isReady()) {
            EXPECT_NE(clip->error(), "") << "seed " << seed;
            ++failed;
            continue;
        }
        EXPECT_TRUE(std::isfinite(clip->length()) && clip->length() > 0) << "seed " << seed;
        EXPECT_LE(clip->length(), 10) << "seed " << seed;
        EXPECT_GE(clip->samples()->sampleRate, 8000) << "seed " << seed;
        EXPECT_LE(clip->samples()->sampleRate, 48000) << "seed " << seed;
        EXPECT_TRUE(isTidyText(tags.title) && isTidyText(tags.artist)) << "seed " << seed;
    }
    // If every copy failed, the checks of length, rate and tags would never have run.
    EXPECT_LT(failed, Mutator::count());
}

// A shipped picture, and the same as a JPEG.
std::vector<std::string> realPictures(const std::filesystem::path& folder) {
    const auto png = files::resourceFolder() / "pictures/icons/gem.png";
    const auto jpeg = folder / "gem.jpg";
    SDL_Surface* surface = IMG_Load(png.c_str());
    IMG_SaveJPG(surface, jpeg.c_str(), 90);
    SDL_FreeSurface(surface);
    return {files::read(png).value(), files::read(jpeg).value()};
}

TEST_F(MutatedMedia, APictureIsRefusedOrHasASaneSize) {
    const std::vector<std::string> originals = realPictures(data.path());
    // The undamaged originals must load, or refusals below would say nothing about the damage.
    for (const std::string& original : originals) ASSERT_TRUE(Picture::fromBytes(original));
    int refused = 0;
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        Mutator mutate(seed);
        const std::string bytes = mutate.bytes(originals[mutate.below(originals.size())]);
        const auto bitmap = Bitmap::decode(bytes);
        if (bitmap) {
            EXPECT_TRUE(bitmap->width > 0 && bitmap->width <= 4096 && bitmap->height > 0 && bitmap->height <= 4096)
                << "seed " << seed;
            EXPECT_EQ(bitmap->pixels.size(), static_cast<std::size_t>(bitmap->width) * bitmap->height)
                << "seed " << seed;
        }
        const Picture picture = Picture::fromBytes(bytes);
        if (!picture) {
            ++refused;
            continue;
        }
        const Vec2 size = picture.size();
        EXPECT_TRUE(size.x >= 1 && size.x <= 512 && size.y >= 1 && size.y <= 512) << "seed " << seed;
        EXPECT_TRUE(picture.alphaAt({0.5f, 0.5f}) >= 0 && picture.alphaAt({0.5f, 0.5f}) <= 1) << "seed " << seed;
    }
    EXPECT_GT(refused, 0);
}

TEST_F(MutatedMedia, FoundPicturesAreRefused) {
    const std::string png = realPictures(data.path()).front();
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, and the next chunk's length and
    // type 8 more, so 43 leaves 2 bytes after them.
    const std::string found[] = {
        png.substr(0, 43),  // cut inside the chunk after the header: the decoder read on forever
    };
    for (const std::string& bytes : found) EXPECT_FALSE(Picture::fromBytes(bytes)) << bytes.size();
}

}  // namespace
