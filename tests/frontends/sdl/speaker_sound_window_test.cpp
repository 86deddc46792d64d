// The sound card as the host loop's device, with SDL's dummy device
// standing in for one. When the device opens and closes is the loop's
// affair, tested on the loop itself.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "frontends/sdl/sdl_audio.h"

namespace korindel::platform::sdl {
namespace {

class SpeakerSound : public ::testing::Test {
 protected:
  std::string warnings;
  std::function<void(std::string_view)> warn = [this](std::string_view text) { warnings += text; };
};

TEST_F(SpeakerSound, TheDeviceTakesTheSamplesAndPlaysThemOut) {
  SdlAudio audio(false, 50, warn);
  ASSERT_TRUE(audio.available()) << warnings;
  EXPECT_EQ(warnings, "");
  EXPECT_FALSE(audio.open());  // left closed until a tone
  EXPECT_EQ(audio.amplitude(), SdlAudio::kFullAmplitude / 2);
  ASSERT_TRUE(audio.Open());
  const std::vector<std::int16_t> tenth_of_a_second(SdlAudio::kSampleRate_hz / 10, 3000);
  audio.Queue(tenth_of_a_second);
  EXPECT_GT(audio.queued_s(), 0.0);
  EXPECT_LE(audio.queued_s(), 0.1);
  // The dummy device plays in real time: wait until it has, with a generous cap.
  for (int waited_ms = 0; audio.queued_bytes() > 0 && waited_ms < 10000; waited_ms += 10) {
    SDL_Delay(10);
  }
  EXPECT_EQ(audio.queued_bytes(), 0u);
  audio.Close();
  EXPECT_FALSE(audio.open());
  EXPECT_EQ(audio.queued_s(), 0.0);
}

TEST_F(SpeakerSound, WithoutASoundDeviceTheGameIsSilentAndSaysSoOnce) {
  const char* const driver = SDL_getenv("SDL_AUDIODRIVER");
  const std::string kept = driver != nullptr ? driver : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  {
    SdlAudio audio(false, 50, warn);
    EXPECT_FALSE(audio.available());
    EXPECT_FALSE(audio.open());
  }
  ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  EXPECT_EQ(warnings.rfind("no sound: ", 0), 0u) << warnings;
  EXPECT_EQ(warnings.find("no sound: ", 1), std::string::npos);
}

}  // namespace
}  // namespace korindel::platform::sdl
