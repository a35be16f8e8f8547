// SPDX-License-Identifier: MIT
// The SDL2_mixer backend on SDL's dummy audio driver: music, volumes, effects by id on channels,
// and silent play when there is no device.
#include "sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "desktop_test_support.h"
#include "tarnix/engine.h"

namespace wardrova::desktop {
namespace {

// A mono 16-bit PCM WAV file with a 440 Hz tone.
std::string wav_tone(double seconds) {
  constexpr std::uint32_t kRate = 22050;
  // Truncated to whole samples: 3.0 seconds give 66150 and 0.02 seconds give 441.
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::string out;
  // Shifts the lowest byte out first, the little-endian order WAV needs, whatever the byte order
  // of the host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data header make 36, and each sample adds 2.
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(samples * 2);
  // A step of 0.125 radians at 22050 samples a second is about 439 Hz. The peak of 8000 stays well
  // inside 16 bits.
  for (std::uint32_t i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.125))));
  return out;
}

class SdlAudioBackendTest : public testing::Test {
 protected:
  // The variable is set again for each test, because the test without a device changes it for the
  // whole process.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The 3 second file is still playing when a test looks at it; the 0.02 second one ends by
    // itself soon enough to free its channel.
    long_ = dir_.file("long.wav");
    short_ = dir_.file("short.wav");
    test::write_file(long_, wav_tone(3.0));
    test::write_file(short_, wav_tone(0.02));
  }
  // Waits (at most two seconds) until `channel` has gone quiet.
  static bool wait_quiet(const SdlAudioBackend& audio, int channel) {
    // 200 steps of 10 ms bound the wait. The channel is read once more afterwards, so a timeout
    // returns false.
    for (int i = 0; i < 200 && audio.effect_on_channel(channel) != 0; ++i) SDL_Delay(10);
    return audio.effect_on_channel(channel) == 0;
  }
  tarnix::Engine engine_;
  test::TempDir dir_;
  std::string long_, short_;
};

// The range is 0 to 128, rounded to the nearest step: 0.2 * 128 = 25.6 gives 26. Values outside 0
// to 1 are clamped, and NaN, which fails every ordered comparison, has to come out as 0.
TEST(MixerVolumeTest, MapsEngineVolumesOntoTheMixerRange) {
  const struct {
    float volume;
    int expected;
  } kCases[] = {{0.0f, 0},
                {0.2f, 26},
                {0.5f, 64},
                {1.0f, MIX_MAX_VOLUME},
                {10.0f, MIX_MAX_VOLUME},
                {-1.0f, 0},
                {NAN, 0},
                {INFINITY, MIX_MAX_VOLUME}};
  for (const auto& c : kCases) EXPECT_EQ(mixer_volume(c.volume), c.expected) << c.volume;
}

TEST_F(SdlAudioBackendTest, PlaysAndStopsLoopingMusicAtTheVolumeSet) {
  SdlAudioBackend audio;
  ASSERT_TRUE(audio.audible()) << "the dummy driver with MP3 decoding should open";
  audio.play_music(long_, true);
  EXPECT_TRUE(audio.music_playing());
  audio.set_music_volume(0.2f);
  // An argument of -1 asks SDL_mixer for the volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 26);
  audio.set_music_volume(10.0f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  // Starting music again replaces what plays (the file lasts long enough to be heard playing).
  audio.play_music(long_, false);
  EXPECT_TRUE(audio.music_playing());
  audio.stop_music();
  EXPECT_FALSE(audio.music_playing());
  EXPECT_TRUE(engine_.log().lines().empty());
}

TEST_F(SdlAudioBackendTest, MissingFilesAreOneLogLineEach) {
  SdlAudioBackend audio;
  ASSERT_TRUE(audio.audible());
  audio.play_music(dir_.file("BG.mp3"), true);
  EXPECT_FALSE(audio.music_playing());
  audio.play_effect(1, dir_.file("other button.mp3"));
  EXPECT_EQ(audio.effect_on_channel(0), 0u);
  const auto lines = engine_.log().lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("audio: cannot load music", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("audio: cannot load effect", 0), 0u) << lines[1];
}

TEST_F(SdlAudioBackendTest, StoppingAnIdStopsOnlyThatEffect) {
  SdlAudioBackend audio;
  ASSERT_TRUE(audio.audible());
  audio.set_effects_volume(0.5f);
  audio.play_effect(5, long_);
  audio.play_effect(6, long_);
  EXPECT_EQ(audio.effect_on_channel(0), 5u);
  EXPECT_EQ(audio.effect_on_channel(1), 6u);
  EXPECT_EQ(Mix_Volume(1, -1), 64);
  audio.stop_effect(5);
  EXPECT_EQ(audio.effect_on_channel(0), 0u);
  EXPECT_EQ(audio.effect_on_channel(1), 6u);
  audio.stop_effect(99);  // unknown ids are ignored
  EXPECT_EQ(audio.effect_on_channel(1), 6u);
  audio.play_effect(7, long_);
  audio.stop_all_effects();
  for (int c = 0; c < audio.channel_count(); ++c) EXPECT_EQ(audio.effect_on_channel(c), 0u);
}

TEST_F(SdlAudioBackendTest, AFinishedEffectsIdNeverStopsTheEffectThatReusedItsChannel) {
  SdlAudioBackend audio;
  ASSERT_TRUE(audio.audible());
  audio.play_effect(1, short_);
  // Effect 2 can take channel 0 once it is quiet; id 1 then names an effect that is over and must
  // not be mapped to its old channel.
  ASSERT_TRUE(wait_quiet(audio, 0));
  audio.play_effect(2, long_);
  ASSERT_EQ(audio.effect_on_channel(0), 2u);
  audio.stop_effect(1);
  EXPECT_EQ(audio.effect_on_channel(0), 2u);
}

TEST_F(SdlAudioBackendTest, ChannelsGrowUpToTheLimitThenEffectsAreDropped) {
  // Twelve is more than the eight channels SDL_mixer opens with, so the backend has to allocate
  // more on the way.
  SdlAudioBackend audio(12);
  ASSERT_TRUE(audio.audible());
  for (std::uint32_t id = 1; id <= 12; ++id) audio.play_effect(id, long_);
  EXPECT_EQ(audio.channel_count(), 12);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(audio.effect_on_channel(c), std::uint32_t(c + 1));
  audio.set_effects_volume(0.0f);
  // Channel 11 is the last of the twelve, so the volume has to reach grown channels too.
  EXPECT_EQ(Mix_Volume(11, -1), 0);
  audio.play_effect(13, long_);
  const auto lines = engine_.log().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("every channel is busy"), std::string::npos);
}

TEST_F(SdlAudioBackendTest, WithoutADeviceSaysSoOnceAndPlaysSilently) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioBackend audio;
  EXPECT_FALSE(audio.audible());
  audio.play_music(long_, true);
  // Silent play still tracks the request, so callers see music as playing until stop_music.
  EXPECT_TRUE(audio.music_playing());
  audio.set_music_volume(10.0f);
  audio.play_effect(1, long_);
  audio.stop_effect(1);
  audio.stop_all_effects();
  audio.stop_music();
  EXPECT_FALSE(audio.music_playing());
  const auto lines = engine_.log().lines();
  // One line covers the whole silent session, whatever was played or stopped.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("audio: no audio device (", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("playing silently"), std::string::npos);
}

}  // namespace
}  // namespace wardrova::desktop
