/*
 * Interprets BASIC graphics statements against one in-memory screen and turns that screen into
 * text. Run hands each line to RunLine, which splits it into statements, and RunStatement reads
 * the keyword and then its arguments straight from the text, calling the graphics as it goes. The
 * pen, the stored images and the text cursor live on between statements, so their order matters.
 * An empty string means success all the way up; the first message ends the run, with earlier
 * drawing left in place.
 */
#include "tools/scene/scene_script.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "machine/draw_macro.h"
#include "tools/scene/statement_reader.h"

namespace korindel::scene {

using platform::Point;

std::string SceneScript::RunStatement(std::string_view statement) {
  Arguments args(statement);
  // Blank pieces, as an empty line or a trailing ':' gives, count as having run.
  if (args.AtEnd() || args.AcceptWord("REM")) return {};
  const auto keyword = args.Name();
  if (!keyword) return "no statement";
  const std::string& k = *keyword;
  auto bad = [&] { return "cannot read the arguments of " + k; };
  const Point pen = graphics_.pen();

  if (k == "SCREEN") {
    // A missing number fails here too, since an empty optional is not equal to 1.
    if (args.Integer() != 1) return "only SCREEN 1 is known";
    graphics_.EnterMode();
  } else if (k == "COLOR") {
    if (const auto background = args.Integer()) graphics_.SetBackground(*background);
    if (const auto palette = args.Optional([&] { return args.Integer(); })) {
      graphics_.SetPalette(*palette);
    }
  } else if (k == "PSET" || k == "PRESET") {
    const auto p = args.Coordinates(pen);
    if (!p) return bad();
    const auto colour = args.Optional([&] { return args.Integer(); });
    graphics_.Pset(*p, colour.value_or(k == "PSET" ? 3 : 0));
  } else if (k == "LINE") {
    Point from = pen;
    if (!args.Accept('-')) {
      const auto p = args.Coordinates(pen);
      if (!p || !args.Accept('-')) return bad();
      from = *p;
    }
    // STEP in the second point counts from the line's own start, not the pen: LINE
    // (10,10)-STEP(5,0) ends at (15,10).
    const auto to = args.Coordinates(from);
    if (!to) return bad();
    int colour = 3;
    std::string style;
    if (args.Accept(',')) {
      colour = args.Integer().value_or(3);
      if (args.Accept(',')) style = args.Name().value_or("");
    }
    if (style == "B") {
      graphics_.Box(from, *to, colour);
    } else if (style == "BF") {
      graphics_.FilledBox(from, *to, colour);
    } else if (style.empty()) {
      graphics_.Line(from, *to, colour);
    } else {
      return bad();
    }
  } else if (k == "CIRCLE") {
    const auto centre = args.Coordinates(pen);
    if (!centre || !args.Accept(',')) return bad();
    const auto radius = args.Number();
    if (!radius) return bad();
    std::optional<double> colour, start, end, aspect;
    // Each argument is looked for only after its comma, and one left blank stays empty: CIRCLE
    // (160,100),50,,,,0.5 sets the aspect alone.
    if (args.Accept(',')) {
      colour = args.Number();
      if (args.Accept(',')) {
        start = args.Number();
        if (args.Accept(',')) {
          end = args.Number();
          if (args.Accept(',')) aspect = args.Number();
        }
      }
    }
    std::optional<platform::ArcAngles> arc;
    // One angle is enough to ask for an arc; a missing start is 0 and a missing end a full turn, 2
    // pi. With neither, arc stays empty.
    if (start || end) {
      arc = platform::ArcAngles{start.value_or(0.0), end.value_or(2.0 * 3.14159265358979)};
    }
    graphics_.Circle(*centre, *radius, static_cast<int>(colour.value_or(3)), arc, aspect);
  } else if (k == "PAINT") {
    const auto seed = args.Coordinates(pen);
    if (!seed) return bad();
    const int fill = args.Optional([&] { return args.Integer(); }).value_or(3);
    // Without a border colour the fill colour serves as one: PAINT (5,5),2 passes 2 for both.
    const int border = args.Optional([&] { return args.Integer(); }).value_or(fill);
    graphics_.Paint(*seed, fill, border);
  } else if (k == "DRAW") {
    const auto macro = args.String();
    if (!macro) return bad();
    platform::Draw(graphics_, *macro);
  } else if (k == "VIEW") {
    if (args.AtEnd()) {
      graphics_.CancelViewport();
      return {};
    }
    const auto a = args.Coordinates({0, 0});
    if (!a || !args.Accept('-')) return bad();
    const auto b = args.Coordinates({0, 0});
    if (!b) return bad();
    const auto fill = args.Optional([&] { return args.Integer(); });
    const auto border = args.Optional([&] { return args.Integer(); });
    graphics_.SetViewport(*a, *b, fill, border);
  } else if (k == "DIM") {
    const auto name = args.Name();
    if (!name) return bad();
    // The size is checked for form but not used: the image takes what GET gives it. A second DIM
    // of a name leaves its image as it was.
    if (args.Accept('(')) {
      if (!args.Integer() || !args.Accept(')')) return bad();
    }
    arrays_[*name];
  } else if (k == "GET") {
    const auto a = args.Coordinates(pen);
    if (!a || !args.Accept('-')) return bad();
    const auto b = args.Coordinates(*a);
    if (!b || !args.Accept(',')) return bad();
    const auto name = args.Name();
    // The name is looked up first because arrays_[*name] would quietly create a missing one.
    if (!name || !arrays_.contains(*name)) return "GET into an array that was not DIMmed";
    arrays_[*name] = graphics_.Get(*a, *b);
  } else if (k == "PUT") {
    const auto at = args.Coordinates(pen);
    if (!at || !args.Accept(',')) return bad();
    const auto name = args.Name();
    if (!name || !arrays_.contains(*name)) return "PUT from an array that was not DIMmed";
    platform::PutAction action = platform::PutAction::kXor;
    if (args.Accept(',')) {
      const auto word = args.Name().value_or("");
      if (word == "PSET")
        action = platform::PutAction::kPset;
      else if (word == "PRESET")
        action = platform::PutAction::kPreset;
      else if (word == "AND")
        action = platform::PutAction::kAnd;
      else if (word == "OR")
        action = platform::PutAction::kOr;
      else if (word == "XOR")
        action = platform::PutAction::kXor;
      else
        return bad();
    }
    graphics_.Put(*at, arrays_[*name], action);
  } else if (k == "LOCATE") {
    const auto row = args.Integer();
    const auto column = args.Optional([&] { return args.Integer(); });
    if (row) text_row_ = *row;
    if (column) text_column_ = *column;
  } else if (k == "PRINT") {
    const auto text = args.String().value_or("");
    graphics_.PrintText(text_row_, text_column_, text);
    // Cells from the left edge of the starting row to the end of the text, in rows of 40. From
    // column 39, four characters give 38 + 4 = 42: with ';' the cursor goes one row down to column
    // 3, without it two rows down to column 1.
    const int end = text_column_ - 1 + static_cast<int>(text.size());
    if (args.Accept(';')) {
      text_row_ += end / 40;
      text_column_ = end % 40 + 1;
    } else {
      text_row_ += end / 40 + 1;
      text_column_ = 1;
    }
  } else {
    return "unknown statement " + k;
  }
  // Checked after the statement has acted, so PSET (1,1) 5 sets the point and still reports an
  // error.
  if (!args.AtEnd()) return "unexpected text after " + k;
  return {};
}

std::string SceneScript::RunLine(std::string_view line) {
  for (std::string_view statement : Statements(line)) {
    if (std::string error = RunStatement(statement); !error.empty()) return error;
  }
  return {};
}

std::string SceneScript::Run(std::string_view text) {
  return RunNumberedLines(text, [this](std::string_view line) { return RunLine(line); });
}

std::string SceneScript::PixelDump() const {
  return scene::PixelDump(video_);
}

std::string PixelDump(const platform::VideoMemory& video) {
  std::string out;
  out.reserve(platform::VideoMemory::kHeight * (platform::VideoMemory::kWidth + 1));
  for (int y = 0; y < platform::VideoMemory::kHeight; ++y) {
    for (int x = 0; x < platform::VideoMemory::kWidth; ++x) {
      // One character a pixel holds as long as colours stay below 10, as the four of SCREEN 1 do.
      out += static_cast<char>('0' + video.pixel(x, y));
    }
    out += '\n';
  }
  return out;
}

}  // namespace korindel::scene
