/*
 * Drives a state machine with recording states and compares the exact order of state calls,
 * signals and log lines. The states, the signal subscriptions and the log service append to one
 * shared journal of strings, so a single vector comparison covers the order across all three. A
 * test usually builds a machine, moves it to a starting state, empties the journal, makes the
 * request under test and compares what was written since. Requests arrive either as direct
 * TransitionTo calls or through ChangeTestStateSignal on the bus. The last test has the dependency
 * container build the machine and lets engine frames tick it.
 */
#include "halvane/others/state_machine/state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "halvane/installers/halvane_declare_signal_installer.h"
#include "halvane/others/state_machine/state_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"

namespace halvane {
namespace {

using Journal = std::vector<std::string>;

// Writes log lines into the same journal as the states and the signals, so
// one list shows the order of everything.
class JournalLog : public corbelin::ILogService {
 public:
  explicit JournalLog(Journal& journal) : journal_(&journal) {}
  void Log(const std::string& text, corbelin::LogLevel level) override {
    // A level other than LOG gets the prefix "log? ", so an expected "log Enter AState State!!!"
    // also pins down the level of the line.
    journal_->push_back((level == corbelin::LogLevel::LOG ? "log " : "log? ") + text);
  }
  // The colour is dropped, and the level passed on is the value-initialised one.
  void LogWithColor(const std::string& text, std::optional<platform::Color>) override { Log(text, {}); }
  void Warning(const std::string& text) override { journal_->push_back("warning " + text); }
  void Error(const std::string& text) override { journal_->push_back("error " + text); }
  void Exception(const std::exception_ptr&) override { journal_->push_back("exception"); }
  // Recorded as "error " plus the text; the exception object itself leaves no trace in the
  // journal.
  void Exception(const std::exception_ptr&, const std::string& text) override { Error(text); }

 private:
  // Not owned: the journal has to outlive the log, and the same holds for the pointer kept by each
  // state.
  Journal* journal_;
};

// Each call is written to the journal before its hook runs, so a hook that throws or starts
// another transition still leaves its own entry first. An empty hook is skipped.
class RecordingState : public IState {
 public:
  RecordingState(std::string name, Journal& journal) : journal_(&journal), name_(std::move(name)) {}
  void Enter() override {
    journal_->push_back(name_ + ".Enter");
    if (onEnter) onEnter();
  }
  void Exit() override {
    journal_->push_back(name_ + ".Exit");
    if (onExit) onExit();
  }
  std::function<void()> onEnter;
  std::function<void()> onExit;

 protected:
  Journal* journal_;

 private:
  std::string name_;
};

// The states are separate classes, not one class with different names, because the machine looks a
// state up by its type. The short name "A" appears in the journal entries, while the machine's log
// lines use the class name "AState".
class AState : public RecordingState {
 public:
  explicit AState(Journal& journal) : RecordingState("A", journal) {}
};
class BState : public RecordingState {
 public:
  explicit BState(Journal& journal) : RecordingState("B", journal) {}
};
// No machine in these tests holds this state; its type serves as a request that matches nothing.
class UnheldState : public RecordingState {
 public:
  explicit UnheldState(Journal& journal) : RecordingState("Unheld", journal) {}
};
class TickingState : public RecordingState, public platform::ITickable {
 public:
  explicit TickingState(Journal& journal) : RecordingState("Ticking", journal) {}
  void Tick() override { journal_->push_back("Ticking.Tick"); }
};
// Takes a text model; Enter records the model it sees.
class ModelState : public RecordingState, public IModelState<std::string> {
 public:
  explicit ModelState(Journal& journal) : RecordingState("Model", journal) {
    // The hook reads model_ when Enter runs, not when it is created, so a model set too late would
    // show up as an empty text. Assigning another onEnter to this state would remove the record.
    onEnter = [this] { journal_->push_back("Model sees " + model_); };
  }
  void SetModel(std::string model) override { model_ = std::move(model); }

 private:
  std::string model_;
};

// A mode's change-state signal.
struct ChangeTestStateSignal {
  StateType Type;
};

class TestMachine : public StateMachine {
 public:
  TestMachine(const std::vector<std::shared_ptr<IState>>& states,
              std::shared_ptr<corbelin::ILogService> log, std::shared_ptr<platform::SignalBus> bus,
              CurrentStateRequest forCurrent)
      : StateMachine(states, std::move(log), std::move(bus)) {
    // The choice for the current state goes to the signal path alone; direct TransitionTo calls on
    // this machine do not see it.
    FollowChangeStateSignal<ChangeTestStateSignal>(forCurrent);
  }
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() {
    DeclareTemplateSignals(*bus);
    bus->DeclareSignal<ChangeTestStateSignal>();
    enterSub = bus->Subscribe<OnStateEnterSignal>(
        [this](const OnStateEnterSignal& s) { journal.push_back("entered " + NameOf(s.State)); });
    exitSub = bus->Subscribe<OnStateExitSignal>(
        [this](const OnStateExitSignal& s) { journal.push_back("exited " + NameOf(s.State)); });
  }

  // Compares object identity, not type: a second AState object, or a null state, would be reported
  // as "?".
  std::string NameOf(const std::shared_ptr<IState>& state) const {
    if (state == a) return "A";
    if (state == b) return "B";
    if (state == ticking) return "Ticking";
    if (state == model) return "Model";
    return "?";
  }

  // Every machine gets the same four state objects, so a hook set on a state stays in place for
  // the next machine built in the same test.
  std::unique_ptr<TestMachine> MakeMachine(CurrentStateRequest forCurrent = CurrentStateRequest::Reenter) {
    return std::make_unique<TestMachine>(std::vector<std::shared_ptr<IState>>{a, b, ticking, model}, log,
                                         bus, forCurrent);
  }

  // Hands over the entries so far and leaves the journal empty. The vector object stays where it
  // is, so the pointers held by the log and the states remain valid.
  Journal TakeJournal() { return std::exchange(journal, {}); }

  // Declared first because the log and the states below are built with a reference to it; members
  // are destroyed in reverse order, so it also outlives them.
  Journal journal;
  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<JournalLog> log = std::make_shared<JournalLog>(journal);
  std::shared_ptr<AState> a = std::make_shared<AState>(journal);
  std::shared_ptr<BState> b = std::make_shared<BState>(journal);
  std::shared_ptr<TickingState> ticking = std::make_shared<TickingState>(journal);
  std::shared_ptr<ModelState> model = std::make_shared<ModelState>(journal);
  platform::SignalSubscription enterSub;
  platform::SignalSubscription exitSub;
};

TEST_F(StateMachineTest, TransitionsExitSignalAndLogBeforeEnteringTheNextState) {
  auto machine = MakeMachine();
  EXPECT_EQ(machine->CurrentState(), nullptr);

  machine->TransitionTo<AState>();
  EXPECT_EQ(TakeJournal(), (Journal{"A.Enter", "entered A", "log Enter AState State!!!"}));
  EXPECT_EQ(machine->CurrentState(), a);

  // The form that takes a run-time StateType must behave like the template form above.
  machine->TransitionTo(StateTypeOf<BState>());
  EXPECT_EQ(TakeJournal(), (Journal{"A.Exit", "exited A", "log Exit AState State!!!", "B.Enter",
                                    "entered B", "log Enter BState State!!!"}));
  EXPECT_EQ(machine->CurrentState(), b);
}

// Crosses the two ways of asking with the two modes, starting each time from a machine that is
// already in A.
TEST_F(StateMachineTest, ARequestForTheCurrentStateReentersItUnlessTheModeIgnoresIt) {
  const Journal reentered{"A.Exit", "exited A", "log Exit AState State!!!",
                          "A.Enter", "entered A", "log Enter AState State!!!"};
  struct Case {
    const char* name;
    CurrentStateRequest forCurrent;
    bool throughSignal;
    Journal expected;
  };
  const Case cases[] = {
      {"direct request, base", CurrentStateRequest::Reenter, false, reentered},
      {"signal, re-entering mode", CurrentStateRequest::Reenter, true, reentered},
      {"signal, ignoring mode", CurrentStateRequest::Ignore, true, {}},
      // The base itself never ignores: only the signal path of a mode does.
      {"direct request, ignoring mode", CurrentStateRequest::Ignore, false, reentered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The machine of the previous case is gone by now, so the signal fired below has a single
    // machine to move.
    auto machine = MakeMachine(c.forCurrent);
    machine->TransitionTo<AState>();
    // Drops the three entries of the first move into A, leaving only the effect of the second
    // request to compare.
    TakeJournal();
    if (c.throughSignal) {
      bus->Fire(ChangeTestStateSignal{StateTypeOf<AState>()});
    } else {
      machine->TransitionTo<AState>();
    }
    EXPECT_EQ(TakeJournal(), c.expected);
    EXPECT_EQ(machine->CurrentState(), a);
  }
}

TEST_F(StateMachineTest, ChangeStateSignalMovesTheMachineToTheNamedState) {
  // Ignore makes no difference to these signals, since each names a state other than the current
  // one.
  auto machine = MakeMachine(CurrentStateRequest::Ignore);
  bus->Fire(ChangeTestStateSignal{StateTypeOf<AState>()});
  bus->Fire(ChangeTestStateSignal{StateTypeOf<BState>()});
  EXPECT_EQ(machine->CurrentState(), b);
  EXPECT_EQ(TakeJournal(), (Journal{"A.Enter", "entered A", "log Enter AState State!!!", "A.Exit",
                                    "exited A", "log Exit AState State!!!", "B.Enter", "entered B",
                                    "log Enter BState State!!!"}));
  // A destroyed machine no longer follows the signal.
  machine.reset();
  bus->Fire(ChangeTestStateSignal{StateTypeOf<AState>()});
  EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, ARequestMadeDuringEnterRunsToItsEndBeforeTheOuterEnterSignal) {
  auto machine = MakeMachine();
  // A is already the current state when its Enter runs, so the inner request exits A before
  // entering B. Back in the outer transition, the signal names B, but the log line still names
  // AState, the state that this transition entered.
  a->onEnter = [&] { machine->TransitionTo<BState>(); };
  machine->TransitionTo<AState>();
  EXPECT_EQ(TakeJournal(), (Journal{
                               "A.Enter",
                               "A.Exit", "exited A", "log Exit AState State!!!",
                               "B.Enter", "entered B", "log Enter BState State!!!",
                               // the outer transition: its signal carries the state current now
                               "entered B", "log Enter AState State!!!",
                           }));
  EXPECT_EQ(machine->CurrentState(), b);
}

// Expects complete silence: no Exit of the current state, no signal and no log line, not even a
// warning. A request must therefore be found valid before anything is left.
TEST_F(StateMachineTest, RequestsThatFindNoMatchingStateChangeNothing) {
  struct Case {
    const char* name;
    bool withCurrent;
    std::function<void(TestMachine&)> request;
  };
  // The model cases fail for different reasons: BState does not implement IModelState, ModelState
  // takes a std::string and not the int 42, and UnheldState is not in the machine.
  const Case cases[] = {
      {"unknown type, no current state", false,
       [](TestMachine& m) { m.TransitionTo(StateTypeOf<UnheldState>()); }},
      {"unknown type, with a current state", true, [](TestMachine& m) { m.TransitionTo<UnheldState>(); }},
      {"unknown type through the signal", true,
       [this](TestMachine&) { bus->Fire(ChangeTestStateSignal{StateTypeOf<UnheldState>()}); }},
      {"model to a state that takes none", true,
       [](TestMachine& m) { m.TransitionTo<BState>(std::string("x")); }},
      {"model of another type", true, [](TestMachine& m) { m.TransitionTo<ModelState>(42); }},
      {"model to an unknown type", true,
       [](TestMachine& m) { m.TransitionTo<UnheldState>(std::string("x")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto machine = MakeMachine();
    if (c.withCurrent) machine->TransitionTo<AState>();
    // Null in the first case and A in the others, so one comparison at the end covers both.
    const std::shared_ptr<IState> before = machine->CurrentState();
    TakeJournal();
    c.request(*machine);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(machine->CurrentState(), before);
  }
}

TEST_F(StateMachineTest, ModelIsSetBeforeEnterAndBypassesTheVirtualTransition) {
  // The using-declaration for TransitionTo brings back the base overloads, which the override
  // would otherwise hide from calls on this class.
  class CountingMachine : public StateMachine {
   public:
    using StateMachine::StateMachine;
    using StateMachine::TransitionTo;
    void TransitionTo(StateType type) override {
      ++overrideCalls;
      StateMachine::TransitionTo(type);
    }
    int overrideCalls = 0;
  };
  CountingMachine machine({a, model}, log, bus);
  machine.TransitionTo<AState>();
  // The template form without a model goes through the virtual function, so an override sees it.
  EXPECT_EQ(machine.overrideCalls, 1);
  TakeJournal();

  machine.TransitionTo<ModelState>(std::string("level 7"));
  EXPECT_EQ(TakeJournal(), (Journal{"A.Exit", "exited A", "log Exit AState State!!!", "Model.Enter",
                                    "Model sees level 7", "entered Model", "log Enter ModelState State!!!"}));
  EXPECT_EQ(machine.CurrentState(), model);
  // Still 1: the move with a model did not pass through the override, so a subclass cannot count
  // on seeing every transition there.
  EXPECT_EQ(machine.overrideCalls, 1);
}

// The current state changes between the old state's Exit and the new state's Enter. A throwing
// Exit therefore leaves A current, while a throwing Enter leaves B current although its signal and
// log line were never sent.
TEST_F(StateMachineTest, AFailingExitOrEnterLeavesTheMachineWhereTheStepStopped) {
  {
    SCOPED_TRACE("Exit throws");
    auto machine = MakeMachine();
    machine->TransitionTo<AState>();
    a->onExit = [] { throw std::runtime_error("exit failed"); };
    TakeJournal();
    EXPECT_THROW(machine->TransitionTo<BState>(), std::runtime_error);
    EXPECT_EQ(TakeJournal(), Journal{"A.Exit"});
    EXPECT_EQ(machine->CurrentState(), a);
    // The next block uses the same A object and has to exit it, so the throwing hook must go.
    a->onExit = nullptr;
  }
  {
    SCOPED_TRACE("Enter throws");
    auto machine = MakeMachine();
    machine->TransitionTo<AState>();
    b->onEnter = [] { throw std::runtime_error("enter failed"); };
    TakeJournal();
    EXPECT_THROW(machine->TransitionTo<BState>(), std::runtime_error);
    EXPECT_EQ(TakeJournal(), (Journal{"A.Exit", "exited A", "log Exit AState State!!!", "B.Enter"}));
    EXPECT_EQ(machine->CurrentState(), b);
  }
}

TEST_F(StateMachineTest, ConstructionRefusesTwoStatesOfOneTypeAndNullStates) {
  auto secondA = std::make_shared<AState>(journal);
  try {
    StateMachine machine({a, b, secondA}, log, bus);
    FAIL() << "a duplicate state type was accepted";
  } catch (const corbelin::DuplicateKeyError& error) {
    // The message has to name the class that occurs twice, not merely report a duplicate.
    EXPECT_NE(std::string(error.what()).find("AState"), std::string::npos) << error.what();
  }
  EXPECT_THROW(StateMachine({a, nullptr}, log, bus), std::invalid_argument);
  // The same object twice is also two entries of one type.
  EXPECT_THROW(StateMachine({a, a}, log, bus), corbelin::DuplicateKeyError);
}

TEST_F(StateMachineTest, TickReachesOnlyATickableCurrentState) {
  auto machine = MakeMachine();
  machine->Tick();  // no current state
  machine->TransitionTo<AState>();
  machine->Tick();  // not tickable
  machine->TransitionTo<TickingState>();
  // Removes the entries of the transitions, so that only the two ticks below remain.
  TakeJournal();
  machine->Tick();
  machine->Tick();
  EXPECT_EQ(journal, (Journal{"Ticking.Tick", "Ticking.Tick"}));
}

// States bound only for the machine, found by the type that a change-state
// signal names; the machine is ticked by the container's frame hook.
class ContainerMachine : public StateMachine {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<IState>>, corbelin::ILogService,
                                  platform::SignalBus>;
  ContainerMachine(const std::vector<std::shared_ptr<IState>>& states,
                   std::shared_ptr<corbelin::ILogService> log, std::shared_ptr<platform::SignalBus> bus)
      : StateMachine(states, std::move(log), std::move(bus)) {
    FollowChangeStateSignal<ChangeTestStateSignal>(CurrentStateRequest::Ignore);
  }
};

TEST(StateMachineContainerTest, StatesBoundForTheMachineAreFoundByTypeAndTicked) {
  platform::Engine engine;
  // The binding lambdas and the log hold references to this journal; being declared before the
  // container, it is destroyed after it.
  Journal journal;
  auto container = std::make_shared<platform::DiContainer>();
  container->Install<platform::SignalBusInstaller>();
  container->Install<HalvaneDeclareSignalInstaller>();
  // This signal is local to the tests, so it is declared by hand before the machine's constructor
  // starts following it.
  container->Resolve<platform::SignalBus>()->DeclareSignal<ChangeTestStateSignal>();
  container->Bind<corbelin::ILogService>().FromInstance(std::make_shared<JournalLog>(journal)).AsSingle();
  // Two bindings of the same interface fill the machine's vector of states, one element each.
  container->Bind<IState>()
      .FromMethod([&journal](platform::DiContainer&) { return std::make_shared<AState>(journal); })
      .AsCached()
      .WhenInjectedInto<ContainerMachine>();
  container->Bind<IState>()
      .FromMethod([&journal](platform::DiContainer&) { return std::make_shared<TickingState>(journal); })
      .AsCached()
      .WhenInjectedInto<ContainerMachine>();
  container->BindInterfacesAndSelfTo<ContainerMachine>().AsSingle().NonLazy();
  container->FinishInstall();

  // The states are the machine's alone.
  EXPECT_EQ(container->TryResolve<IState>(), nullptr);
  auto machine = container->Resolve<ContainerMachine>();
  // Resolving by interface and by class must give one object; the cast makes both pointers the
  // same type for the comparison.
  EXPECT_EQ(container->Resolve<IStateMachine>().get(), static_cast<IStateMachine*>(machine.get()));

  auto bus = container->Resolve<platform::SignalBus>();
  bus->Fire(ChangeTestStateSignal{StateTypeOf<TickingState>()});
  ASSERT_NE(machine->CurrentState(), nullptr);
  EXPECT_EQ(StateTypeOf(*machine->CurrentState()), StateTypeOf<TickingState>());
  journal.clear();
  // Nobody calls Tick here: two frames of the engine loop must produce exactly two entries.
  engine.loop.StepFrames(2);
  EXPECT_EQ(journal, (Journal{"Ticking.Tick", "Ticking.Tick"}));

  bus->Fire(ChangeTestStateSignal{StateTypeOf<AState>()});
  EXPECT_EQ(StateTypeOf(*machine->CurrentState()), StateTypeOf<AState>());
  container->Dispose();
}

}  // namespace
}  // namespace halvane
