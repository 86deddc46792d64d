// The speaker on the sound card, with SDL's dummy device standing in for one.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "frontends/headless/headless_front_end.h"
#include "frontends/sdl/sdl_audio.h"
#include "machine/machine.h"

namespace korindel::platform::sdl {
namespace {

class SpeakerSound : public ::testing::Test {
 protected:
  void Pump(SdlAudio& audio, double seconds) {
    front_end.virtual_clock().Advance(seconds);
    audio.Pump(machine.speaker(), machine.precise_time());
  }
  // Lets the device play what it holds (the dummy plays in real time).
  static void Drain(const SdlAudio& audio) {
    for (int waited_ms = 0; audio.queued_bytes() > 0 && waited_ms < 2000; waited_ms += 10) {
      SDL_Delay(10);
    }
  }

  HeadlessFrontEnd front_end;
  Machine machine{front_end};
  std::string warnings;
  std::function<void(std::string_view)> warn = [this](std::string_view text) { warnings += text; };
};

TEST_F(SpeakerSound, TheDeviceIsOpenOnlyWhileATuneIsQueuedAndSilenceIsNeverSent) {
  SdlAudio audio(false, 50, warn);
  ASSERT_TRUE(audio.available()) << warnings;
  EXPECT_EQ(warnings, "");
  EXPECT_FALSE(audio.open());  // nothing sounds yet
  EXPECT_FALSE(audio.NextPump_s(machine.speaker(), machine.precise_time()));
  machine.Play("MB T120 O4 L8 CDEC");  // a quarter of a second a note, played in the background
  EXPECT_EQ(machine.QueuedNotes(), 3);
  EXPECT_EQ(audio.NextPump_s(machine.speaker(), machine.precise_time()), 0.0);
  Pump(audio, 0.01);
  EXPECT_TRUE(audio.open());
  EXPECT_GT(audio.queued_bytes(), 0u);
  for (int step = 0; step < 120; ++step) Pump(audio, 0.01);  // the tune is over
  Drain(audio);
  Pump(audio, 0.01);
  EXPECT_EQ(audio.queued_bytes(), 0u);
  EXPECT_TRUE(audio.open());  // kept a moment for a tune that may follow
  for (int step = 0; step < 12; ++step) Pump(audio, 0.1);
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.NextPump_s(machine.speaker(), machine.precise_time()));
}

TEST_F(SpeakerSound, WithoutASoundDeviceTheGameIsSilentAndSaysSoOnce) {
  const char* const driver = SDL_getenv("SDL_AUDIODRIVER");
  const std::string kept = driver != nullptr ? driver : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  {
    SdlAudio audio(false, 50, warn);
    EXPECT_FALSE(audio.available());
    machine.Play("MB L8 CDEC");
    Pump(audio, 0.05);
    EXPECT_FALSE(audio.open());
    EXPECT_FALSE(audio.NextPump_s(machine.speaker(), machine.precise_time()));
  }
  ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  EXPECT_EQ(warnings.rfind("no sound: ", 0), 0u) << warnings;
  EXPECT_EQ(warnings.find("no sound: ", 1), std::string::npos);
}

}  // namespace
}  // namespace korindel::platform::sdl
