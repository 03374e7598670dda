/*
 * Checks how TypeExtension finds the attributes that classes declare in a static kClass, and how
 * it compares a chain of base classes by template. An attribute lookup starts at the object's
 * class and climbs until something matches; asking for a base attribute type also finds the types
 * derived from it.
 */
#include "corbelin/utilities/container/type_extension.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corbelin {
namespace {

struct LabelAttribute {
  std::string_view text;
};
// AttributeBase names the parent attribute type, so a search for LabelAttribute can also find this
// one.
struct ScreenLabelAttribute : LabelAttribute {
  using AttributeBase = LabelAttribute;
  constexpr ScreenLabelAttribute(std::string_view t, int o) : LabelAttribute{t}, order(o) {}
  int order;
};
struct SizeAttribute {
  int size;
};

// The declaration names the class, then its base (void for a root), then its attributes.
struct Widget {
  virtual ~Widget() = default;
  static constexpr ClassDeclaration<Widget, void, LabelAttribute, SizeAttribute> kClass{LabelAttribute{"widget"},
                                                                                       SizeAttribute{1}};
};
struct Button : Widget {};  // declares nothing: it has Widget's attributes
// Declares a label but no size: a label search stops here with "panel", while a size search climbs
// to Widget and finds 1.
struct Panel : Widget {
  static constexpr ClassDeclaration<Panel, Widget, ScreenLabelAttribute> kClass{ScreenLabelAttribute{"panel", 2}};
};
// Both attributes count as a LabelAttribute, so asking for that type is ambiguous and throws.
// Asking for ScreenLabelAttribute matches one of them and gives "b".
struct Confused : Widget {
  static constexpr ClassDeclaration<Confused, Widget, LabelAttribute, ScreenLabelAttribute> kClass{
      LabelAttribute{"a"}, ScreenLabelAttribute{"b", 1}};
};

// Presenter<int> and Presenter<char> are unrelated classes to the compiler. The declaration also
// names the template itself, and that is what the chain comparison uses.
template <class T>
struct Presenter : Widget {
  static constexpr GenericClassDeclaration<Presenter, Presenter<T>, Widget> kClass{};
};
template <class T>
struct Holder {};
struct HomePresenter : Presenter<int> {
  static constexpr ClassDeclaration<HomePresenter, Presenter<int>> kClass{};
};

TEST(TypeExtensionTest, AttributesComeFromTheNearestDeclaringClass) {
  const Widget widget;
  EXPECT_EQ(TypeExtension::GetCustomAttribute<LabelAttribute>(widget)->text, "widget");
  EXPECT_EQ(TypeExtension::GetCustomAttribute<SizeAttribute>(Button())->size, 1) << "inherited";

  // Seen through a base reference: the run-time class counts once it is filed.
  ClassInfo::Of<Panel>();
  const Panel panel;
  const Widget& asWidget = panel;
  EXPECT_EQ(TypeExtension::GetCustomAttribute<LabelAttribute>(asWidget)->text, "panel") << "by its base type";
  EXPECT_EQ(TypeExtension::GetCustomAttribute<ScreenLabelAttribute>(asWidget)->order, 2);
  EXPECT_EQ(TypeExtension::GetCustomAttribute<SizeAttribute>(asWidget)->size, 1) << "from the base class";
  // No match gives null, not an exception, so a caller must check the result before using it.
  EXPECT_EQ(TypeExtension::GetCustomAttribute<ScreenLabelAttribute>(widget), nullptr);

  EXPECT_THROW(TypeExtension::GetCustomAttribute<LabelAttribute>(Confused()), AmbiguousMatchError);
  EXPECT_EQ(TypeExtension::GetCustomAttribute<ScreenLabelAttribute>(Confused())->text, "b");
}

TEST(TypeExtensionTest, TheBaseChainIsComparedByClassTemplate) {
  const ClassInfo* home = &ClassInfo::Of<HomePresenter>();
  EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric<Presenter>(home));
  EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric<Presenter>(&ClassInfo::Of<Presenter<char>>())) << "itself counts";
  EXPECT_FALSE(TypeExtension::IsSubclassOfRawGeneric<Holder>(home));
  EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric<Widget>(home)) << "a plain class compares as itself";
  EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric<HomePresenter>(home));
  EXPECT_FALSE(TypeExtension::IsSubclassOfRawGeneric<Panel>(home));
  EXPECT_FALSE(TypeExtension::IsSubclassOfRawGeneric<Presenter>(nullptr));
  // The chain runs HomePresenter, Presenter<int>, Widget. Comparing addresses works because a
  // class has one ClassInfo.
  EXPECT_EQ(home->baseClass->baseClass, &ClassInfo::Of<Widget>());
}

}  // namespace
}  // namespace corbelin
