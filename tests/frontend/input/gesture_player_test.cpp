/*
 * Starts taps, drags and traces on a GesturePlayer and compares the pointer events that come out
 * with an expected log. The player drives a PointerInput, which passes the events to the recorder
 * added as its sink. Frames steps the player and then marks the end of the frame, so the log shows
 * in which frame an event fell. A gesture is started first and only sends its events as the frames
 * are stepped.
 */
#include "frontend/input/gesture_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

namespace frontend {
namespace {

// Writes what reaches it as "down x,y", "move x,y", "up x,y", each frame's
// events after a "|".
class Recorder final : public IPointerSink {
 public:
  void PointerDown(const glm::vec2& p) override { Write("down", p); }
  void PointerMove(const glm::vec2& p) override { Write("move", p); }
  void PointerUp(const glm::vec2& p) override { Write("up", p); }
  void Frame() { log.push_back("|"); }
  std::vector<std::string> log;

 private:
  void Write(const char* what, const glm::vec2& p) { log.push_back(fmt::format("{} {},{}", what, p.x, p.y)); }
};

struct GestureFixture : ::testing::Test {
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  PointerInput pointer;
  GesturePlayer player{pointer};
  GestureFixture() { pointer.AddSink(recorder); }
  void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) {
      // The player runs before the mark is written, so a frame's events stand in front of its "|".
      player.BeforeFrame(dt);
      recorder->Frame();
    }
  }
};

TEST_F(GestureFixture, ATapPressesInOneFrameAndReleasesInTheNext) {
  player.Tap({10, 20});
  Frames(3, 0.1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down 10,20", "|", "up 10,20", "|", "|"}));
  EXPECT_FALSE(player.Busy());
}

TEST_F(GestureFixture, ADragMovesAlongTheLineHoldsThenReleasesAtTheTarget) {
  // The travel of 100 takes 0.2 s, so a frame of 0.1 s covers 50. Frame 1 presses, 2 and 3 move, 4
  // and 5 hold in silence, 6 releases and 7 stays empty.
  player.Drag({0, 0}, {100, 0}, 0.2, 0.2);
  Frames(7, 0.1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down 0,0", "|", "move 50,0", "|", "move 100,0", "|", "|", "|",
                                                     "up 100,0", "|", "|"}));
  EXPECT_FALSE(player.Busy());
  EXPECT_FALSE(pointer.IsDown());
}

TEST_F(GestureFixture, ATraceGoesRoundItsCornersAtAnEvenSpeedAndReleasesAtItsEnd) {
  // 100 along x, then 100 back along y: four frames of 50 each.
  player.Trace({{0, 0}, {100, 0}, {100, 100}}, 0.4);
  Frames(6, 0.1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down 0,0", "|", "move 50,0", "|", "move 100,0", "|",
                                                     "move 100,50", "|", "move 100,100", "|", "up 100,100", "|"}));
  EXPECT_FALSE(player.Busy());
  player.Trace({}, 1.0);
  EXPECT_FALSE(player.Busy()) << "no points, no gesture";
}

TEST_F(GestureFixture, ANewGestureReleasesTheOneInProgressFirst) {
  player.Drag({0, 0}, {100, 0}, 1.0, 0.0);
  // Two frames of half a second press and then reach 50 of the 100. The tap must therefore release
  // at 50,0, where the finger is, and not at the drag's target.
  Frames(2, 0.5);
  player.Tap({7, 7});
  Frames(2, 0.1);
  EXPECT_EQ(recorder->log,
            (std::vector<std::string>{"down 0,0", "|", "move 50,0", "|", "up 50,0", "down 7,7", "|", "up 7,7", "|"}));
}

}  // namespace
}  // namespace frontend
