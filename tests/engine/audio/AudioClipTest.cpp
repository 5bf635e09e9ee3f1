/*
 * Checks the length worked out from the bytes of a sound file, and how a clip is found by name
 * under the asset root. The files are generated, so the expected length is known beforehand as
 * samples divided by rate.
 */
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioTypes.h"

using engine::AudioClip;
using engine::AudioFileInfo;
using soundfiles::Bytes;

namespace {

TEST(AudioFileInfo, LengthComesFromTheFileItself) {
    Bytes wav = soundfiles::Wav(0.5);
    Bytes opus = soundfiles::OggVorbis(48000, 48000);
    // The page header takes 28 bytes, so index 28 is the first byte of the packet, which is 1 in a
    // Vorbis header.
    opus[28] = 'O';  // an identification header of another codec
    // For the Ogg row, 66150 samples at 44100 a second make 1.5 seconds. Bytes that cannot be read
    // as a known sound give 0.
    struct Case {
        const char* what;
        Bytes bytes;
        float seconds;
    } cases[] = {
        {"wav at 8 kHz", wav, 0.5f},
        {"wav at 22.05 kHz", soundfiles::Wav(1.25, 22050), 1.25f},
        {"ogg vorbis", soundfiles::OggVorbis(66150, 44100), 1.5f},
        {"wav cut inside its header", Bytes(wav.begin(), wav.begin() + 30), 0.f},
        {"ogg of another codec", opus, 0.f},
        {"neither", Bytes(64, 7), 0.f},
        {"empty", {}, 0.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(AudioFileInfo::Length(c.bytes), c.seconds, 1e-4) << c.what;
}

TEST(AudioClipLoading, FindsWavOrOggUnderTheAssetRootOnce) {
    soundfiles::TempAssets assets("clips");
    assets.Sound("tap.wav", soundfiles::Wav(0.25));
    assets.Sound("theme.ogg", soundfiles::OggVorbis(88200, 44100));
    engine::RegisterAudioTypes();

    auto tap = engine::AssetLoader<AudioClip>::Load("tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->name, "tap");
    EXPECT_FLOAT_EQ(tap->length, 0.25f);
    EXPECT_EQ(tap->path, (assets.folder / "sounds" / "tap.wav").string());
    // Compares pointers: the second load has to return the very same clip, not an equal copy.
    EXPECT_EQ(engine::AssetLoader<AudioClip>::Load("tap"), tap);

    auto theme = engine::AssetLoader<AudioClip>::Load("theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->length, 2.f);
    EXPECT_EQ(engine::AssetLoader<AudioClip>::Load("missing"), nullptr);
}

}  // namespace
