/*
 * Keeps a short text log of problems in the data folder, one line each with its local time, oldest
 * first. ParentTeller::Tell writes a reason to the terminal and, when it has a folder, passes it
 * to NoteProblem, which reads the log, adds the line and replaces the whole file. ReadProblemLog
 * gives the lines back for display.
 */
#include "driver/problem_log.h"

#include <ctime>

#include "driver/script.h"
#include "state/disk.h"
#include "state/files/regular_file.h"

namespace korindel::driver {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    // Empty lines are dropped, and a last line without a newline still counts.
    if (newline != 0) lines.emplace_back(text.substr(0, newline));
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// The log as it stands in the folder; "" when there is none or it cannot be read.
std::string LogIn(state::FolderFiles& folder) {
  const auto file = folder.Open(kProblemLogName);
  if (!file) return {};
  std::string text;
  const std::uint64_t length = folder.Length(*file);
  // A log over the limit is taken as empty, so the next note starts it afresh.
  if (length <= kMostProblemLogBytes) {
    text.resize(static_cast<std::size_t>(length));
    // Cut to the bytes really read, in case they are fewer than the length promised.
    text.resize(folder.Read(*file, 0, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()}));
  }
  folder.Close(*file);
  return text;
}

}  // namespace

std::string ProblemLogWith(std::string_view log, std::string_view when, std::string_view reason) {
  std::vector<std::string> lines = LinesOf(log);
  lines.push_back(std::string(when) + "  " + EscapedForTerminal(reason));
  // Compared before subtracting, as an unsigned difference below zero would wrap. One line too
  // many gives 1, dropping the oldest.
  const std::size_t drop = lines.size() > kMostProblemLines ? lines.size() - kMostProblemLines : 0;
  std::string text;
  for (std::size_t i = drop; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

std::vector<std::string> ReadProblemLog(const std::filesystem::path& directory) {
  const auto text = platform::ReadRegularFile(directory / kProblemLogName, kMostProblemLogBytes);
  return text ? LinesOf(*text) : std::vector<std::string>{};
}

void NoteProblem(state::FolderFiles& folder, std::string_view reason) {
  try {
    const std::string text = ProblemLogWith(LogIn(folder), Now(), reason);
    // ReplaceWhole hands back an open file, which is closed at once.
    folder.Close(
        state::ReplaceWhole(folder, kProblemLogName,
                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
  } catch (const state::DiskError&) {
    // The reason is on the terminal; a log that cannot be kept is no new error.
  }
}

void ParentTeller::Tell(std::string_view reason) {
  terminal_(program_name_ + ": " + EscapedForTerminal(reason) + "\n");
  if (folder_) NoteProblem(*folder_, reason);
}

}  // namespace korindel::driver
