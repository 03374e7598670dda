/*
 * Drives GameEventSystem through a signal bus: firing an execute signal must run the registered
 * event of that type before Fire returns, and an unregistered type must only be logged. Events and
 * the state-change subscriber write to one shared journal, whose order shows the sequence of
 * calls. A separate test compares the event and state families with the classes found by a source
 * scan.
 */
#include "pellucor/main/game_event/game_event_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "pellucor/main/game_event/base_game_event.h"
#include "pellucor/main/game_event/game_event_family.h"
#include "pellucor/main/game_state/game_state_family.h"
#include "platform/core/log_console.h"
#include "platform/di/signal_bus_installer.h"
#include "support/family_scan.h"

namespace pellucor {
namespace {

struct Journal {
  std::vector<std::string> lines;
};

// Notes its line before it fires the state change, so the journal reads "chime" first and the
// subscriber's line second. The nested Fire shows that an event may itself signal while it is
// being executed.
class ChimeEvent : public BaseGameEvent {
 public:
  ChimeEvent(std::shared_ptr<platform::SignalBus> bus, std::shared_ptr<Journal> journal)
      : BaseGameEvent(std::move(bus)), journal_(std::move(journal)) {}
  void Executor() override {
    journal_->lines.push_back("chime");
    SignalBus->Fire(ChangeGameStateSignal{typeid(ChimeEvent)});
  }

 private:
  std::shared_ptr<Journal> journal_;
};

// Never handed to the system, so a request for it takes the not-found path.
class UnboundEvent : public IGameEvent {
 public:
  void Executor() override {}
};

class GameEventSystemTest : public ::testing::Test {
 protected:
  GameEventSystemTest() {
    platform::LogConsole::Instance().Clear();
    // Both signals are declared before the subscription and before a test fires them. The log is
    // cleared first because the console is shared by the whole process.
    bus->DeclareSignal<ExecuteGameEventSignal>();
    bus->DeclareSignal<ChangeGameStateSignal>();
    requests = bus->Subscribe<ChangeGameStateSignal>([this] { journal->lines.push_back("state requested"); });
  }
  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  // Declared last and so destroyed first: the subscription ends while the bus and the journal its
  // callback writes to still exist.
  platform::SignalSubscription requests;
};

TEST_F(GameEventSystemTest, AnEventRunsInsideTheFireAndAnUnknownOneIsLoggedOnce) {
  GameEventSystem events(bus, {std::make_shared<ChimeEvent>(bus, journal)});
  bus->Fire(ExecuteGameEventSignal{typeid(ChimeEvent)});
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"chime", "state requested"}));

  bus->Fire(ExecuteGameEventSignal{typeid(UnboundEvent)});
  // A signal that names no type is ignored silently, so the log below holds one entry and not two.
  bus->Fire(ExecuteGameEventSignal{});
  std::vector<std::string> logged;
  for (const auto& entry : platform::LogConsole::Instance().Entries()) logged.push_back(entry.text);
  EXPECT_EQ(logged, std::vector<std::string>{"pellucor::(anonymous namespace)::UnboundEvent NOT FOUND: 404 !!!"});
  EXPECT_EQ(journal->lines.size(), 2u) << "nothing else ran";
}

TEST_F(GameEventSystemTest, TwoEventsOfOneClassCannotBeRegistered) {
  // Events are keyed by their class, so two separate instances of ChimeEvent still collide, and
  // the constructor throws.
  EXPECT_THROW(GameEventSystem(bus, {std::make_shared<ChimeEvent>(bus, journal), std::make_shared<ChimeEvent>(bus, journal)}),
               corbelin::DuplicateKeyError);
}

// The families list every concrete class of their contract in the game.
TEST(GameFamiliesTest, EveryGameEventAndEveryMainStateIsListed) {
  std::set<std::string> events;
  GameEvents::ForEach([&]<class T>() { events.insert(platform::ShortTypeName(typeid(T))); });
  // Two scans are merged because an event may derive from the interface or from its base class.
  // The base class itself turns up in the first scan and is taken out again.
  std::set<std::string> declaredEvents = test_support::ClassesDerivingFrom("pellucor", "IGameEvent");
  declaredEvents.merge(test_support::ClassesDerivingFrom("pellucor", "BaseGameEvent"));
  declaredEvents.erase("BaseGameEvent");  // abstract
  EXPECT_EQ(events, declaredEvents);
  // The set swallows duplicates, so only this count reveals a class listed twice in the family.
  EXPECT_EQ(GameEvents::kCount, events.size());

  std::set<std::string> states;
  GameStates::ForEach([&]<class T>() { states.insert(platform::ShortTypeName(typeid(T))); });
  EXPECT_EQ(states, test_support::ClassesDerivingFrom("pellucor", "IGameState"));
  EXPECT_EQ(GameStates::kCount, 9u);
}

}  // namespace
}  // namespace pellucor
