// The list and grid adapters over the virtualised scroll list: presenters
// only for what is visible, re-bound in order as the list scrolls, kept by
// model index, disposed on a new model list; the multi-template list.

#include <algorithm>

#include <gmock/gmock.h>

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/adapter/multiple_prefabs_list_adapter.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "corbelin/utilities/errors.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "../screen_flow_fixture.h"

namespace corbelin::testing {
namespace {

using ::testing::ElementsAre;

// One log shared by all presenters, so that the order of calls across them can be checked. The
// fixture empties it before each test.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class EntryView : public platform::Cloneable<EntryView, TViewMono> {};

struct Entry {
  int id = 0;
};

// Notes every call as "<presenter number> <call> <argument>".
class EntryPresenter : public BaseUIItemPresenter<EntryView, Entry> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  // Numbers presenters from 1 in the order they are made; the logged calls carry this number. The
  // fixture resets the counter, otherwise the numbers would depend on which tests ran before.
  EntryPresenter(std::shared_ptr<IGameAssets> assets) : BaseUIItemPresenter(std::move(assets)), number(++made) {}
  using BaseUIItemPresenter::SetView;
  // The base call comes first so that View() already answers with the new view when the call is
  // logged.
  void SetView(EntryView* view) override {
    BaseUIItemPresenter::SetView(view);
    Calls().push_back(std::to_string(number) + " SetView");
  }
  void BindData(const Entry& entry) override {
    boundId = entry.id;
    Calls().push_back(std::to_string(number) + " BindData " + std::to_string(entry.id));
  }
  void Dispose() override {
    // A count rather than a flag, so that disposing twice shows up as 2.
    ++disposed;
    Calls().push_back(std::to_string(number) + " Dispose");
  }
  static inline int made = 0;
  int number;
  // Entry ids start at 0, so -1 tells a presenter that was never bound from one bound to entry 0.
  int boundId = -1;
  int disposed = 0;
};

class EntryList : public platform::Cloneable<EntryList, BasicListAdapter<Entry, EntryView, EntryPresenter>> {};
class EntryGrid : public platform::Cloneable<EntryGrid, BasicGridAdapter<Entry, EntryView, EntryPresenter>> {};

// [SECTION] multi-template entries
class OtherPresenter : public EntryPresenter {
 public:
  using EntryPresenter::EntryPresenter;
};
// Each entry names its own template and presenter class, and the adapter asks for both through the
// two overrides.
struct MixedEntry : MultiplePrefabsModel {
  MixedEntry(int i, std::string prefabName, PresenterTypeInfo presenterType)
      : id(i), prefab(std::move(prefabName)), type(std::move(presenterType)) {}
  std::string PrefabName() const override { return prefab; }
  PresenterTypeInfo PresenterType() const override { return type; }
  int id;
  std::string prefab;
  PresenterTypeInfo type;
};
class MixedPresenter : public BaseUIItemPresenter<EntryView, MixedEntry> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  void BindData(const MixedEntry& entry) override { boundId = entry.id; }
  int boundId = -1;
};
// Adds no behaviour; being a distinct type is enough to keep its holders apart from those of
// MixedPresenter.
class TallPresenter : public MixedPresenter {
 public:
  using MixedPresenter::MixedPresenter;
};
class MixedList
    : public platform::Cloneable<MixedList, MultiplePrefabsListAdapter<MixedEntry, EntryView, MixedPresenter>> {};

class ListAdapterTest : public ScreenFlowTest {
 protected:
  ListAdapterTest() {
    Calls().clear();
    EntryPresenter::made = 0;
    // Items 100 high in a viewport 500 high: five fit exactly, which is where the expected counts
    // in the tests come from.
    itemTemplate = &MakeTemplate("EntryItem", 100);
  }

  platform::GameObject& MakeTemplate(const std::string& name, float height) {
    auto& item = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
    // The cast holds because the template was created with a RectTransform as its transform.
    static_cast<platform::RectTransform&>(item.GetTransform()).SetSizeDelta({100, height});
    item.AddComponent<EntryView>();
    return item;
  }

  // A 100 x 500 viewport with its content, a scroll view and the adapter T.
  template <class T>
  T& MakeList() {
    auto& object = platform::GameObject::Create<platform::RectTransform>("List");
    auto& viewport = static_cast<platform::RectTransform&>(object.GetTransform());
    viewport.SetSizeDelta({100, 500});
    auto& contentObject = platform::GameObject::Create<platform::RectTransform>("Content");
    auto& content = static_cast<platform::RectTransform&>(contentObject.GetTransform());
    content.SetParent(&viewport, false);
    // Anchored along the top edge with the pivot at the top left, the content spans the viewport's
    // width and grows downwards. A content offset of y therefore means scrolled down by y.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    auto& scroll = object.AddComponent<platform::ScrollRect>();
    scroll.SetContent(&content);
    // Points at the latest list made, so in a test with two lists it drives the second one once
    // that exists.
    scrollRect = &scroll;
    // The adapter goes on last, when the scroll view and its content are already in place.
    return object.AddComponent<T>();
  }

  static std::vector<Entry> Entries(int count) {
    std::vector<Entry> entries;
    // The id equals the model index, which lets tests compare boundId with an index directly.
    for (int i = 0; i < count; ++i) entries.push_back({i});
    return entries;
  }
  std::vector<std::string> CallsSince(std::size_t mark) const {
    return {Calls().begin() + static_cast<std::ptrdiff_t>(mark), Calls().end()};
  }

  platform::GameObject* itemTemplate = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
};

TEST_F(ListAdapterTest, OnlyVisibleEntriesGetPresentersAndScrollingRebindsInOrder) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(100), project.Container()));
  EXPECT_EQ(list.Models().Count(), 100);
  EXPECT_EQ(list.VisibleItemsCount(), 5);
  EXPECT_EQ(EntryPresenter::made, 5);
  // A first bind: SetView and BindData only.
  EXPECT_THAT(CallsSince(0), ElementsAre("1 SetView", "1 BindData 0", "2 SetView", "2 BindData 1", "3 SetView",
                                         "3 BindData 2", "4 SetView", "4 BindData 3", "5 SetView", "5 BindData 4"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.GetPresenterAtIndex(i)->boundId, i);
  EXPECT_EQ(list.GetPresenterAtIndex(0)->View()->GetTransform().Parent(), scrollRect->Content());

  // One item down: entry 5 comes into view in the holder entry 0 left.
  scrollRect->SetContentOffset({0, 100});
  // Entry 5 takes over entry 0's holder but gets a presenter of its own, the sixth. Presenter 1
  // keeps its old view pointer, so for now two presenters share one view.
  EXPECT_EQ(EntryPresenter::made, 6);
  EXPECT_EQ(list.GetPresenterAtIndex(5)->View(), list.GetPresenterAtIndex(0)->View());
  // Back up: entry 0's presenter is re-pointed at the recycled holder.
  std::size_t mark = Calls().size();
  scrollRect->SetContentOffset({0, 0});
  // Entries 1 to 4 stayed in view and are not bound again. A presenter that was bound before gets
  // SetView, then Dispose, then BindData, so it drops its old state before taking new data.
  EXPECT_THAT(CallsSince(mark), ElementsAre("1 SetView", "1 Dispose", "1 BindData 0"));
  EXPECT_EQ(EntryPresenter::made, 6) << "at most one presenter per model index";
  // Scrolling to the end keeps five or six holders alive.
  scrollRect->SetVerticalNormalizedPosition(0);
  // Between item boundaries a sixth item shows: at offset 50 the viewport covers 50 to 550, which
  // touches items 0 to 5.
  EXPECT_LE(list.VisibleItemsCount(), 6);
  EXPECT_EQ(list.GetPresenterAtIndex(99)->boundId, 99);
  EXPECT_THROW(list.GetPresenterAtIndex(100), std::out_of_range);
}

TEST_F(ListAdapterTest, SmoothScrollRunsOnRealTimeAndCanBeReplacedOrCancelled) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(100), project.Container()));
  engine.loop.SetTimeScale(0);  // a paused game does not hold the list back
  std::vector<float> progress;
  int done = 0;
  // Item 20 starts at 20 x 100 = 2000, the offset expected at the end.
  ASSERT_TRUE(list.SmoothScrollTo(20, 1.0F, 0.0F, 0.0F, [&](float t) { progress.push_back(t); }, [&] { ++done; }));
  EXPECT_TRUE(list.IsAnimating());
  EXPECT_FALSE(list.SmoothScrollTo(40, 1.0F)) << "a running scroll is kept unless overridden";
  Frame(30);
  const float halfway = scrollRect->ContentOffset().y;
  EXPECT_GT(halfway, 0.0F);
  EXPECT_LT(halfway, 2000.0F);
  // Together with the 30 frames before, this runs just past the scroll's duration of one second.
  Frame(31);
  EXPECT_FLOAT_EQ(scrollRect->ContentOffset().y, 2000.0F) << "item 20 at the top";
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(list.IsAnimating());
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.0F);
  // Progress must not run backwards, and the last report has to be exactly 1.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(list.GetPresenterAtIndex(20)->boundId, 20);

  // The middle of item 50 in the middle of the viewport; replaced before it
  // arrives, the first scroll never reports done.
  int firstDone = 0;
  list.SmoothScrollTo(90, 1.0F, 0.0F, 0.0F, nullptr, [&] { ++firstDone; });
  Frame(10);
  // The final true overrides the running scroll; without it this call would return false and leave
  // the first one going.
  ASSERT_TRUE(list.SmoothScrollTo(50, 0.5F, 0.5F, 0.5F, nullptr, nullptr, true));
  Frame(40);
  EXPECT_EQ(firstDone, 0);
  // Item 50 starts at 5000. Adding half an item (50) and taking off half the viewport (250) gives
  // 4800.
  EXPECT_FLOAT_EQ(scrollRect->ContentOffset().y, 5000.0F + 50.0F - 250.0F);

  list.SmoothScrollTo(0, 1.0F, 0.0F, 0.0F, nullptr, [&] { ++done; });
  Frame(10);
  list.CancelAnimationsIfAny();
  const float stopped = scrollRect->ContentOffset().y;
  Frame(60);
  EXPECT_FLOAT_EQ(scrollRect->ContentOffset().y, stopped);
  // The cancelled scroll must not report completion, so the count stays at the 1 from the first
  // scroll.
  EXPECT_EQ(done, 1);

  // Destroying the list ends its scroll.
  list.SmoothScrollTo(99, 1.0F, 0.0F, 0.0F, nullptr, [&] { ++done; });
  platform::Destroy(list.GetGameObject());
  // Longer than the scroll would have taken, so a completion call from the destroyed list would be
  // seen.
  Frame(90);
  EXPECT_EQ(done, 1);
}

TEST_F(ListAdapterTest, APresenterIsKeptByModelIndexWhateverTheOrderOfFirstBinds) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(100), project.Container()));
  // Jump to the middle before the entries between were ever shown.
  scrollRect->SetContentOffset({0, 5000});
  // Presenters sit at their model index, not in the order they were made. Otherwise the first one
  // made after the jump would land right behind the five from the start.
  EXPECT_EQ(list.GetPresenterAtIndex(50)->boundId, 50);
  EXPECT_EQ(list.GetPresenterAtIndex(20), nullptr) << "never shown: no presenter yet";
  for (const auto& holder : list.VisibleItems()) {
    // Checked against the view on the holder's own root, so a presenter that still points at a
    // recycled holder of another entry fails here.
    EXPECT_EQ(list.GetPresenterAtIndex(holder->ItemIndex())->View(),
              holder->Root()->GetGameObject().GetComponent<EntryView>());
  }
}

TEST_F(ListAdapterTest, ANewModelListDisposesTheOldPresentersOnce) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(4), project.Container()));
  // The copied pointers keep the old presenters alive after the list lets go of them. Their
  // counters can still be read, and a new presenter cannot turn up at an old address and confuse
  // the comparison below.
  std::vector<std::shared_ptr<EntryPresenter>> old = list.GetPresenters();
  ASSERT_EQ(old.size(), 4u);
  Await(list.InitItemAdapter(Entries(2), project.Container()));
  for (const auto& presenter : old) EXPECT_EQ(presenter->disposed, 1);
  EXPECT_EQ(list.GetPresenters().size(), 2u);
  for (const auto& presenter : list.GetPresenters()) {
    EXPECT_EQ(std::count(old.begin(), old.end(), presenter), 0) << "no old presenter is reused";
  }
  EXPECT_EQ(list.VisibleItemsCount(), 2);
}

TEST_F(ListAdapterTest, ShrinkingTheModelStoreKeepsThePresentersForLater) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(4), project.Container()));
  auto third = list.GetPresenterAtIndex(3);
  list.Models().RemoveItemsFromEnd(2);
  EXPECT_EQ(list.VisibleItemsCount(), 2);
  EXPECT_EQ(list.GetPresenters().size(), 4u);
  EXPECT_EQ(third->disposed, 0) << "the presenters of dropped entries stay undisposed";
  // The new entries land at indexes 2 and 3, where presenters are still waiting.
  list.Models().InsertItemsAtEnd({{2}, {30}});
  EXPECT_EQ(list.GetPresenterAtIndex(3), third);
  // The disposal put off by the removal happens now, once, just before the presenter is bound to
  // id 30.
  EXPECT_EQ(third->disposed, 1);
  EXPECT_EQ(third->boundId, 30);
}

TEST_F(ListAdapterTest, ForcedUpdatesRebindVisibleEntriesButNotFromInsideAPass) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(3), project.Container()));
  std::size_t mark = Calls().size();
  list.ForceUpdateFullVisibleItems();
  EXPECT_THAT(CallsSince(mark), ElementsAre("1 SetView", "1 Dispose", "1 BindData 0", "2 SetView", "2 Dispose",
                                            "2 BindData 1", "3 SetView", "3 Dispose", "3 BindData 2"));

  // A presenter that asks for a forced update while it is being bound.
  class Reentrant : public platform::Cloneable<Reentrant, BasicListAdapter<Entry, EntryView, EntryPresenter>> {
   protected:
    // Binds first, then asks for a forced update while the pass that called it is still running.
    // Catching the refusal here lets that pass continue to the next entry.
    void UpdateViewsHolder(MyListItemViewsHolder& holder) override {
      BasicListAdapter::UpdateViewsHolder(holder);
      try {
        ForceUpdateFullVisibleItems();
      } catch (const InvalidOperationError&) {
        ++refused;
      }
    }

   public:
    int refused = 0;
  };
  auto& reentrant = MakeList<Reentrant>();
  reentrant.Parameters().SetItemPrefab(itemTemplate);
  Await(reentrant.InitItemAdapter(Entries(2), project.Container()));
  // Two visible entries, one refusal for each.
  EXPECT_EQ(reentrant.refused, 2);
}

TEST_F(ListAdapterTest, AnItemWithoutTheViewBindsItsPresenterToNone) {
  auto& plain = platform::GameObject::CreateTemplate<platform::RectTransform>("Plain");
  static_cast<platform::RectTransform&>(plain.GetTransform()).SetSizeDelta({100, 100});
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(&plain);
  Await(list.InitItemAdapter(Entries(1), project.Container()));
  EXPECT_EQ(list.GetPresenterAtIndex(0)->View(), nullptr);
  // Data is bound even though there is no view, so a presenter used this way has to cope with
  // View() being null.
  EXPECT_EQ(list.GetPresenterAtIndex(0)->boundId, 0);
}

// Before its first frame a list has neither models nor its initialisation;
// its screen may go (with the scene) before it gets them.
template <class TAdapter>
void ExpectEarlyQuestionsAndAnEarlyEndToBeSafe(TAdapter& adapter, platform::DiContainer& container,
                                               const std::function<void()>& frame) {
  EXPECT_THROW(adapter.Models(), InvalidOperationError) << "no models before Start or InitItemAdapter";
  // Called before the adapter's first frame: the model store is created at once, but the entries
  // wait for the initialisation and the task stays pending.
  platform::Task<> showing = adapter.InitItemAdapter({Entry{1}, Entry{2}}, container);
  EXPECT_EQ(adapter.Models().Count(), 0) << "the store exists; the entries come once it is initialised";
  ASSERT_FALSE(showing.IsDone());
  platform::DestroyImmediate(adapter.GetGameObject());
  frame();
  // Destroying the adapter cancels the pending task instead of faulting it or leaving it waiting
  // forever.
  EXPECT_TRUE(showing.IsCanceled());
}

TEST_F(ListAdapterTest, AListOrGridAskedOrDestroyedBeforeItsFirstFrameFailsClearlyOrStops) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  ExpectEarlyQuestionsAndAnEarlyEndToBeSafe(list, project.Container(), [this] { Frame(3); });
  auto& grid = MakeList<EntryGrid>();
  grid.Parameters().SetCellPrefab(itemTemplate);
  ExpectEarlyQuestionsAndAnEarlyEndToBeSafe(grid, project.Container(), [this] { Frame(3); });
  // Neither adapter got as far as binding an entry, so no presenter was made.
  EXPECT_EQ(EntryPresenter::made, 0);
}

TEST_F(ListAdapterTest, AGridShowsTheCellsOfItsVisibleRows) {
  auto& grid = MakeList<EntryGrid>();
  grid.Parameters().SetCellPrefab(itemTemplate);
  grid.Parameters().SetCellsPerLine(3);
  Await(grid.InitItemAdapter(Entries(30), project.Container()));
  EXPECT_EQ(grid.VisibleItemsCount(), 15) << "five rows of three";
  auto& cell = static_cast<platform::RectTransform&>(grid.GetPresenterAtIndex(4)->View()->GetTransform());
  // Index 4 in rows of three is row 1, column 1. Its left edge lies one cell width in, 100 / 3 or
  // about 33.3.
  EXPECT_NEAR(cell.RectInParent().x, 100.0F / 3.0F, 1e-3);
  // Ten rows of 100 are 1000 high, which leaves 500 to scroll. An offset of 1000 asks for more
  // than that and still has to end with the last cell bound.
  scrollRect->SetContentOffset({0, 1000});
  EXPECT_EQ(grid.GetPresenterAtIndex(29)->boundId, 29);
  // Six rows of three, the most that a viewport of five row heights can touch.
  EXPECT_LE(grid.VisibleItemsCount(), 18);
}

TEST_F(ListAdapterTest, MultiTemplateEntriesTakeTheirTemplatesSizeAndShareHoldersByPresenterClass) {
  auto& small = MakeTemplate("Small", 50);
  auto& tall = MakeTemplate("Tall", 200);
  auto& list = MakeList<MixedList>();
  list.Parameters().itemPrefabs = {&small, &tall};
  std::vector<std::shared_ptr<MixedEntry>> entries;
  const PresenterTypeInfo plain = PresenterTypeInfo::Of<MixedPresenter>();
  const PresenterTypeInfo other = PresenterTypeInfo::Of<TallPresenter>();
  for (int i = 0; i < 20; ++i) entries.push_back(std::make_shared<MixedEntry>(i, i % 2 ? "Tall" : "Small", plain));
  // Replaces a "Small" entry, so from here on index 12 is 200 high and is the one entry with a
  // different presenter class.
  entries[12] = std::make_shared<MixedEntry>(12, "Tall", other);
  Await(list.InitItemAdapter(entries, project.Container()));
  EXPECT_EQ(list.GetItemSize(0), 50.0F);
  EXPECT_EQ(list.GetItemSize(1), 200.0F);
  EXPECT_TRUE(std::dynamic_pointer_cast<TallPresenter>(list.GetPresenterAtIndex(1)) == nullptr);
  // Scrolling down reuses holders made from "Small" for "Tall" entries of the
  // same presenter class; entry 12 has its own class and its own holder.
  bool reused = false;
  for (float offset = 0; offset <= 2000 && !reused; offset += 100) {
    scrollRect->SetContentOffset({0, offset});
    for (const auto& holder : list.VisibleItems()) {
      // Odd entries ask for "Tall", so an odd entry whose root name starts with "Small" sits in a
      // holder made from the other template. The rfind from position 0 is a prefix test, which
      // allows for a suffix on the copy's name.
      if (holder->ItemIndex() % 2 == 1 && holder->ItemIndex() != 12 &&
          holder->Root()->GetGameObject().Name().rfind("Small", 0) == 0)
        reused = true;
    }
  }
  EXPECT_TRUE(reused);
  // Entries 0 to 11 take 6 x 50 + 6 x 200 = 1500, so entry 12 covers 1500 to 1700 and lies inside
  // the visible range of 1250 to 1750.
  scrollRect->SetContentOffset({0, 1250});
  ASSERT_NE(list.GetPresenterAtIndex(12), nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<TallPresenter>(list.GetPresenterAtIndex(12)));

  // Without template sizes every entry takes the default size.
  auto& fixed = MakeList<MixedList>();
  fixed.Parameters().itemPrefabs = {&small, &tall};
  fixed.Parameters().prefabControlsDefaultItemSize = false;
  fixed.Parameters().SetDefaultItemSize(80);
  Await(fixed.InitItemAdapter(entries, project.Container()));
  // Entry 1 names the 200 high template but gets 80, because the templates no longer decide the
  // size.
  EXPECT_EQ(fixed.GetItemSize(1), 80.0F);
}

TEST_F(ListAdapterTest, MultiTemplateErrors) {
  auto& small = MakeTemplate("Small", 50);
  auto& list = MakeList<MixedList>();
  list.Parameters().itemPrefabs = {&small};
  // Lets the list get through its first frame, so that the failures below come from the entries
  // and not from a list that has yet to start.
  Frame();
  // An entry naming a template the list lacks.
  std::vector<std::shared_ptr<MixedEntry>> unknown{
      std::make_shared<MixedEntry>(0, "Nope", PresenterTypeInfo::Of<MixedPresenter>())};
  auto failed = list.InitItemAdapter(unknown, project.Container());
  Frame();
  EXPECT_TRUE(failed.IsFaulted());
  // A presenter class that is not the list's presenter type.
  std::vector<std::shared_ptr<MixedEntry>> wrong{
      std::make_shared<MixedEntry>(0, "Small", PresenterTypeInfo::Of<EntryPresenter>())};
  // EntryPresenter is a valid presenter for another list but does not derive from MixedPresenter,
  // so the task faults.
  auto wrongTask = list.InitItemAdapter(wrong, project.Container());
  Frame();
  EXPECT_TRUE(wrongTask.IsFaulted());
  // A template without a usable height is refused when the list starts.
  auto& flat = MakeTemplate("Flat", 0);
  auto& broken = MakeList<MixedList>();
  broken.Parameters().itemPrefabs = {&flat};
  // Init is called directly so that the exception reaches the test instead of being raised inside
  // a frame. Items of height 0 could never fill the viewport.
  EXPECT_THROW(broken.Init(), std::invalid_argument);
}

TEST_F(ListAdapterTest, DraggingScrollsTheList) {
  auto& list = MakeList<EntryList>();
  list.Parameters().SetItemPrefab(itemTemplate);
  Await(list.InitItemAdapter(Entries(20), project.Container()));
  // The list object is a scene root: world units are screen pixels.
  auto& image = list.GetGameObject().AddComponent<platform::Image>();
  (void)image;
  auto& canvas = list.GetGameObject().AddComponent<platform::Canvas>();
  // Reference resolution and screen size agree with the viewport, so the canvas scales by 1 and a
  // pointer pixel equals one content unit.
  canvas.SetReferenceResolution({100, 500});
  canvas.SetScreenSize({100, 500});
  events->InjectPointerDown(50, 100);
  Frame();
  events->InjectPointerMove(50, 350);
  Frame();
  // The pointer went from y 100 to 350, and the content follows it one for one.
  EXPECT_NEAR(scrollRect->ContentOffset().y, 250.0F, 1e-3);
  events->InjectPointerUp(50, 350);
  Frame();
  EXPECT_FALSE(scrollRect->IsDragging());
  // At offset 250, items 0 and 1 are out of view and item 2, covering 200 to 300, is the first one
  // still showing.
  EXPECT_EQ(list.VisibleItems().front()->ItemIndex(), 2);
}

}  // namespace
}  // namespace corbelin::testing
