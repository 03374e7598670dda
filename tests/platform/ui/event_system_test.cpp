/*
 * Checks the event system from injected input to the callbacks on objects. Injected events wait in
 * a queue until a frame runs; the system then finds the front-most object under the pointer and
 * hands the event to it or to the nearest ancestor that handles it. Recorder components and button
 * listeners append to one shared call list, so a test compares the full order of calls and not
 * just their presence. Further tests compare the hit test with the rectangles' own geometry,
 * change layouts between hit tests, and cover switching the system off and replacing it.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

using Calls = std::vector<std::string>;

// Records every pointer callback as "<tag>:<kind>".
class ClickRecorder : public Cloneable<ClickRecorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  // The call list is borrowed, not owned: the test's list must outlive the component. A copy made
  // through Cloneable would write to the same list under the same tag.
  ClickRecorder(Calls* calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
  void OnPointerDown(const PointerEventData&) override { Write("down"); }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData&) override { Write("click"); }
  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }

 private:
  void Write(const char* kind) { calls_->push_back(tag_ + ":" + kind); }
  Calls* calls_;
  std::string tag_;
};

struct EventSystemTest : ::testing::Test {
  UiFixture f;
  Calls calls;
  Canvas& canvas = UiFixture::MakeCanvas("canvas");

  // Coordinates are the lower left corner and size within the parent. The listener logs the
  // button's name, which it captures by value because the argument may be a temporary; tests that
  // add listeners later see this entry come first.
  Button& MakeButton(const std::string& name, Transform& parent, float x, float y, float w = 100,
                     float h = 100) {
    Image& image = UiFixture::MakeImage(name, parent, x, y, w, h);
    Button& button = image.GetGameObject().AddComponent<Button>();
    button.OnClick().AddListener([this, name] { calls.push_back(name + ":clicked"); });
    return button;
  }
  // A click is a press and a release at one point, and nothing is delivered until the frame runs,
  // so the calls are complete when this returns.
  void Click(float x, float y) {
    f.events->InjectClick(x, y);
    f.Frame();
  }
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostReceiver) {
  // Overlapping buttons: later in the hierarchy is in front; a canvas of a
  // higher sort order is in front of both, whatever the creation order.
  Canvas& front = UiFixture::MakeCanvas("front", 5);
  // This spans 0 to 300 and the middle button 100 to 200 on both axes, so (150, 150) lies in both
  // and (50, 50) in this one alone.
  MakeButton("back", canvas.GetTransform(), 0, 0, 300, 300);
  MakeButton("middle", canvas.GetTransform(), 100, 100);
  MakeButton("overlay", front.GetTransform(), 250, 250);

  Click(150, 150);  // back and middle overlap here
  Click(50, 50);    // only back
  Click(275, 275);  // all three; the overlay canvas wins
  Click(900, 900);  // nothing
  EXPECT_EQ(calls, (Calls{"middle:clicked", "back:clicked", "overlay:clicked"}));
}

// Each case makes the front button transparent to hits in a different way, after which the same
// click must reach the button behind it.
TEST_F(EventSystemTest, WhatDoesNotCatchHitsLetsThemThrough) {
  struct Case {
    const char* name;
    void (*hideFront)(Image& front);
  };
  const Case cases[] = {
      {"not a raycast target", [](Image& i) { i.SetRaycastTarget(false); }},
      {"graphic disabled", [](Image& i) { i.SetEnabled(false); }},
      {"object inactive", [](Image& i) { i.GetGameObject().SetActive(false); }},
      {"group does not block",
       [](Image& i) { i.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
      {"parent group does not block",
       [](Image& i) {
         // The parent is the panel, which holds just the front button. A group on the holder would
         // also switch off the button behind and no click would arrive at all.
         i.GetTransform().Parent()->GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // Large enough to hold both branches of the case: the button behind, and the panel, which
    // comes later and is therefore in front.
    GameObject& holder = UiFixture::MakeRect("holder", canvas.GetTransform(), 0, 0, 1000, 1000).GetGameObject();
    MakeButton("behind", holder.GetTransform(), 0, 0);
    RectTransform& panel = UiFixture::MakeRect("panel", holder.GetTransform(), 0, 0, 500, 500);
    Button& front = MakeButton("front", panel, 0, 0);
    c.hideFront(*front.GetComponent<Image>());
    Click(50, 50);
    EXPECT_EQ(calls, (Calls{"behind:clicked"}));
    // Removed at once, or the next case's click would meet this case's buttons as well.
    DestroyImmediate(holder);
  }
}

TEST_F(EventSystemTest, NonInteractableButtonBlocksButDoesNotClick) {
  MakeButton("behind", canvas.GetTransform(), 0, 0);
  Button& front = MakeButton("front", canvas.GetTransform(), 0, 0);
  front.SetInteractable(false);
  Click(50, 50);
  // An empty list proves two things: the front button did not click, and it still caught the hit,
  // since otherwise the one behind would have logged a click.
  EXPECT_TRUE(calls.empty());

  front.SetInteractable(true);
  // The button's own flag is on again here, so what blocks the click now is the group;
  // IsInteractable must answer for both.
  front.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
  Click(50, 50);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(front.IsInteractable());
}

TEST_F(EventSystemTest, HandlersBubbleUpFromTheHitGraphic) {
  // A label inside a button takes the hit; the button above it handles it.
  Button& button = MakeButton("button", canvas.GetTransform(), 0, 0);
  RectTransform& label = UiFixture::MakeRect("label", button.GetTransform(), 10, 10, 50, 20);
  label.GetGameObject().AddComponent<Text>("Play");
  Click(20, 20);
  // The raycast returns the graphic that was hit, not the handler. Finding the button is a second
  // step that climbs from the label to its parent.
  EXPECT_EQ(f.events->Raycast({20, 20}), &label.GetGameObject());
  EXPECT_EQ(calls, (Calls{"button:clicked"}));
}

TEST_F(EventSystemTest, PressAndReleaseRouting) {
  Image& a = UiFixture::MakeImage("a", canvas.GetTransform(), 0, 0, 100, 100);
  Image& b = UiFixture::MakeImage("b", canvas.GetTransform(), 200, 0, 100, 100);
  a.GetGameObject().AddComponent<ClickRecorder>(&calls, "a");
  b.GetGameObject().AddComponent<ClickRecorder>(&calls, "b");

  // Released on the same receiver: down, up, click; the touch enters and leaves.
  f.events->InjectPointerDown(50, 50);
  // Ten units away from the press but on the same receiver, which is what makes it a click; the
  // distance does not prevent it.
  f.events->InjectPointerUp(60, 60);
  f.Frame();
  // The exit comes last because a touch stops hovering once it is lifted, so a press and release
  // leave nothing entered.
  EXPECT_EQ(calls, (Calls{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));

  // Dragged off to another receiver: up goes to the pressed one, no click.
  calls.clear();
  f.events->InjectPointerDown(50, 50);
  f.events->InjectPointerMove(250, 50);
  // Given no position, the release happens where the pointer last was, over b. That is why b gets
  // an exit although it was never pressed.
  f.events->InjectPointerUp();
  f.Frame();
  // Enter and exit follow the pointer while up follows the press: b is entered by the move, yet
  // the release goes to a.
  EXPECT_EQ(calls, (Calls{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

  // Released on nothing.
  calls.clear();
  f.events->InjectPointerDown(250, 50);
  f.events->InjectPointerUp(600, 600);
  f.Frame();
  // The pointer is over nothing at the release, but the pressed receiver still gets its up, so a
  // press is not left open.
  EXPECT_EQ(calls, (Calls{"b:enter", "b:down", "b:up", "b:exit"}));
}

// Records the drag callbacks as "<tag>:<kind>".
class DragRecorder : public Cloneable<DragRecorder>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  DragRecorder(Calls* calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
  void OnBeginDrag(const PointerEventData&) override { calls_->push_back(tag_ + ":begin"); }
  void OnDrag(const PointerEventData& data) override {
    // The position is written as a whole number, so the expected strings need no float formatting:
    // a move to x 250 reads "drag@250".
    calls_->push_back(tag_ + ":drag@" + std::to_string(static_cast<int>(data.position.x)));
  }
  void OnEndDrag(const PointerEventData&) override { calls_->push_back(tag_ + ":end"); }

 private:
  Calls* calls_;
  std::string tag_;
};

TEST_F(EventSystemTest, ADragGoesToThePressedDragHandlerWhereverThePointerMoves) {
  Image& area = UiFixture::MakeImage("area", canvas.GetTransform(), 0, 0, 100, 100);
  UiFixture::MakeImage("other", canvas.GetTransform(), 200, 0, 100, 100);
  Image& inner = UiFixture::MakeImage("inner", area.GetTransform(), 10, 10, 20, 20);
  area.GetGameObject().AddComponent<DragRecorder>(&calls, "area");
  // This child takes the press but has no drag handlers, so the receiver of the press and the
  // receiver of the drag are different objects.
  inner.GetGameObject().AddComponent<ClickRecorder>(&calls, "inner");

  // Pressed on a child without drag handlers: the drag bubbles to the area
  // and follows the pointer off it; a press without a move is no drag.
  f.events->InjectPointerDown(15, 15);
  // One event begins the drag and also delivers its first drag call, so begin is followed by
  // drag@40 without a further move.
  f.events->InjectPointerMove(40, 15);
  f.events->InjectPointerMove(250, 15);
  f.events->InjectPointerUp();
  f.events->InjectPointerDown(50, 50);
  f.events->InjectPointerUp(50, 50);
  f.Frame();
  // Keeps just the entries that start with "area:", as rfind with position 0 is a prefix test. The
  // inner recorder's pointer calls share the list and would otherwise break the comparison.
  const Calls drags = [&] {
    Calls only;
    for (const std::string& call : calls) {
      if (call.rfind("area:", 0) == 0) only.push_back(call);
    }
    return only;
  }();
  EXPECT_EQ(drags, (Calls{"area:begin", "area:drag@40", "area:drag@250", "area:end"}));
}

TEST_F(EventSystemTest, InputIsHandledInTheInputPhaseBeforeUpdates) {
  MakeButton("button", canvas.GetTransform(), 0, 0);
  f.events->InjectClick(50, 50);
  EXPECT_TRUE(calls.empty());
  // One click queues two events, the press and the release, and neither has been delivered yet.
  EXPECT_EQ(f.events->PendingInputCount(), 2);
  // Update-phase code of the same frame already sees the click.
  auto probe = f.loop.Add(FramePhase::Update, [&] { calls.push_back("update"); });
  f.Frame();
  EXPECT_EQ(calls, (Calls{"button:clicked", "update"}));
  EXPECT_EQ(f.events->PendingInputCount(), 0);
}

TEST_F(EventSystemTest, SwitchedOffItDropsInputAndForgetsThePress) {
  Image& a = UiFixture::MakeImage("a", canvas.GetTransform(), 0, 0, 100, 100);
  a.GetGameObject().AddComponent<ClickRecorder>(&calls, "a");

  // The press is handled in a frame of its own, so that switching off happens between a delivered
  // press and its release.
  f.events->InjectPointerDown(50, 50);
  f.Frame();
  EXPECT_TRUE(f.events->IsPointerPressed());
  f.events->InjectPointerUp(50, 50);
  f.events->SetEnabled(false);  // queued input goes too
  // Injected while switched off, so it is dropped and must not turn up after the system is enabled
  // again.
  f.events->InjectClick(50, 50);
  f.Frame();
  f.events->SetEnabled(true);
  f.events->InjectPointerUp(50, 50);  // the press was forgotten: no click
  f.Frame();
  // No up, click or exit is delivered for the forgotten press; the object simply hears nothing
  // more.
  EXPECT_EQ(calls, (Calls{"a:enter", "a:down"}));
  EXPECT_FALSE(f.events->IsPointerPressed());

  // Switched off by a handler: the rest of that frame's input is dropped.
  calls.clear();
  Button& off = MakeButton("off", canvas.GetTransform(), 500, 500);
  // This runs in the middle of handling the queue, with the click on a still waiting behind it.
  // The loop has to notice the change between events, or a would log calls in this frame.
  off.OnClick().AddListener([this] { f.events->SetEnabled(false); });
  f.events->InjectClick(550, 550);
  f.events->InjectClick(50, 50);
  f.Frame();
  EXPECT_EQ(calls, (Calls{"off:clicked"}));
  EXPECT_EQ(EventSystem::Current(), f.events);  // still found to switch it on again
}

TEST_F(EventSystemTest, ListenersChangedDuringAClickTakeEffectForTheNextOne) {
  Button& button = MakeButton("button", canvas.GetTransform(), 0, 0);
  // Declared first and captured by reference, because the ids are known only after the listeners
  // have been added; the listener reads them when the click arrives.
  UIEvent::ListenerId second = 0;
  UIEvent::ListenerId first = button.OnClick().AddListener([&] {
    calls.push_back("first");
    // Adds to, and below removes from, the very list being walked. The added listener waits for
    // the next click, while the removal of second holds at once: it had not had its turn yet and
    // is skipped in this click.
    button.OnClick().AddListener([&] { calls.push_back("added"); });
    button.OnClick().RemoveListener(second);
    // The listener removes itself while it is running. It does its work for this click and is
    // absent from the next.
    button.OnClick().RemoveListener(first);
  });
  second = button.OnClick().AddListener([&] { calls.push_back("second"); });

  Click(50, 50);
  EXPECT_EQ(calls, (Calls{"button:clicked", "first"}));
  calls.clear();
  Click(50, 50);
  EXPECT_EQ(calls, (Calls{"button:clicked", "added"}));

  // This also drops the listener from MakeButton, so "button:clicked" no longer appears from here
  // on.
  button.OnClick().RemoveAllListeners();
  {
    // The subscription ends with this scope, so the click after it adds nothing and the list keeps
    // its single entry.
    Subscription scoped = button.OnClick().Subscribe([&] { calls.push_back("scoped"); });
    calls.clear();
    Click(50, 50);
  }
  Click(50, 50);
  EXPECT_EQ(calls, (Calls{"scoped"}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsOrDestroysItsObjectLeavesRoutingSound) {
  Button& thrower = MakeButton("thrower", canvas.GetTransform(), 0, 0);
  // Added after the listener from MakeButton, so the name is logged before the exception leaves
  // the click.
  thrower.OnClick().AddListener([] { throw std::runtime_error("boom"); });
  Button& selfDestroying = MakeButton("self", canvas.GetTransform(), 200, 0);
  // Added after the button on the same object, so its turn for the click comes after the button's;
  // by then the object is destroyed and "after:click" must not appear.
  selfDestroying.GetGameObject().AddComponent<ClickRecorder>(&calls, "after");
  selfDestroying.OnClick().AddListener([&] { DestroyImmediate(selfDestroying.GetGameObject()); });

  f.events->InjectClick(50, 50);
  f.events->InjectClick(250, 50);
  // A third click in the same frame shows that the queue goes on after both a throw and a
  // destroyed receiver.
  f.events->InjectClick(50, 50);
  f.Frame();
  // The recorder on the destroyed object got its press but no click, and
  // nothing touched it after it was gone.
  EXPECT_EQ(calls, (Calls{"thrower:clicked", "after:enter", "after:down", "after:up",
                          "self:clicked", "thrower:clicked"}));
  // Exceptions end up in the log and do not leave the frame: the thrower was clicked twice, hence
  // two entries.
  EXPECT_EQ(LogConsole::Instance().Unhandled().size(), 2u);
}

// Hits agree with the rectangle's own containment test at, just inside and
// just past every corner, whatever the chain above does to the rectangle.
TEST_F(EventSystemTest, HitsMatchTheRectangleAtAndAroundEveryCorner) {
  // Position, turn about z and scale for one level of the chain. A negative scale mirrors, which
  // reverses the order in which the corners run around the rectangle.
  struct Placement {
    glm::vec3 position;
    float degrees;  // about z
    glm::vec3 scale;
  };
  struct Case {
    std::string name;
    std::vector<Placement> parents;  // outermost first
    Placement own;
  };
  // The neutral placement: it leaves the target as MakeImage put it, so that just the parents
  // transform it.
  const Placement still{{0, 0, 0}, 0, {1, 1, 1}};
  // The target is 100 x 50 before these apply. In "scaled", for example, it covers 200 x 25 on
  // screen, so a test using the untransformed size would be wrong on both axes.
  const std::vector<Case> cases = {
      {"plain", {}, still},
      {"moved", {{{300, 200, 0}, 0, {1, 1, 1}}}, still},
      {"scaled", {{{100, 100, 0}, 0, {2, 0.5F, 1}}}, still},
      {"mirrored", {{{700, 100, 0}, 0, {-1, 1, 1}}}, still},
      {"mirrored twice", {{{700, 700, 0}, 0, {-1, -1, 1}}}, still},
      {"rotated a quarter", {{{500, 500, 0}, 90, {1, 1, 1}}}, still},
      {"rotated", {{{500, 400, 0}, 30, {1, 1, 1}}}, still},
      {"rotated then scaled", {{{450, 450, 0}, 45, {1, 1, 1}}, {{10, 20, 0}, 0, {1.5F, 2, 1}}}, still},
      {"scaled then mirrored", {{{200, 300, 0}, 0, {3, 3, 1}}, {{100, 0, 0}, 0, {-0.5F, 1, 1}}}, still},
      {"own rotation and scale", {{{400, 300, 0}, 0, {1, 1, 1}}}, {{5, 5, 0}, -20, {1.25F, 0.75F, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A canvas for each case, switched off at the end of the loop, so that targets of earlier
    // cases cannot take the hits.
    Canvas& own = UiFixture::MakeCanvas("table " + c.name);
    Transform* parent = &own.GetTransform();
    // Each frame becomes the parent of the next, so transforms apply from the outermost inwards
    // and the target hangs below the last one.
    for (const Placement& p : c.parents) {
      RectTransform& frame = UiFixture::MakeRect("frame", *parent, 0, 0, 50, 50);
      frame.SetLocalPosition(p.position);
      frame.SetLocalRotation(glm::angleAxis(glm::radians(p.degrees), glm::vec3(0, 0, 1)));
      frame.SetLocalScale(p.scale);
      parent = &frame;
    }
    Image& image = UiFixture::MakeImage("target", *parent, 20, 30, 100, 50);
    auto& rect = static_cast<RectTransform&>(image.GetTransform());
    // Added to the position MakeImage gave, not put in its place, so the offset (20, 30) in the
    // parent is kept.
    rect.SetLocalPosition(rect.LocalPosition() + c.own.position);
    rect.SetLocalRotation(glm::angleAxis(glm::radians(c.own.degrees), glm::vec3(0, 0, 1)));
    rect.SetLocalScale(c.own.scale);

    const auto corners = rect.GetWorldCorners();
    glm::vec2 center(0.0F);
    // The mean of the four corners is the center of the rectangle under any of these transforms,
    // mirrored or turned.
    for (const auto& corner : corners) center += glm::vec2(corner) * 0.25F;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const glm::vec2 corner(corners[i]);
      // Points from the center through the corner, so a step along it leaves the rectangle and a
      // step back enters it, wherever the corner ended up on screen.
      const glm::vec2 out = glm::normalize(corner - center);
      struct Probe {
        const char* where;
        glm::vec2 point;
        int expected;  // 1 in, 0 out, -1 whatever the rectangle says
      };
      // Exactly on a corner, rounding can decide either way, so no answer is fixed there. Half a
      // unit to either side the answer is certain and is checked against the geometry too.
      const Probe probes[] = {
          {"at", corner, -1},
          {"just inside", corner - out * 0.5F, 1},
          {"just past", corner + out * 0.5F, 0},
          {"far past", corner + out * 300.0F, 0},
      };
      for (const Probe& probe : probes) {
        SCOPED_TRACE(std::string(probe.where) + " corner " + std::to_string(i));
        const bool contains = rect.ContainsWorldPoint(probe.point);
        if (probe.expected >= 0) {
          EXPECT_EQ(contains, probe.expected == 1);
        }
        // Checked for every probe, the corner itself included: the hit test and the rectangle may
        // call an edge point in or out, but they must agree.
        EXPECT_EQ(f.events->Raycast(probe.point) == &image.GetGameObject(), contains);
      }
    }
    own.GetGameObject().SetActive(false);
  }
}

// The hit test passes over subtrees it has seen and that have not changed
// since: after a first hit test, every kind of change below a canvas must
// still show in the next one.
TEST_F(EventSystemTest, HitsFollowEveryChangeSinceTheLastHitTest) {
  // The objects a case may change. Sizes and places are chosen so that no active image contains
  // the test point, while one change is enough to bring one over it.
  struct Layout {
    RectTransform* panel = nullptr;   // (0, 0) 400 x 400, no graphic
    RectTransform* a = nullptr;       // (0, 0) 100 x 100
    RectTransform* b = nullptr;       // (200, 0) 100 x 100
    RectTransform* holder = nullptr;  // (0, 200) 100 x 100, no graphic
    RectTransform* stretched = nullptr;  // fills the holder
    RectTransform* cover = nullptr;   // (200, 200) 100 x 100, inactive
    RectTransform* far = nullptr;     // (150, -50) 110 x 110, under the canvas
  };
  const auto rectOf = [](Image& image) -> RectTransform& {
    return static_cast<RectTransform&>(image.GetTransform());
  };
  // The cover does span this point, from 200 to 300 on both axes, but it starts inactive and so
  // takes no hit.
  const glm::vec2 point(250, 250);  // inside nothing at first
  // Prepare sets up the state for the second hit test and change alters it for the third. Both
  // results are compared, so a stale answer from the test before shows up as a wrong name.
  struct Case {
    std::string name;
    std::function<void(Layout&)> prepare;
    std::string before;  // the object hit before the change ("" for none)
    std::function<void(Layout&)> change;
    std::string after;
  };
  const auto nothing = [](Layout&) {};
  const auto showCover = [](Layout& l) { l.cover->GetGameObject().SetActive(true); };
  const std::vector<Case> cases = {
      {"moved", nothing, "", [](Layout& l) { l.b->SetAnchoredPosition({200, 200}); }, "b"},
      {"parent moved", nothing, "", [](Layout& l) { l.panel->SetAnchoredPosition({200, 200}); }, "a"},
      {"resized", nothing, "", [](Layout& l) { l.a->SetSizeDelta({300, 300}); }, "a"},
      {"scaled", nothing, "", [](Layout& l) { l.a->SetLocalScale({3, 3, 1}); }, "a"},
      {"parent resized under a stretched child", nothing, "",
       [](Layout& l) { l.holder->SetSizeDelta({300, 100}); }, "stretched"},
      {"shown", nothing, "", showCover, "cover"},
      {"hidden", showCover, "cover", [](Layout& l) { l.cover->GetGameObject().SetActive(false); }, ""},
      {"destroyed", showCover, "cover", [](Layout& l) { DestroyImmediate(l.cover->GetGameObject()); }, ""},
      {"reparented", nothing, "", [](Layout& l) { l.far->SetParent(l.holder, false); }, "far"},
      {"added", nothing, "",
       [](Layout& l) { UiFixture::MakeImage("added", *l.holder, 200, 0, 100, 100); }, "added"},
      {"brought to the front",
       [](Layout& l) {
         l.cover->GetGameObject().SetActive(true);
         l.b->SetAnchoredPosition({200, 200});
       },
       "cover", [](Layout& l) { l.b->SetAsLastSibling(); }, "b"},
  };
  const auto hitName = [&] {
    GameObject* hit = f.events->Raycast(point);
    // No hit becomes an empty string, so cases can write "" for nothing.
    return hit ? hit->Name() : std::string();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas& own = UiFixture::MakeCanvas("changes " + c.name);
    Layout l;
    l.panel = &UiFixture::MakeRect("panel", own.GetTransform(), 0, 0, 400, 400);
    l.a = &rectOf(UiFixture::MakeImage("a", *l.panel, 0, 0, 100, 100));
    l.b = &rectOf(UiFixture::MakeImage("b", *l.panel, 200, 0, 100, 100));
    l.holder = &UiFixture::MakeRect("holder", *l.panel, 0, 200, 100, 100);
    l.stretched = &rectOf(UiFixture::MakeImage("stretched", *l.holder, 0, 0, 0, 0));
    // The image is made with size 0 x 0 and takes its size from the holder, so it changes when
    // just the parent is resized.
    l.stretched->StretchToParent();
    l.cover = &rectOf(UiFixture::MakeImage("cover", *l.panel, 200, 200, 100, 100));
    l.cover->GetGameObject().SetActive(false);
    l.far = &rectOf(UiFixture::MakeImage("far", own.GetTransform(), 150, -50, 110, 110));

    // Not only a check of the layout: this first hit test lets the system see the unchanged
    // subtrees, which the changes below must then invalidate.
    EXPECT_EQ(hitName(), "");
    c.prepare(l);
    EXPECT_EQ(hitName(), c.before);
    c.change(l);
    EXPECT_EQ(hitName(), c.after);
    // An earlier case's canvas left active could cover the point and answer for this one, above
    // all in the cases that expect no hit.
    own.GetGameObject().SetActive(false);
  }
}

TEST_F(EventSystemTest, BackKeyIsReportedOnceAndEvenWhenSwitchedOff) {
  int reports = 0;
  Subscription sub = f.events->BackKeyPressed().Subscribe([&](const BackKeyEvent&) { ++reports; });
  // Switching off stops pointer input but not the back key, which is still queued and reported on
  // the next frame.
  f.events->SetEnabled(false);
  f.events->InjectBackKey();
  EXPECT_FALSE(f.events->WasBackKeyPressedThisFrame());
  f.Frame();
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(f.events->WasBackKeyPressedThisFrame());
  // A second frame without a new key clears the flag and sends no second report.
  f.Frame();
  EXPECT_FALSE(f.events->WasBackKeyPressedThisFrame());
  EXPECT_EQ(reports, 1);
}

TEST_F(EventSystemTest, CurrentIsTheFirstLiveSystem) {
  GameObject& second = GameObject::Create("second");
  second.AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), f.events);
  // A reference taken before the destruction must turn false by itself, and the system made second
  // then takes over as the current one.
  ObjectRef<EventSystem> captured = f.events;
  DestroyImmediate(f.events->GetGameObject());
  EXPECT_FALSE(captured);
  EXPECT_EQ(EventSystem::Current(), second.GetComponent<EventSystem>());
}

}  // namespace
}  // namespace platform
