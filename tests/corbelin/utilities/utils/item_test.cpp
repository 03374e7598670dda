/*
 * Checks the small null and truth helpers of Item and a colour helper of EngineExtension. The null
 * tests run through overloads for raw and smart pointers, optionals, functions and plain values.
 */
#include "corbelin/utilities/utils/item.h"

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <optional>
#include <string>

#include "corbelin/utilities/utils/engine_extension.h"

namespace corbelin {
namespace {

TEST(ItemTest, NullTestsCoverPointersOptionalsAndPlainValues) {
  int value = 0;
  EXPECT_TRUE(Item::IsNull(static_cast<int*>(nullptr)));
  EXPECT_TRUE(Item::IsNotNull(&value));
  EXPECT_TRUE(Item::IsNull(std::shared_ptr<int>()));
  EXPECT_TRUE(Item::IsNotNull(std::make_shared<int>(1)));
  EXPECT_TRUE(Item::IsNull(std::optional<int>()));
  // An optional holding 0 is engaged, so the null test must look at presence and not at the
  // contained value.
  EXPECT_TRUE(Item::IsNotNull(std::optional<int>(0)));
  EXPECT_TRUE(Item::IsNull(std::function<void()>()));
  EXPECT_TRUE(Item::IsNull(std::weak_ptr<int>()));
  EXPECT_TRUE(Item::IsNotNull(0)) << "a plain value is never null";
  EXPECT_TRUE(Item::IsNotNull(std::string())) << "an empty text is a value, not null";
  EXPECT_EQ(Item::S(5), 5);
  EXPECT_TRUE(Item::IsTrue(true));
  EXPECT_TRUE(Item::IsFalse(false));
}

TEST(EngineExtensionTest, CloneAndSetAlphaKeepsTheOtherChannels) {
  // The source alpha of 1.0 differs from the requested 0.5, so an unchanged copy would fail.
  const platform::Color c = EngineExtension::CloneAndSetAlpha({0.1F, 0.2F, 0.3F, 1.0F}, 0.5F);
  EXPECT_EQ(c, (platform::Color{0.1F, 0.2F, 0.3F, 0.5F}));
}

}  // namespace
}  // namespace corbelin
