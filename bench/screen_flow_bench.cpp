// Opening and closing a screen whose view holds 200 widgets, and an idle
// frame with ten open screens and popups, through the real screen manager.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/utilities/log/log_service.h"
#include "platform/core/log_console.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/screen_flow_world.h"

namespace {

using namespace corbelin;

constexpr double kFrame = 1.0 / 60;

template <int N>
class WideView : public platform::Cloneable<WideView<N>, BaseView> {};

template <int N, bool Popup>
class WidePresenter : public std::conditional_t<Popup, BasePopupPresenter<WideView<N>>, BaseScreenPresenter<WideView<N>>> {
  using Base = std::conditional_t<Popup, BasePopupPresenter<WideView<N>>, BaseScreenPresenter<WideView<N>>>;

 public:
  using ViewType = WideView<N>;
  using Inject = platform::Inject<platform::SignalBus>;
  using Base::Base;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

// Ten screen classes and ten popup classes (every other one an overlay),
// each with its own view key.
constexpr const char* kScreenKeys[] = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
constexpr const char* kPopupKeys[] = {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
template <int N>
struct ScreenOf : WidePresenter<N, false> {
  static constexpr ScreenInfo<ScreenOf> kScreenInfo{kScreenKeys[N]};
  using WidePresenter<N, false>::WidePresenter;
};
template <int N>
struct PopupOf : WidePresenter<N, true> {
  static constexpr PopupInfo<PopupOf> kPopupInfo{kPopupKeys[N], true, true, N % 2 == 0};
  using WidePresenter<N, true>::WidePresenter;
};

platform::GameObject& TemplateChild(platform::Transform& parent, float x, float y, float w, float h) {
  platform::GameObject& object = platform::GameObject::CreateTemplate<platform::RectTransform>("widget");
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetParent(&parent, false);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({w, h});
  rect.SetAnchoredPosition({x, y});
  return object;
}

// A full-screen view: `rows` rows of 5 buttons, each with an image and a
// label (20 rows: 200 widgets under the view).
template <class TView>
platform::GameObject& BuildWideView(const std::string& key, int rows) {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
  auto& rootRect = static_cast<platform::RectTransform&>(root.GetTransform());
  rootRect.SetAnchorMin({0, 0});
  rootRect.SetAnchorMax({1, 1});
  rootRect.SetSizeDelta({0, 0});
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<UIScreenTransition>();
  root.AddComponent<TView>();
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < 5; ++col) {
      platform::GameObject& cell = TemplateChild(rootRect, col * 200.0F, row * 100.0F, 180, 80);
      cell.AddComponent<platform::Image>();
      cell.AddComponent<platform::Button>();
      TemplateChild(cell.GetTransform(), 10, 10, 100, 30).AddComponent<platform::Text>("label");
    }
  }
  return root;
}

struct World : test_support::ScreenFlowWorld {
  World() : ScreenFlowWorld(0) {
    platform::LogConsole::Instance().Clear();
    InstallScreenFlow(std::make_shared<LogService>(), std::make_shared<test_support::SilentAudioService>());
    BuildRoots();
  }
  template <class P>
  void Register(int rows = 20) {
    const std::string key(ScreenInfoOf<P>()->ScreenAssetPath);
    engine.assets.RegisterObjectBuilder(
        key, [key, rows]() -> platform::GameObject& { return BuildWideView<typename P::ViewType>(key, rows); });
  }
  template <class P>
  std::shared_ptr<P> Open() {
    auto task = manager->OpenScreen<P>();
    for (int i = 0; i < 10 && !task.IsDone(); ++i) engine.loop.Step(kFrame);
    return task.Result();
  }

};

using Clock = std::chrono::steady_clock;

void BM_OpenAndCloseScreenOf200Widgets(benchmark::State& state) {
  World world;
  world.Register<ScreenOf<0>>();
  world.Register<ScreenOf<1>>();
  world.Open<ScreenOf<0>>();
  auto screen = world.Open<ScreenOf<1>>();
  world.engine.loop.Step(kFrame);
  const bool measureOpen = state.range(0) == 0;
  int frames = 0;
  for (auto _ : state) {
    // Open (the view is cached; the transition has no timeline, so it is
    // finished at once) and its frame, then the close and its frame.
    auto start = Clock::now();
    auto opening = world.manager->OpenScreen<ScreenOf<1>>();
    world.engine.loop.Step(kFrame);
    auto middle = Clock::now();
    auto closing = screen->CloseViewAsync();
    world.engine.loop.Step(kFrame);
    auto end = Clock::now();
    if (!opening.IsCompletedSuccessfully() || !closing.IsCompletedSuccessfully()) {
      state.SkipWithError("the open or the close did not finish in its frame");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(measureOpen ? middle - start : end - middle).count());
    if (++frames % 1024 == 0) platform::LogConsole::Instance().Clear();
  }
  state.SetLabel(measureOpen ? "open + frame" : "close + frame");
}
BENCHMARK(BM_OpenAndCloseScreenOf200Widgets)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

template <int... N>
void OpenAll(World& world, int rows, std::integer_sequence<int, N...>) {
  (world.Register<ScreenOf<N>>(rows), ...);
  (world.Register<PopupOf<N>>(rows), ...);
  // Five screens (four of them hidden under the top one) and five popups.
  ((N < 5 ? (void)world.Open<ScreenOf<N>>() : (void)0), ...);
  ((N < 5 ? (void)world.Open<PopupOf<N>>() : (void)0), ...);
}

void BM_IdleFrameWithTenScreensAndPopups(benchmark::State& state) {
  World world;
  OpenAll(world, static_cast<int>(state.range(0)), std::make_integer_sequence<int, 10>{});
  if (world.manager->ActiveScreens().size() != 10) {
    state.SkipWithError("expected ten active screens");
    return;
  }
  for (int i = 0; i < 10; ++i) world.engine.loop.Step(kFrame);
  for (auto _ : state) world.engine.loop.Step(kFrame);
  state.SetLabel(std::to_string(state.range(0) * 10) + " widgets per view");
}
// Widgets have no frame hooks, so 200-widget views should cost about what
// views without widgets cost (the screen flow's own work).
BENCHMARK(BM_IdleFrameWithTenScreensAndPopups)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
