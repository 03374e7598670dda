/*
 * Checks how a project-wide container and the scene containers beneath it share services, and
 * which of them the container locator names as current. A scene prefers its own bindings and falls
 * back to the project's, while project services are built from project bindings alone. Contexts
 * count for the locator only while they live, so the order in which the tests create and end them
 * decides the results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/container_locator.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/scene_context.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Records disposals. The list lives as long as the process, so a test clears it before use.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class ILog {
 public:
  virtual ~ILog() = default;
  virtual std::string Where() const = 0;
};
class ProjectLog : public ILog {
 public:
  std::string Where() const override { return "project"; }
};
class SceneLog : public ILog {
 public:
  std::string Where() const override { return "scene"; }
};

// Lives in the project: built from the project's bindings even when a scene
// asks for it first.
class ProjectService : public IDisposable {
 public:
  using Inject = platform::Inject<ILog, DiContainer>;
  // Receives the container that builds it, which lets the test see whether that was the project's
  // or the scene's.
  ProjectService(std::shared_ptr<ILog> l, DiContainer& c) : log(std::move(l)), container(&c) {}
  void Dispose() override { Events().push_back("dispose project service"); }
  std::shared_ptr<ILog> log;
  DiContainer* container;
};

// Asks for a single log, a project service and all logs, so one object shows shadowing, fallback
// to the parent and the merging of lists.
class ScenePresenter : public IDisposable {
 public:
  using Inject = platform::Inject<ILog, ProjectService, std::vector<std::shared_ptr<ILog>>>;
  ScenePresenter(std::shared_ptr<ILog> l, std::shared_ptr<ProjectService> s,
                 std::vector<std::shared_ptr<ILog>> a)
      : log(std::move(l)), service(std::move(s)), allLogs(std::move(a)) {}
  void Dispose() override { Events().push_back("dispose scene presenter"); }
  std::shared_ptr<ILog> log;
  std::shared_ptr<ProjectService> service;
  std::vector<std::shared_ptr<ILog>> allLogs;
};

TEST(ContextsTest, SceneResolvesFromItsProjectAndIsDisposedAlone) {
  Events().clear();
  ProjectContext project;
  project.Container().Bind<ILog>().To<ProjectLog>().AsSingle();
  // Bound as IDisposable too, so disposing it together with the scene would show up in Events().
  project.Container().Bind<ProjectService, IDisposable>().AsSingle();
  project.FinishInstall();
  // Watches the presenter without keeping it alive, to show below that the scene let go of it.
  std::weak_ptr<ScenePresenter> presenterAlive;
  {
    SceneContext scene(project);
    scene.Container().Bind<ILog>().To<SceneLog>().AsSingle();  // shadows the project's
    scene.Container().Bind<ScenePresenter, IDisposable>().AsCached().NonLazy();
    scene.FinishInstall();
    auto presenter = scene.Container().Resolve<ScenePresenter>();
    presenterAlive = presenter;
    EXPECT_EQ(presenter->log->Where(), "scene");
    // The request came through the scene, yet the service's log is the project's; a scene log held
    // here would outlive its scene.
    EXPECT_EQ(presenter->service->log->Where(), "project");
    EXPECT_EQ(presenter->service->container, &project.Container());
    ASSERT_EQ(presenter->allLogs.size(), 2u);  // the parent's first
    EXPECT_EQ(presenter->allLogs[0]->Where(), "project");
    EXPECT_EQ(presenter->allLogs[1]->Where(), "scene");
    EXPECT_EQ(project.Container().Resolve<ILog>()->Where(), "project");
  }
  EXPECT_TRUE(presenterAlive.expired());
  // The exact list shows that the project service, though first built through the scene, was not
  // disposed with it.
  EXPECT_THAT(Events(), ElementsAre("dispose scene presenter"));
  EXPECT_NE(project.Container().Resolve<ProjectService>(), nullptr);
}

TEST(ContextsTest, LocatorFollowsTheFirstLiveSceneThenTheProject) {
  // Holds only if the contexts of earlier tests have withdrawn from the locator.
  EXPECT_EQ(ContainerLocator::TryCurrent(), nullptr);
  EXPECT_THROW(ContainerLocator::Current(), std::logic_error);
  {
    ProjectContext project;
    EXPECT_THROW(ProjectContext{}, std::logic_error);  // one per run
    EXPECT_EQ(&ContainerLocator::Current(), &project.Container());
    {
      // Held by pointer so that it can end before the scene created after it, which scope order
      // would not allow.
      auto loading = std::make_unique<SceneContext>(project);
      EXPECT_EQ(&ContainerLocator::Current(), &loading->Container());
      SceneContext main(project);
      EXPECT_EQ(&ContainerLocator::Current(), &loading->Container()) << "the first found stays current";
      EXPECT_TRUE(ContainerLocator::IsScene(main.Container()));
      loading.reset();  // the older scene ending leaves the newer current
      EXPECT_EQ(&ContainerLocator::Current(), &main.Container());
      EXPECT_EQ(ContainerLocator::FirstScene(), &main.Container());
    }
    EXPECT_EQ(ContainerLocator::FirstScene(), nullptr);
    EXPECT_EQ(&ContainerLocator::Current(), &project.Container());
    EXPECT_EQ(ContainerLocator::Project(), &project.Container());
  }
  EXPECT_EQ(ContainerLocator::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace platform
