#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/folder_files.h"

namespace korindel::driver {

// korindel.log in the data folder: the last reasons the game gave for
// stopping, or for what it could not do (a file that is not what it should
// be, help it cannot copy), each with the day and time, for a parent to
// read; korindel-play --players shows them.
inline constexpr const char* kProblemLogName = "korindel.log";
inline constexpr std::size_t kMostProblemLines = 20;
inline constexpr std::size_t kMostProblemLogBytes = 64 * 1024;

// The log's lines with one more at the end, and as many of the oldest
// left out as keep it to kMostProblemLines; control bytes in the reason
// are shown as \xNN, so a line stays one line on any terminal.
std::string ProblemLogWith(std::string_view log, std::string_view when, std::string_view reason);

// The log's lines, oldest first; none when there is no log, or it is not a
// plain file of the folder (it is never followed nor waited on).
std::vector<std::string> ReadProblemLog(const std::filesystem::path& directory);

// Adds the reason to the log of the folder, with the day and time. A log
// that cannot be written is left as it is: it is no new error.
void NoteProblem(state::FolderFiles& folder, std::string_view reason);

// Tells the grown-up why: a line on the terminal ("name: reason") and, when
// a folder is given, a line in its log. A log that cannot be written is
// left as it is: the terminal has the reason, and it is no new error.
class ParentTeller {
 public:
  ParentTeller(std::string program_name, std::function<void(std::string_view)> terminal,
               state::FolderFiles* folder)
      : program_name_(std::move(program_name)), terminal_(std::move(terminal)), folder_(folder) {}

  void Tell(std::string_view reason);
  std::function<void(std::string_view)> AsFunction() {
    return [this](std::string_view reason) { Tell(reason); };
  }

 private:
  std::string program_name_;
  std::function<void(std::string_view)> terminal_;
  state::FolderFiles* folder_;
};

}  // namespace korindel::driver
