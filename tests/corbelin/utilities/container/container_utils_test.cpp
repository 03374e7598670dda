#include <gtest/gtest.h>

#include <memory>

#include "corbelin/utilities/container/container_utils.h"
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

int gCreated = 0;
struct First : Base {
  First() { ++gCreated; }
};
struct Second : Base, IService, IOther {
  using Interfaces = platform::Contracts<IService, IOther>;
  Second() { ++gCreated; }
};
struct Local : Base {
  static constexpr std::string_view kModule = "corbelin";
};

class ContainerUtilsTest : public ::testing::Test {
 protected:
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
    EXPECT_EQ(gCreated, nonLazy ? 2 : 0);
    EXPECT_TRUE(container.HasBinding<First>());
    EXPECT_TRUE(container.HasBinding<Second>());
    EXPECT_TRUE(container.HasBinding<Local>());
    // Cached: one instance per binding.
    EXPECT_EQ(container.Resolve<First>(), container.Resolve<First>());
  }
}

TEST_F(ContainerUtilsTest, SameAssemblyKeepsOnlyTheBaseModule) {
  auto names = ReflectionUtils::GetAllDerivedTypes<Base>(true);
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
  EXPECT_EQ(std::static_pointer_cast<IService>(self), container.Resolve<IService>());
  EXPECT_EQ(std::static_pointer_cast<IOther>(self), container.Resolve<IOther>());
}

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
  EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &project.Container());
  platform::SceneContext next(project);
  EXPECT_EQ(&ContainerUtils::GetCurrentContainer(), &next.Container());
}

}  // namespace
}  // namespace corbelin
