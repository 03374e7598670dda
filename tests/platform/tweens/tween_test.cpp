#include "platform/tweens/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tweens/tween_manager.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;
using Calls = std::vector<std::string>;

struct TweenTest : ::testing::Test {
  UiFixture f;
  GameObject& object = GameObject::Create("target");
  Transform& transform = object.GetTransform();
  float value = 0;
  Calls calls;

  Tween Linear(float end, double duration) {
    return TweenFloat([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Frames of 1/8 s.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) f.Frame(0.125);
  }
  Tween Recorded(Tween tween, const std::string& tag) {
    return tween.OnStart([this, tag] { calls.push_back(tag + ":start"); })
        .OnComplete([this, tag] { calls.push_back(tag + ":complete"); })
        .OnKill([this, tag] { calls.push_back(tag + ":kill"); });
  }
};

TEST_F(TweenTest, ValueFollowsItsEaseOverTime) {
  struct Case {
    Ease ease;
    std::vector<float> expected;  // after each 1/8 s frame of a 0.5 s tween from 0 to 8
  };
  const Case cases[] = {
      {Ease::Linear, {2, 4, 6, 8}},
      {Ease::InQuad, {0.5F, 2, 4.5F, 8}},
      {Ease::OutQuad, {3.5F, 6, 7.5F, 8}},
      {Ease::InOutQuad, {1, 4, 7, 8}},
      {Ease::InCubic, {0.125F, 1, 3.375F, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    value = 0;
    Linear(8, 0.5).SetEase(c.ease);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
      Run(1);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected);
  }
  // Without SetEase a tween uses the default, OutQuad.
  value = 0;
  TweenFloat([this] { return value; }, [this](float v) { value = v; }, 8, 0.5);
  Run(2);
  EXPECT_EQ(value, 6.0F);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
  Recorded(Linear(10, 0.5).SetDelay(0.25), "t");
  value = 6;  // changed after the tween was made, before it starts
  Run(2);
  EXPECT_EQ(value, 6.0F);
  EXPECT_EQ(calls, (Calls{"t:start"}));
  Run(2);
  EXPECT_EQ(value, 8.0F);
  Run(2);
  EXPECT_EQ(value, 10.0F);
  EXPECT_EQ(calls, (Calls{"t:start", "t:complete", "t:kill"}));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // after each 1/8 s frame of a 0.25 s tween 0 -> 4
  };
  const Case cases[] = {
      {"restart x2", 2, LoopType::Restart, {2, 4, 2, 4, 4}},
      {"yoyo x2", 2, LoopType::Yoyo, {2, 4, 2, 0, 0}},
      {"yoyo x3", 3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4}},
      {"endless yoyo", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    Tween tween = Linear(4, 0.25).SetLoops(c.loops, c.type);
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Run(1);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(tween.IsActive(), c.loops < 0);
    tween.Kill();
  }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  // Kill(false): stays where it is, no completion.
  Tween a = Recorded(Linear(8, 1.0), "a");
  Run(2);
  a.Kill();
  EXPECT_EQ(value, 2.0F);
  EXPECT_EQ(calls, (Calls{"a:start", "a:kill"}));
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(a.IsComplete());

  // Kill(true): jumps to the end and completes first, even before it started.
  calls.clear();
  value = 0;
  Tween b = Recorded(Linear(8, 1.0).SetDelay(5), "b");
  b.Kill(true);
  EXPECT_EQ(value, 8.0F);
  EXPECT_EQ(calls, (Calls{"b:start", "b:complete", "b:kill"}));
  EXPECT_TRUE(b.IsComplete());

  // An endless tween completes at the end of the loop it is in.
  calls.clear();
  value = 0;
  Tween c = Linear(4, 0.5).SetLoops(-1, LoopType::Yoyo);
  Run(5);  // 0.625 s: in the second loop, going back
  c.Kill(true);
  EXPECT_EQ(value, 0.0F);

  // Handles of ended tweens are safe to use.
  a.Kill(true);
  a.SetEase(Ease::InQuad).OnComplete([this] { calls.push_back("late"); }).Play();
  Run(10);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(f.tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksSetOnAPausedTweenReplaceEarlierOnesAndCompletionComesBeforeKill) {
  // The queue's pattern: pause at once, later set both callbacks to one
  // handler and play; the handler sees completion first, then the kill.
  Tween tween = Linear(1, 0.25).OnComplete([this] { calls.push_back("old"); }).Pause();
  Run(4);
  EXPECT_EQ(value, 0.0F);
  EXPECT_TRUE(tween.IsActive());
  int finished = 0;
  tween.OnComplete([&] { calls.push_back(finished++ == 0 ? "complete" : "again"); })
      .OnKill([&] { calls.push_back(finished++ == 0 ? "complete" : "again"); })
      .Play();
  Run(2);
  EXPECT_EQ(value, 1.0F);
  EXPECT_EQ(calls, (Calls{"complete", "again"}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  float scaled = 0;
  float unscaled = 0;
  TweenFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5).SetEase(Ease::Linear);
  TweenFloat([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  f.loop.SetTimeScale(0);
  Run(2);
  EXPECT_EQ(scaled, 0.0F);
  EXPECT_EQ(unscaled, 0.5F);
  f.loop.SetTimeScale(0.5);
  Run(2);
  EXPECT_EQ(scaled, 0.25F);
  EXPECT_EQ(unscaled, 1.0F);
}

TEST_F(TweenTest, TweenMadeDuringAFrameCountsTimeFromTheNextFrame) {
  auto make = f.loop.Add(FramePhase::Update, [this] {
    if (calls.empty()) {
      calls.push_back("made");
      Linear(4, 0.5);
    }
  });
  Run(1);
  EXPECT_EQ(value, 0.0F);  // started, at its start value
  Run(1);
  EXPECT_EQ(value, 1.0F);
}

TEST_F(TweenTest, SequencePlaysItemsOneAfterAnother) {
  // Press-and-pop: three scale tweens end to end, each starting from where
  // the one before left the scale.
  Sequence pop = NewSequence();
  pop.Append(TweenScale(transform, 2.0F, 0.25).SetEase(Ease::Linear))
      .Append(TweenScale(transform, 0.0F, 0.25).SetEase(Ease::Linear))
      .Append(TweenScale(transform, 1.0F, 0.25).SetEase(Ease::Linear))
      .OnComplete([this] { calls.push_back("done"); });
  EXPECT_EQ(pop.Duration(), 0.75);
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Run(1);
    seen.push_back(transform.LocalScale().x);
  }
  EXPECT_EQ(seen, (std::vector<float>{1.5F, 2, 1, 0, 0.5F, 1}));
  EXPECT_EQ(calls, (Calls{"done"}));
}

TEST_F(TweenTest, SequenceJoinsIntervalsAndCallbacks) {
  float other = 0;
  Sequence s = NewSequence();
  s.AppendCallback([this] { calls.push_back("begin@" + std::to_string(value)); })
      .Append(Recorded(Linear(4, 0.25), "a"))
      .Join(TweenFloat([&] { return other; }, [&](float v) { other = v; }, 8, 0.5).SetEase(Ease::Linear))
      .AppendInterval(0.25)
      .AppendCallback([this] { calls.push_back("end"); })
      .InsertCallback(0.125, [this] { calls.push_back("at 1/8"); });
  EXPECT_EQ(s.Duration(), 0.75);
  EXPECT_EQ(f.tweens.ActiveCount(), 1);  // the items belong to the sequence

  Run(1);
  EXPECT_EQ(value, 2.0F);
  EXPECT_EQ(other, 2.0F);
  Run(3);
  EXPECT_EQ(value, 4.0F);
  EXPECT_EQ(other, 8.0F);
  EXPECT_EQ(calls, (Calls{"begin@0.000000", "a:start", "at 1/8", "a:complete"}));
  Run(2);
  EXPECT_EQ(calls.back(), "end");
  EXPECT_FALSE(s.IsActive());

  // A sequence that started takes no more items; a nested tween cannot be
  // killed on its own.
  Sequence late = NewSequence();
  Tween inner = Linear(0, 0.25);
  late.Append(inner);
  Run(1);
  late.AppendCallback([this] { calls.push_back("too late"); });
  inner.Kill();
  EXPECT_TRUE(inner.IsActive());
  Run(2);
  EXPECT_NE(calls.back(), "too late");
}

TEST_F(TweenTest, SequenceLoopsReplayItsItems) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // frames of 1/8 s over an up-down sequence of 0.5 s
  };
  const Case cases[] = {
      {LoopType::Restart, {2, 4, 2, 0, 2, 4, 2, 0}},
      {LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0}},
  };
  for (const auto& c : cases) {
    value = 0;
    int callbacks = 0;
    Sequence s = NewSequence();
    s.Append(Linear(4, 0.25)).Append(Linear(0, 0.25)).AppendCallback([&] { ++callbacks; });
    s.SetLoops(2, c.type);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
      Run(1);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
    // Callbacks run going forward only: once per restart loop, and in the
    // first (forward) pass of a yoyo.
    EXPECT_EQ(callbacks, c.type == LoopType::Restart ? 2 : 1);
    EXPECT_FALSE(s.IsActive());
    s.Kill();
  }
}

TEST_F(TweenTest, KillingTweensByTargetAndByDestroyingTheTarget) {
  GameObject& panel = GameObject::Create<RectTransform>("panel");
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  Recorded(TweenFade(group, 0.0F, 1.0), "fade");
  Recorded(TweenLocalMoveY(transform, 100.0F, 1.0), "move");
  Recorded(TweenScale(transform, 3.0F, 1.0), "scale");
  Run(1);

  EXPECT_EQ(KillTweens(transform, true), 2);
  EXPECT_EQ(transform.LocalPosition().y, 100.0F);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(3.0F));
  calls.clear();

  // A destroyed target ends its tween (OnKill) without being touched.
  DestroyImmediate(panel);
  Run(1);
  EXPECT_EQ(calls, (Calls{"fade:kill"}));
  EXPECT_EQ(f.tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ScopedTweenAndAwaitEnd) {
  Task<> ended;
  {
    ScopedTween scoped = Linear(8, 1.0);
    ended = scoped.Get().AwaitEnd();
    Run(2);
    EXPECT_FALSE(ended.IsDone());
  }
  EXPECT_TRUE(ended.IsDone());
  EXPECT_EQ(value, 2.0F);
  Run(2);
  EXPECT_EQ(value, 2.0F);
  EXPECT_TRUE(Tween().AwaitEnd().IsDone());
}

TEST_F(TweenTest, ShortcutsReachTheirEndValues) {
  GameObject& ui = GameObject::Create<RectTransform>("ui");
  auto& rect = static_cast<RectTransform&>(ui.GetTransform());
  Image& image = ui.AddComponent<Image>();
  CanvasGroup& group = ui.AddComponent<CanvasGroup>();
  int count = 3;
  std::vector<int> counts;
  TweenAnchorPos(rect, {10, 20}, 0.5);
  TweenSizeDelta(rect, {30, 40}, 0.5);
  TweenFade(image, 0.25F, 0.5);
  TweenFade(group, 0.5F, 0.5);
  TweenFillAmount(image, 0.0F, 0.5);
  TweenMove(transform, {1, 2, 3}, 0.5);
  TweenLocalRotate(transform, {0, 0, 90}, 0.5);
  TweenInt([&] { return count; }, [&](int v) { counts.push_back(v); }, 7, 0.5).SetEase(Ease::Linear);
  Run(4);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(30, 40));
  EXPECT_EQ(image.GetColor().a, 0.25F);
  EXPECT_EQ(group.Alpha(), 0.5F);
  EXPECT_EQ(image.FillAmount(), 0.0F);
  EXPECT_EQ(transform.Position(), glm::vec3(1, 2, 3));
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(transform.LocalRotation())).z, 90.0F, 1e-3);
  // Made outside a frame, the tween counts the first frame's time.
  EXPECT_EQ(counts, (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(TweenTest, FullAngleRotationTurnsAllTheWayAndShortestDoesNot) {
  TweenLocalRotate(transform, {0, 0, -360}, 1.0, RotateMode::FullAngles).SetEase(Ease::Linear);
  Run(4);  // half way: upside down
  EXPECT_NEAR(std::abs(glm::degrees(glm::eulerAngles(transform.LocalRotation())).z), 180.0F, 1e-3);
  Run(4);
  EXPECT_NEAR(std::abs(transform.LocalRotation().w), 1.0F, 1e-5);

  TweenLocalRotate(transform, {0, 0, 270}, 1.0, RotateMode::Shortest).SetEase(Ease::Linear);
  Run(4);  // the short way is -90 degrees: half way is -45
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(transform.LocalRotation())).z, -45.0F, 1e-3);
}

TEST_F(TweenTest, PunchSwingsAndSettlesWhereItStarted) {
  transform.SetLocalPosition({5, 0, 0});
  TweenPunchPosition(transform, {0, 10, 0}, 1.0, 4, 0.5F);
  float highest = 0;
  float lowest = 0;
  for (int i = 0; i < 16; ++i) {
    f.Frame(1.0 / 16);
    highest = std::max(highest, transform.LocalPosition().y);
    lowest = std::min(lowest, transform.LocalPosition().y);
  }
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(5, 0, 0));
  EXPECT_NEAR(highest, 10.0F, 1e-4);
  EXPECT_NEAR(lowest, -10.0F * (2.0F / 3.0F) * 0.5F, 1e-4);  // the back swing, halved
}

}  // namespace
}  // namespace platform
