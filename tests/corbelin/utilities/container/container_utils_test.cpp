/*
 * Checks how ContainerUtils binds whole families of classes into a DI container: eagerly or
 * lazily, under their interfaces, or behind pooled factories. It also covers the lookup of the
 * current container and the ReflectionUtils queries that list a family's members. The families
 * live in TypeFamily, whose registrations are global, so the tests that fill a family clear it
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/utilities/container/container_utils.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/scene_context.h"

namespace corbelin {
namespace {

struct IService {
  virtual ~IService() = default;
};
struct IOther {
  virtual ~IOther() = default;
};
struct Base {
  virtual ~Base() = default;
};

// Counts First and Second only. Local has no counting constructor, so binding all three classes
// eagerly gives 2.
int gCreated = 0;
struct First : Base {
  First() { ++gCreated; }
};
// The Interfaces list names the contracts under which Second can be bound besides its own type.
struct Second : Base, IService, IOther {
  using Interfaces = platform::Contracts<IService, IOther>;
  Second() { ++gCreated; }
};
// kModule places this class in a module other than Base's, so a query limited to the same assembly
// leaves it out.
struct Local : Base {
  static constexpr std::string_view kModule = "corbelin";
};

class ContainerUtilsTest : public ::testing::Test {
 protected:
  // Registrations outlive a test, so the family is rebuilt for each one. The order of the Add
  // calls matters: a test below expects First and then Second.
  void SetUp() override {
    gCreated = 0;
    TypeFamily<Base>::ClearForTests();
    TypeFamily<Base>::Add<First>();
    TypeFamily<Base>::Add<Second>();
    TypeFamily<Base>::Add<Local>();
  }
};

TEST_F(ContainerUtilsTest, EagerAndLazyBindTheSameClassesButOnlyEagerCreates) {
  for (bool nonLazy : {true, false}) {
    gCreated = 0;
    platform::DiContainer container;
    ContainerUtils::BindAllDerivedTypes<Base>(container, nonLazy, false);
    container.FinishInstall();
    // Checked before any Resolve, so the count shows what FinishInstall alone created.
    EXPECT_EQ(gCreated, nonLazy ? 2 : 0);
    EXPECT_TRUE(container.HasBinding<First>());
    EXPECT_TRUE(container.HasBinding<Second>());
    EXPECT_TRUE(container.HasBinding<Local>());
    // Cached: one instance per binding.
    EXPECT_EQ(container.Resolve<First>(), container.Resolve<First>());
  }
}

TEST_F(ContainerUtilsTest, SameAssemblyKeepsOnlyTheBaseModule) {
  auto names = ReflectionUtils::GetAllDerivedTypes<Base>(true).ToList();
  // Base declares no module: it is a "game" class; only First and Second share it.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].name, "First");
  EXPECT_EQ(names[1].name, "Second");
}

TEST_F(ContainerUtilsTest, InterfacesAndSelfShareOneInstance) {
  platform::DiContainer container;
  ContainerUtils::BindInterfacesAndSelfToAllTypeDriveFrom<Base>(container);
  container.FinishInstall();
  auto self = container.Resolve<Second>();
  // The cast moves the pointer to the IService part of the object, so the two are equal only if
  // both bindings share one instance.
  EXPECT_EQ(std::static_pointer_cast<IService>(self), container.Resolve<IService>());
  EXPECT_EQ(std::static_pointer_cast<IOther>(self), container.Resolve<IOther>());
}

// The lookup prefers a live scene context, the earliest made first, and falls back to the
// project's container when there is none.
TEST(ContainerUtilsLocatorTest, CurrentContainerIsTheFirstLiveSceneContextFound) {
  platform::ProjectContext project;
  EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &project.Container());
  {
    auto first = std::make_unique<platform::SceneContext>(project);
    EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &first->Container());
    platform::SceneContext second(project);
    EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &first->Container()) << "the first found, not the last made";
    // Any object can ask; the object does not matter.
    const int anything = 0;
    EXPECT_EQ(&ContainerUtils::GetCurrentContainer(anything), &first->Container());
    first.reset();  // a scene change ends it: the next lookup finds the live one
    EXPECT_EQ(&ContainerUtils::GetCurrentContainer(project), &second.Container());
  }
  // Both scene contexts ended with the block, so the project's container is found again.
  EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &project.Container());
  platform::SceneContext next(project);
  EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &next.Container());
}

TEST_F(ContainerUtilsTest, DerivedTypesAreReadAtEachPassAndDriveTypesStayInTheModule) {
  struct Late : Base {};
  // The result is a lazy sequence, not a snapshot: it is walked after Late is added and yields 3 +
  // 1 = 4 names.
  const auto all = ReflectionUtils::GetAllDerivedTypes<Base>(false);
  TypeFamily<Base>::Add<Late>();
  std::vector<std::string> names;
  for (const auto& member : all) names.push_back(member.name);
  EXPECT_EQ(names.size(), 4u) << "registered after the call, found by the pass";
  // Late declares no module and so counts with Base's: both sides give First, Second and Late.
  EXPECT_EQ(ReflectionUtils::GetAllDriveType<Base>().ToList().size(),
            ReflectionUtils::GetAllDerivedTypes<Base>(true).ToList().size());

  std::vector<std::string> corbelinClasses;
  for (const ClassInfo* info : ReflectionUtils::GetTypesSafely("corbelin")) corbelinClasses.push_back(info->name);
  // The module may hold other classes as well, so the test looks for single names and does not
  // compare the whole list.
  EXPECT_NE(std::find(corbelinClasses.begin(), corbelinClasses.end(), "Local"), corbelinClasses.end());
  EXPECT_EQ(std::find(corbelinClasses.begin(), corbelinClasses.end(), "First"), corbelinClasses.end());
}

struct Pooled {
  virtual ~Pooled() = default;
};
int gSpawned = 0;
// Has both hooks that the pooled factory needs; Plain has neither and stands for a class that is
// refused.
struct Bullet : Pooled {
  void OnSpawned(IMemoryPool<Bullet>&) { ++gSpawned; }
  void OnDespawned() {}
};
struct Plain : Pooled {};

TEST(ContainerUtilsPoolTest, PooledFactoriesForAFamilyHandOutDespawnedObjectsAgain) {
  TypeFamily<Pooled>::ClearForTests();
  TypeFamily<Pooled>::Add<Bullet>();
  platform::DiContainer container;
  ContainerUtils::BindIFactoryForAllDriveTypeFromPool<Pooled>(container);
  container.FinishInstall();
  auto factory = container.Resolve<IFactory<Bullet>>();
  EXPECT_EQ(factory, container.Resolve<IFactory<Bullet>>()) << "one factory per binding";
  auto first = factory->Create();
  EXPECT_EQ(gSpawned, 1);
  // IFactory offers no way to give an object back, so the test goes down to the pooled factory to
  // reach its pool.
  auto* pooled = dynamic_cast<PooledFactory<Bullet>*>(factory.get());
  ASSERT_NE(pooled, nullptr);
  const_cast<MemoryPool<Bullet>&>(pooled->Pool()).Despawn(*first);
  EXPECT_EQ(factory->Create(), first);

  // A class without the pool hooks: refused before anything is bound.
  TypeFamily<Pooled>::Add<Plain>();
  platform::DiContainer other;
  EXPECT_THROW(ContainerUtils::BindIFactoryForAllDriveTypeFromPool<Pooled>(other), InvalidOperationError);
  // Bullet alone would have been bound, as above. Its absence shows that one unsuitable member
  // stops the binding of the whole family.
  EXPECT_FALSE(other.HasBinding<IFactory<Bullet>>());
  TypeFamily<Pooled>::ClearForTests();
}

}  // namespace
}  // namespace corbelin
