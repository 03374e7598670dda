/*
 * Exercises SceneManager: loading and unloading scenes by name, keeping objects across loads,
 * searching by type, and tearing down one manager while another lives on. Each registered builder
 * makes one root object with a Probe tagged with the scene's name, so the log and the searches
 * both tell which scene an object belongs to. Tests begin in the scene the manager starts with,
 * named Untitled, and compare references, log entries and scene lists before and after each call.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/scene_fixture.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using testing::CallLog;
using testing::Probe;
using testing::SceneFixture;

class SceneManagerTest : public ::testing::Test, public SceneFixture {
 protected:
  SceneManagerTest() {
    for (const char* name : {"Home", "Shop", "Overlay"}) {
      // Builders run later, from LoadScene, so name is captured by value; it points at a string
      // literal and stays valid after the loop.
      scenes.RegisterSceneBuilder(name, [this, name](Scene& scene) {
        // The new scene has to be active before its builder runs, because the Create call below
        // names no scene and puts its object in the active one.
        EXPECT_EQ(&scenes.ActiveScene(), &scene);
        GameObject::Create(std::string(name) + "Root").AddComponent<Probe>(&log, name);
      });
    }
  }
};

std::vector<std::string> Names(const std::vector<Scene*>& list) {
  std::vector<std::string> names;
  for (Scene* s : list) names.push_back(s->Name());
  return names;
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesAndKeepsPersistentObjects) {
  GameObject& keeper = GameObject::Create("Keeper");
  keeper.AddComponent<Probe>(&log, "keeper");
  GameObject& keptChild = GameObject::Create("KeptChild");
  keptChild.GetTransform().SetParent(&keeper.GetTransform());
  scenes.DontDestroyOnLoad(keptChild);  // works on the root
  GameObject& doomed = GameObject::Create("Doomed");
  doomed.AddComponent<Probe>(&log, "doomed");
  // An ObjectRef turns false once its target is destroyed, so these can be tested after the load,
  // when a plain reference to doomed would dangle.
  ObjectRef<GameObject> doomedRef = doomed, keeperRef = keeper;
  std::vector<std::string> events;
  auto loaded = scenes.SceneLoaded().Subscribe([&](Scene* s) { events.push_back("loaded " + s->Name()); });
  auto unloaded =
      scenes.SceneUnloaded().Subscribe([&](Scene* s) { events.push_back("unloaded " + s->Name()); });
  // Drops the Awake and OnEnable entries of the setup, leaving only what the load causes.
  log.clear();

  Scene& home = scenes.LoadScene("Home");
  EXPECT_EQ(&scenes.ActiveScene(), &home);
  EXPECT_EQ(Names(scenes.LoadedScenes()), (std::vector<std::string>{"Home"}));
  EXPECT_FALSE(doomedRef);  // at once, not at the end of the frame
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(&keeper.GetScene(), &scenes.PersistentScene());
  EXPECT_EQ(&keptChild.GetScene(), &scenes.PersistentScene());
  // The old scene is torn down in full before the new one is built. The keeper has no entry, since
  // moving to the persistent scene neither disables nor wakes it again.
  EXPECT_EQ(log, (CallLog{"doomed:OnDisable", "doomed:OnDestroy", "Home:Awake", "Home:OnEnable"}));
  EXPECT_EQ(events, (std::vector<std::string>{"unloaded Untitled", "loaded Home"}));

  scenes.LoadScene("Shop", LoadSceneMode::Additive);
  EXPECT_EQ(Names(scenes.LoadedScenes()), (std::vector<std::string>{"Home", "Shop"}));
  EXPECT_EQ(scenes.ActiveScene().Name(), "Shop");
  EXPECT_EQ(scenes.FindObjectsOfType<Probe>().size(), 3u);  // keeper, Home, Shop

  scenes.LoadScene("Overlay");
  EXPECT_EQ(Names(scenes.LoadedScenes()), (std::vector<std::string>{"Overlay"}));
  std::vector<std::string> tags;
  for (Probe* p : scenes.FindObjectsOfType<Probe>()) tags.push_back(p->Tag());
  // The single load dropped both Home and Shop, and the persistent object comes first in the
  // search.
  EXPECT_EQ(tags, (std::vector<std::string>{"keeper", "Overlay"}));
  // home is read after its scene was unloaded, so a Scene object has to outlive its unloading.
  EXPECT_FALSE(home.IsLoaded());
}

TEST_F(SceneManagerTest, UnloadDestroysObjectsAndMovesTheActiveScene) {
  Scene& home = scenes.LoadScene("Home");
  Scene& shop = scenes.LoadScene("Shop", LoadSceneMode::Additive);
  // Finds Home's probe, as Home was loaded first. The same reference is pointed at Shop's probe
  // further down.
  ObjectRef<Probe> shopProbe = scenes.FindFirstObjectOfType<Probe>();
  ASSERT_TRUE(shopProbe);
  EXPECT_EQ(shopProbe->Tag(), "Home");
  shopProbe = shop.GetRootGameObjects().at(0)->GetComponent<Probe>();
  EXPECT_TRUE(scenes.UnloadScene("Shop"));
  EXPECT_FALSE(shopProbe);
  EXPECT_EQ(&scenes.ActiveScene(), &home);
  EXPECT_FALSE(shop.IsLoaded());
  EXPECT_EQ(shop.RootCount(), 0);

  struct Case {
    const char* what;
    Scene* scene;
  };
  // Each of these is refused with false, not with an exception. Home counts as the last loaded
  // scene because Shop is already gone; the persistent scene and the template store do not make up
  // for it.
  for (const Case& c : {Case{"last loaded scene", &home}, Case{"already unloaded", &shop},
                        Case{"persistent", &scenes.PersistentScene()},
                        Case{"templates", &scenes.TemplateStore()}}) {
    EXPECT_FALSE(scenes.UnloadScene(*c.scene)) << c.what;
  }
  EXPECT_FALSE(scenes.UnloadScene("Nowhere"));
  EXPECT_TRUE(home.IsLoaded());
}

TEST_F(SceneManagerTest, UnknownSceneThrowsAndChangesNothing) {
  Scene& before = scenes.ActiveScene();
  EXPECT_THROW(scenes.LoadScene("Missing"), std::invalid_argument);
  EXPECT_EQ(&scenes.ActiveScene(), &before);
  // Only the starting scene counts: registered builders add nothing until they are loaded.
  EXPECT_EQ(scenes.SceneCount(), 1);
  EXPECT_FALSE(scenes.HasSceneBuilder("Missing"));
  EXPECT_TRUE(scenes.HasSceneBuilder("Home"));
}

TEST_F(SceneManagerTest, FindObjectsOfTypeSkipsInactiveTemplatesAndDestroyed) {
  GameObject& shown = GameObject::Create("Shown");
  auto& shownText = shown.AddComponent<Text>("a");
  GameObject& hidden = GameObject::Create("Hidden");
  auto& hiddenText = hidden.AddComponent<Text>("b");
  hidden.SetActive(false);
  GameObject::CreateTemplate("Tpl").AddComponent<Text>("t");
  GameObject& gone = GameObject::Create("Gone");
  gone.AddComponent<Text>("c");
  DestroyImmediate(gone);

  EXPECT_EQ(scenes.FindObjectsOfType<Text>(), (std::vector<Text*>{&shownText}));
  // True adds the hidden object, but neither the template nor the destroyed one.
  EXPECT_EQ(scenes.FindObjectsOfType<Text>(true), (std::vector<Text*>{&shownText, &hiddenText}));
  // A search by base type also matches derived components, so the Text is found as a Behaviour.
  EXPECT_EQ(scenes.FindFirstObjectOfType<Behaviour>(), &shownText);
  EXPECT_EQ(scenes.FindFirstObjectOfType<Probe>(), nullptr);
}

TEST_F(SceneManagerTest, LoadingFromInsideAComponentOfTheOldSceneIsSafe) {
  struct Loader : Cloneable<Loader> {
    SceneManager* scenes = nullptr;
    void Update() override {
      scenes->LoadScene("Home");  // destroys this object while it runs
    }
  };
  // The pointer is set before the first frame, which is when Update first reads it.
  GameObject::Create("Loader").AddComponent<Loader>().scenes = &scenes;
  Frame();
  EXPECT_EQ(scenes.ActiveScene().Name(), "Home");
  EXPECT_EQ(scenes.FindObjectsOfType<Loader>(true).size(), 0u);
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

TEST_F(SceneManagerTest, TeardownDestroysEveryObjectOfThatManagerOnly) {
  // Declared before the inner manager, so the loop outlives the manager that runs on it.
  FrameLoop otherLoop;
  ObjectRef<GameObject> inOther, keptInOther, tpl;
  ObjectRef<GameObject> ours = GameObject::Create("Ours");
  {
    SceneManager other(otherLoop, "Elsewhere");
    EXPECT_EQ(SceneManager::Current(), &scenes);  // the first one stays current
    // The scene is passed explicitly because the fixture's manager is still the current one.
    inOther = GameObject::Create("X", &other.ActiveScene());
    inOther->AddComponent<Probe>(&log, "x");
    keptInOther = GameObject::Create("Y", &other.ActiveScene());
    other.DontDestroyOnLoad(*keptInOther);
    tpl = GameObject::Create("T", &other.TemplateStore());
    // A child made through its parent's manager lands there too.
    Instantiate(*tpl, &inOther->GetTransform());
    // The four are X, Y, T and the copy of T, so persistent objects and templates count as well.
    EXPECT_EQ(other.ObjectCount(), 4);
    log.clear();
  }
  EXPECT_EQ(log, (CallLog{"x:OnDisable", "x:OnDestroy"}));
  EXPECT_FALSE(inOther);
  EXPECT_FALSE(keptInOther);
  EXPECT_FALSE(tpl);
  EXPECT_TRUE(ours);
  EXPECT_EQ(scenes.ObjectCount(), 1);
}

}  // namespace
}  // namespace platform
