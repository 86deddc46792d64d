/*
 * Builds the whole help text as one string, joining literals with the window and players texts
 * that their own headers supply, so a change there shows up here. The exit codes are put in from
 * their constants too, and the first three lines of that list are shared by the headless run and
 * the parents' view.
 */
#include "driver/play_usage.h"

#include "driver/headless_command.h"
#include "driver/players_view.h"
#include "driver/window_command.h"

namespace korindel::driver {

std::string PlayUsage() {
  // One line each for 0, 1 and 2 has to be true of both commands. The build stops if either set of
  // constants moves, because a line printed from the headless constant would then give the wrong
  // number for --players.
  static_assert(kExitCompleted == 0 && kPlayersShown == 0);
  static_assert(kExitFailed == 1 && kPlayersNone == 1);
  static_assert(kExitUsage == 2 && kPlayersBadCommand == 2);
  // The synopsis is made a std::string first because a literal and a string_view do not join with
  // +. Every later + then has a string on its left, so the plain literals can follow as they are.
  return "usage: korindel-play " + std::string(kWindowSynopsis) +
         "\n"
         "       korindel-play --players [--json] [--dir DIR]\n"
         "       korindel-play --headless --script FILE [--dir DIR] [--out DIR]\n"
         "       [--clock HH:MM:SS] [--date YYYY-MM-DD] [--start N] [--champion]\n"
         "       [--read-aloud --speech-log FILE] [--no-carry-on]\n"
         "       korindel-play --version | --help | -h\n"
         "\n"
         "Playing in a window:\n" +
         std::string(kWindowOptionsHelp) +
         "\n"
         "A parent's view of the players:\n" +
         std::string(kPlayersHelp) +
         "\n"
         "Playing a script without a window:\n"
         "  --headless     play the script given with --script, with no window\n"
         "  --script FILE  the keys to type, the texts to wait for, the screens to keep\n"
         "  --dir DIR      play on the player file in DIR, set up as a window sets it up\n"
         "                 (else in the current folder, without help)\n"
         "  --out DIR      keep the screens the script asks for in DIR (the current folder)\n"
         "  --clock HH:MM:SS  the PC's time of day at the start\n"
         "  --date YYYY-MM-DD the PC's date at the start\n"
         "  --start N      start with the program of dispatch code N, 0 to 9 (0)\n"
         "  --champion     start in Champion mode: byte 9 of the hand-off block is 1\n"
         "  --speech-log FILE  with --read-aloud: write what would be said aloud in FILE\n"
         "  --no-carry-on  as in a window: no chapter is kept or carried on\n"
         "\n"
         "  --version      print the version and stop\n"
         "  --help, -h     print this and stop\n"
         "\n"
         "Exit status:\n"
         "  " +
         std::to_string(kExitCompleted) +
         "  the game or the command ended well\n"
         "  " +
         std::to_string(kExitFailed) +
         "  it failed (writing the output too), or --players found no player file\n"
         "  " +
         std::to_string(kExitUsage) +
         "  the command line is wrong\n"
         "  " +
         std::to_string(kExitNothingToRun) +
         "  --headless: no program answers to the dispatch code\n"
         "  " +
         std::to_string(kExitAlreadyOpen) +
         "  --headless: another sitting has the data folder open\n"
         "  " +
         std::to_string(kExitCannotLock) +
         "  --headless: the data folder cannot be locked, so it is not played on\n";
}

}  // namespace korindel::driver
