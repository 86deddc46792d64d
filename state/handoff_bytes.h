#pragma once

// What each of the 16 hand-off bytes carries from one program to the next,
// by the byte's number (1 to 16). A two-byte number travels as a low byte
// (the value modulo 256) and a high byte (the value divided by 256).
namespace korindel::state::handoff_byte {

inline constexpr int kRecordNumberLow = 1;
inline constexpr int kRecordNumberHigh = 2;
// The player's capital in pounds.
inline constexpr int kCapitalLow = 3;
inline constexpr int kCapitalHigh = 4;
// The difficulty level, 1 to 5.
inline constexpr int kLevel = 5;
// The player's age, until chapter two writes its score (0 to 100) over it.
inline constexpr int kAge = 6;
inline constexpr int kChapterTwoScore = kAge;
// 'M' or 'F'.
inline constexpr int kSex = 7;
inline constexpr int kChapterTwoVariant = 8;
// 1: the chapters play without the player file.
inline constexpr int kChampion = 9;
// The letter of the disk that holds korindel.dat.
inline constexpr int kDriveLetter = 10;
// The launcher's note to the driver: 5, or the last chapter done.
inline constexpr int kLauncherNote = 11;
// What chapter three's purchases cost, in hundreds of pounds, for chapter four.
inline constexpr int kHelicopter = 12;
inline constexpr int kTicket = 13;
inline constexpr int kChapterThreeScore = 14;
inline constexpr int kChapterFourScore = 15;
// The digit of the program to run next.
inline constexpr int kDispatch = 16;

}  // namespace korindel::state::handoff_byte
