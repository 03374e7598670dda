#include "tintfold/state_machines/game/game_states.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "platform/di/type_name.h"
#include "support/family_scan.h"

namespace tintfold {
namespace {

template <class... States>
std::set<std::string> Listed(std::tuple<States...>*) {
  return {platform::ShortTypeName(typeid(States))...};
}

// The machine's installer binds exactly the states of GameStates: a state
// class missing from the list would never be entered.
TEST(GameStatesFamilyTest, EveryColoringStateIsListed) {
  const std::set<std::string> declared = test_support::ClassesDerivingFrom("tintfold", "IGameState");
  EXPECT_EQ(Listed(static_cast<GameStates*>(nullptr)), declared);
  EXPECT_EQ(declared.size(), 7U);
}

}  // namespace
}  // namespace tintfold
