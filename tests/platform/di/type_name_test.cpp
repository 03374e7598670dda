/*
 * Checks that TypeName yields short readable names and that TypeIdOf identifies a type regardless
 * of const and references.
 */
#include "platform/di/type_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zephly_test_names {
struct Plain {};
template <class T>
struct Box {};
struct Named {
  // A declared kTypeName replaces the derived name entirely.
  static constexpr std::string_view kTypeName = "LD-Named";
};
}  // namespace zephly_test_names

namespace platform {
namespace {

struct Local {};

TEST(TypeNameTest, NamesDropNamespacesAndHonourDeclaredNames) {
  using namespace zephly_test_names;
  // Namespaces go inside template arguments too: std::map and its std::less and std::allocator
  // defaults come out bare within Box.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {TypeName<Plain>(), "Plain"},
      {TypeName<Local>(), "Local"},  // anonymous namespace dropped too
      {TypeName<Box<Plain>>(), "Box<Plain>"},
      {TypeName<Box<std::map<int, Plain>>>(), "Box<map<int, Plain, less<int>, allocator<pair<int const, Plain> > > >"},
      {TypeName<int>(), "int"},
      {TypeName<Named>(), "LD-Named"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TypeNameTest, IdsAreOnePerTypeIgnoringConstAndReferences) {
  EXPECT_EQ(TypeIdOf<Local>(), TypeIdOf<const Local&>());
  // Rules out an id shared by different types, which would also pass the check above.
  EXPECT_NE(TypeIdOf<Local>(), TypeIdOf<zephly_test_names::Plain>());
}

}  // namespace
}  // namespace platform
