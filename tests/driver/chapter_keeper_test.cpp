// A chapter carried on begins again on the screen it first began on, not
// on the one the program before it left this time: a chapter that draws
// over what it found shows the same screen when the child is back.
#include "driver/chapter_keeper.h"

#include <gtest/gtest.h>

#include "driver/script_runner.h"
#include "tests/driver/tiny_programs.h"
#include "tests/support/memory_left_chapters.h"
#include "tests/support/scenario.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

// '1': a chapter that draws over what it found: each key typed is shown on
// row 6; Esc ends it.
class TypistChapter final : public common::Program {
 public:
  void Run(common::ProgramContext& context) override {
    std::string typed;
    for (;;) {
      const platform::KeyPress key = context.machine.ReadKey();
      if (key.character == 27) break;
      typed += static_cast<char>(key.character);
      tiny::PutText(context.machine, 5, typed);
    }
    context.handoff.Write(state::handoff_byte::kDispatch, '9');
  }
};

TEST(ChapterKeeper, AChapterCarriedOnBeginsOnTheScreenItFirstBeganOn) {
  ProgramRegistry registry;
  registry.Add('0', [] { return std::make_unique<tiny::EchoProgram>(); });
  registry.Add('1', [] { return std::make_unique<TypistChapter>(); });
  testing::TemporaryDirectory directory;
  testing::MemoryLeftChapters left;
  RunSettings settings;
  settings.data_directory = settings.output_directory = directory.path();
  settings.left_chapters = &left;

  const auto first = testing::PlayScenario(registry, R"(
wait "Name?"
type "ann"
key enter
wait "Waited"
type "xyz"
wait "xyz"
close
)",
                                           settings);
  ASSERT_EQ(first.report.status, RunStatus::kCompleted) << first.err;
  ASSERT_EQ(left.kept.size(), 1u);
  const auto back = testing::PlayScenario(registry, R"script(
wait "Name?"
type "bob"
key enter
wait "Carry on from there? (Y/N)"
type "y"
wait "xyz"
expect "Hello, ann"
type "!"
wait "xyz!"
key esc
)script",
                                          settings);
  EXPECT_EQ(back.report.status, RunStatus::kCompleted) << back.err;
  EXPECT_TRUE(left.kept.empty());
}

}  // namespace
}  // namespace korindel::driver
