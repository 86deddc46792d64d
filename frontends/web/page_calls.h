#pragma once

#include <cstddef>
#include <cstdint>

// What the game asks of its page (frontends/web/page_calls.js): the
// picture, the sound, waiting, and the browser's storage.
extern "C" {
// Shows width × height pixels, four bytes each (red, green, blue, 255), of
// which only the rectangle at (x, y) of the size given has changed.
void korindel_show_picture(const std::uint8_t* rgba, int width, int height, int x, int y,
                           int changed_width, int changed_height);
// Shows the cursor (or hides it: shown 0) at x, y of the picture, the size
// and colour given; the page blinks it every 8 frames of 60, as the card did.
void korindel_show_cursor(int shown, int x, int y, int width, int height, int red, int green,
                          int blue);
// Queues samples (16-bit, mono) behind what already sounds.
void korindel_queue_sound(const std::int16_t* samples, int count, int sample_rate_hz);
// Seconds of sound queued and not yet heard.
double korindel_sound_queued_s();
// Milliseconds since the page started.
double korindel_page_now_ms();
// Hands the page to the browser until ms have passed or a key wakes it.
void korindel_wait(int ms);
// What became of a file the page was asked to keep (page.js answers the same numbers).
enum KorindelKept : int {
  kKorindelKept = 0,
  kKorindelStorageFull = 1,    // the browser's storage for the site is full
  kKorindelStorageClosed = 2,  // the storage could not be opened, even again
  kKorindelStorageFailed = 3,  // the browser would not keep them, for another reason
};
// Keeps the file's whole bytes in the browser's storage, returning when
// they are there for good (kKorindelKept) or why they are not. No bytes
// remove the file.
int korindel_keep_file(const char* name, const std::uint8_t* bytes, std::size_t length);
// Says the line (UTF-8 English) after the lines still being said.
void korindel_say(const char* line);
// Silences the voice at once; the lines still to be said are forgotten.
void korindel_stop_speaking();
// 1 while the voice says a line or has one to say.
int korindel_speaking();
// 1 when the last sitting did not end by the game's own exit: its tab
// or the browser was closed, or the page left, in the middle of it.
int korindel_last_sitting_left();
// 1 unless the page's address turns carrying a chapter on off (?carry-on=no):
// then no chapter is recorded and none left in the middle is offered.
int korindel_carry_on();
// The game has ended: byte 16 said stop.
void korindel_game_ended();
}
