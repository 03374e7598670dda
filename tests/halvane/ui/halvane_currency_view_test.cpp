// The currency counter: on every change of its own currency it pulses its
// icon, colours the label by the sign of the change and counts to the new
// value; a newer change takes over from the running count.

#include "halvane/ui/halvane_currency_view.h"

#include <gmock/gmock.h>

#include <memory>

#include "halvane/signals/currency_signals.h"
#include "halvane/support/template_world.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/text.h"

namespace halvane {
namespace {

constexpr double kCurrencyFrame = 1.0 / 60;

class CurrencyViewTest : public ::testing::Test {
 protected:
  CurrencyViewTest() {
    // The log is shared by the whole process, and the last test searches it, so entries from
    // earlier tests must be gone.
    platform::LogConsole::Instance().Clear();
    engine.loop.SetFixedDeltaTime(0);
    world.Start();
    world.LoadTables();
  }
  // Builds a view under "Bar" and points label and icon at its parts, so Shown() reads the view
  // made last. With inject false the view is activated but never gets its bus and inventory.
  HalvaneCurrencyView& MakeView(bool inject = true) {
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("Coins");
    root.GetTransform().SetParent(&parent.GetTransform(), false);
    // Inactive until the label, icon, currency and duration are set, so the view does not wake up
    // half wired.
    root.SetActive(false);
    auto& view = root.AddComponent<HalvaneCurrencyView>();
    platform::GameObject& labelObject = platform::GameObject::Create<platform::RectTransform>("Label");
    labelObject.GetTransform().SetParent(&root.GetTransform(), false);
    label = &labelObject.AddComponent<platform::Text>();
    // White is the label's own colour, the one that must return after each count.
    label->SetColor(platform::Color::White());
    icon = &platform::GameObject::Create<platform::RectTransform>("Icon");
    icon->GetTransform().SetParent(&root.GetTransform(), false);
    view.currencyValueText = label;
    view.CurrencyIcon = icon;
    view.currencyId = "Coin";
    view.animDuration = 1.0F;
    root.SetActive(true);
    if (inject) view.Construct(world.Bus(), world.Inventory());
    return view;
  }
  void Seconds(double seconds) {
    engine.loop.StepFrames(static_cast<int>(seconds / kCurrencyFrame + 0.5), kCurrencyFrame);
  }
  // Fires the signal with both numbers given by the caller; the view works out its starting value
  // as finalValue - amount.
  void Change(const std::string& id, int amount, int finalValue) {
    world.Bus()->Fire(OnUpdateCurrencySignal(id, amount, finalValue));
  }
  int Shown() const { return std::stoi(label->GetText()); }

  // Declaration order matters: the engine must exist before the world and the parent object are
  // created, and the folder before the world that takes its path. Destruction runs in reverse.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::TempDir folder;
  testing::TemplateWorld world{folder.Path()};
  platform::GameObject& parent = platform::GameObject::Create<platform::RectTransform>("Bar");
  platform::Text* label = nullptr;
  platform::GameObject* icon = nullptr;
};

TEST_F(CurrencyViewTest, AChangeCountsToTheNewValueInTheColourOfItsSignThenResets) {
  MakeView();
  struct Case {
    int amount;
    platform::Color colour;
  };
  int value = world.Inventory()->GetCurrencyValue("Coin");
  EXPECT_EQ(Shown(), value) << "the balance at injection";
  for (const Case& c : {Case{40, platform::Color::Green()}, Case{-10, platform::Color::Red()},
                        Case{0, platform::Color::Green()}}) {
    SCOPED_TRACE(c.amount);
    value += c.amount;
    Change("Coin", c.amount, value);
    // Checked before any frame has run: for the change of +40 the label still shows the old
    // balance, not the new one.
    EXPECT_EQ(Shown(), value - c.amount) << "counts from before the change";
    EXPECT_EQ(label->GetColor(), c.colour);
    Seconds(0.125);
    EXPECT_GT(icon->GetTransform().LocalScale().x, 1.0F) << "the icon pulses";
    // Brings the time to 0.5 s, half of animDuration; the 0.6 s further down then carries it to
    // 1.1 s, just past the end.
    Seconds(0.375);
    // A change of zero has no way to go, so no intermediate value can be expected; it still takes
    // the green of a gain and still pulses.
    if (c.amount != 0) {
      EXPECT_GT(std::abs(Shown() - (value - c.amount)), 0);
      EXPECT_GT(std::abs(value - Shown()), 0) << "half way";
    }
    Seconds(0.6);
    EXPECT_EQ(Shown(), value);
    EXPECT_EQ(label->GetColor(), platform::Color::White()) << "back to its own colour";
    EXPECT_EQ(icon->GetTransform().LocalScale(), glm::vec3(1));
  }
}

TEST_F(CurrencyViewTest, AnotherCurrencyIsIgnoredAndANewerChangeTakesOverTheCount) {
  MakeView();
  const int start = world.Inventory()->GetCurrencyValue("Coin");
  Change("Gem", 500, 500);
  Seconds(0.2);
  EXPECT_EQ(Shown(), start);
  EXPECT_EQ(label->GetColor(), platform::Color::White());

  Change("Coin", 100, start + 100);
  Seconds(0.5);
  // Arrives while the first count is about half way. The label jumps to start + 150 - 50 = start +
  // 100 instead of continuing from where it was.
  Change("Coin", 50, start + 150);
  EXPECT_EQ(Shown(), start + 100) << "the second counts from its own start";
  // Now 1.1 s after the first change, whose count would have ended at 1.0 s and turned the label
  // white, but only 0.6 s into the second. A label still green and short of the target shows that
  // only the second is running.
  Seconds(0.6);
  EXPECT_LT(Shown(), start + 150) << "the first count, killed, did not finish and reset";
  EXPECT_EQ(label->GetColor(), platform::Color::Green());
  Seconds(0.5);
  EXPECT_EQ(Shown(), start + 150);
  EXPECT_EQ(label->GetColor(), platform::Color::White());
}

TEST_F(CurrencyViewTest, AViewNeverInjectedSaysSoWhenDestroyed) {
  HalvaneCurrencyView& view = MakeView(false);
  EXPECT_FALSE(view.IsInjected());
  // Destroys at once, so the message is already in the log when the entries are read without
  // stepping a frame.
  platform::DestroyImmediate(view.GetGameObject());
  // The message must name the object and its parent, here "Coins" under "Bar", so that the view
  // can be found in a scene with several counters.
  bool named = false;
  for (const auto& entry : platform::LogConsole::Instance().Entries())
    if (entry.text.find("Coins (under Bar) was never injected") != std::string::npos) named = true;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace halvane
