/*
 * Checks that the installer declares the eleven template signals and that a few of them carry
 * their values to listeners. One helper asks a bus about a list of signal types and returns the
 * names of those it does not know, so an empty list means success and a failure names the
 * culprits. The installer is tried on a container's bus and on a child bus; the delivery test
 * declares the signals directly on a bus without a container.
 */
#include "halvane/installers/halvane_declare_signal_installer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "halvane/ftue/ftue_signals.h"
#include "halvane/others/state_machine/state_signals.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "halvane/signals/tutorial_completion_signal.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"

namespace halvane {
namespace {

// Expands to one check per type, in the order given. Both branches of the conditional are void, as
// the comma fold only needs the side effect.
template <class... Signals>
std::vector<std::string> Undeclared(const platform::SignalSink& bus) {
  std::vector<std::string> missing;
  ((bus.IsDeclared<Signals>() ? void() : missing.push_back(platform::TypeName<Signals>())), ...);
  return missing;
}

std::vector<std::string> UndeclaredTemplateSignals(const platform::SignalSink& bus) {
  return Undeclared<TutorialCompletionSignal, FTUEButtonClickSignal, FTUEDoActionSignal, FTUETriggerSignal,
                    OnNotEnoughCurrencySignal, OnUpdateCurrencySignal, LevelStartedSignal, LevelEndedSignal,
                    LevelSkippedSignal, OnStateEnterSignal, OnStateExitSignal>(bus);
}

TEST(HalvaneDeclareSignalInstallerTest, DeclaresEveryTemplateSignalOnTheContainersBus) {
  platform::DiContainer container;
  container.Install<platform::SignalBusInstaller>();
  auto bus = container.Resolve<platform::SignalBus>();
  // All eleven are missing at first, which shows that the bus installer does not declare them
  // itself.
  EXPECT_EQ(UndeclaredTemplateSignals(*bus).size(), 11U);

  container.Install<HalvaneDeclareSignalInstaller>();
  EXPECT_EQ(UndeclaredTemplateSignals(*bus), std::vector<std::string>{});

  // A scene's bus sees them too.
  platform::SignalBus sceneBus(bus);
  EXPECT_EQ(UndeclaredTemplateSignals(sceneBus), std::vector<std::string>{});
}

TEST(TemplateSignalsTest, LevelEndWithoutPerIdValuesAndAZeroCurrencyChangeReachListeners) {
  platform::SignalBus bus;
  DeclareTemplateSignals(bus);
  std::vector<std::string> heard;
  auto ended = bus.Subscribe<LevelEndedSignal>([&](const LevelEndedSignal& s) {
    heard.push_back("ended " + std::to_string(s.Level) + (s.IsWin ? " won " : " lost ") +
                    std::to_string(s.Time) + (s.CurrentIdToValue ? " with values" : " without values"));
  });
  auto updated = bus.Subscribe<OnUpdateCurrencySignal>([&](const OnUpdateCurrencySignal& s) {
    heard.push_back("currency " + s.Id + " " + std::to_string(s.Amount) + " " + std::to_string(s.FinalValue));
  });

  // The coloring game's level end: every field at its default.
  bus.Fire(LevelEndedSignal{});
  LevelEndedSignal won;
  won.Level = 3;
  won.IsWin = true;
  won.Time = 42;
  bus.Fire(won);
  // A change of 0 is still sent, with the balance of 120.
  bus.Fire(OnUpdateCurrencySignal("Coin", 0, 120));
  // Signals nobody listens to are fine to fire.
  bus.Fire(OnNotEnoughCurrencySignal("Coin"));
  bus.Fire(TutorialCompletionSignal(true, "intro"));

  EXPECT_EQ(heard, (std::vector<std::string>{"ended 0 lost 0 without values", "ended 3 won 42 without values",
                                             "currency Coin 0 120"}));
}

}  // namespace
}  // namespace halvane
