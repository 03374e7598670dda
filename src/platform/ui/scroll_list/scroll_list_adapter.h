#pragma once
// The virtualised scroll list: a component on a scroll view's object that
// keeps only as many item objects (holders) as the viewport shows, and
// recycles them while the player scrolls. Subclasses answer its callbacks:
// make a holder for an index, fill a holder that was given an index, and
// (optionally) say whether a holder may be reused for another index.
//
//   ScrollListAdapter<ListParams, MyHolder>   a vertical list, one item per row
//   GridAdapter<GridParams, MyCell>           a vertical grid (grid_adapter.h)
//
// Items are laid out top down in the scroll view's content, each as tall as
// its size (the default item size unless one was requested), with the
// parameters' spacing between them; the content is sized to hold them all.
// An item is visible when its rows overlap the viewport. The list follows the
// scroll view's offset: after every change the visible items are worked out
// again, holders of items that left are put in a recycle bin (inactive), and
// items that came into view get a holder from the bin or a new one, then the
// update callback. Main thread only.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list/scroll_list_params.h"
#include "platform/ui/scroll_list/views_holder.h"
#include "platform/ui/scroll_rect.h"

namespace platform {

// What the model store and the parameters see of an adapter.
class IScrollListAdapter {
 public:
  virtual ~IScrollListAdapter() = default;
  virtual bool IsInitialized() const = 0;
  // Starts over with `count` items, every one at the default size; every
  // visible item is updated again.
  virtual void ResetItems(int count, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false) = 0;
  virtual int GetItemsCount() const = 0;
};

namespace detail {

// The index-to-rectangle layout and visibility bookkeeping shared by lists
// and grids; the template below adds the holders.
class ScrollListLayout {
 public:
  void Reset(int count, float defaultSize);
  void SetSize(int index, float size);
  int Count() const { return static_cast<int>(sizes_.size()); }
  float Size(int index) const { return sizes_.at(static_cast<std::size_t>(index)); }
  // Rows of `perRow` items: the top of row `row` and its height.
  float RowTop(int row, int perRow, float spacing) const;
  float RowHeight(int row, int perRow) const;
  int RowCount(int perRow) const { return (Count() + perRow - 1) / perRow; }
  float TotalHeight(int perRow, float spacing) const;
  // The items whose rows overlap [top, top + height): [first, last).
  void VisibleRange(float top, float height, int perRow, float spacing, int& first, int& last) const;

 private:
  std::vector<float> sizes_;
};

}  // namespace detail

template <class TParams, class THolder>
class ScrollListAdapter : public Behaviour, public IScrollListAdapter {
  static_assert(std::is_base_of_v<BaseParams, TParams>);
  static_assert(std::is_base_of_v<BaseItemViewsHolder, THolder>);

 public:
  ScrollListAdapter() = default;
  ScrollListAdapter(const ScrollListAdapter& other) : Behaviour(other) {}

  TParams& Parameters() { return params_; }
  const TParams& Parameters() const { return params_; }

  bool IsInitialized() const override { return initialized_; }
  // Finds the scroll view on the same object, runs the parameters'
  // InitIfNeeded and starts following the scroll view. Once.
  void Init() {
    if (initialized_) return;
    scrollRect_ = GetComponent<ScrollRect>();
    if (!scrollRect_) throw std::logic_error("A scroll list needs a ScrollRect on " + GetGameObject().Name());
    if (!params_.Content()) params_.SetContent(scrollRect_->Content());
    if (!params_.Content()) throw std::logic_error("The scroll list on " + GetGameObject().Name() + " has no content");
    params_.InitIfNeeded(*this);
    scrolled_ = scrollRect_->OnValueChanged().Subscribe([this](const glm::vec2&) { ComputeVisibility(); });
    initialized_ = true;
  }

  void ResetItems(int count, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false) override {
    (void)contentPanelEndEdgeStationary;
    (void)keepVelocity;
    RequireInit();
    RecycleAll();
    layout_.Reset(std::max(0, count), params_.DefaultItemSize());
    UpdateLayout();
  }
  int GetItemsCount() const override { return layout_.Count(); }
  float GetItemSize(int index) const { return layout_.Size(index); }

  // Gives item `index` the height `requestedSize` and lays the list out again.
  void RequestChangeItemSizeAndUpdateLayout(int index, float requestedSize, bool itemEndEdgeStationary = false,
                                            bool computeVisibility = true, bool correctItemPosition = false,
                                            bool keepVelocity = false) {
    (void)itemEndEdgeStationary;
    (void)correctItemPosition;
    (void)keepVelocity;
    RequireInit();
    layout_.SetSize(index, requestedSize);
    PlaceVisible();
    if (computeVisibility) UpdateLayout();
  }

  // Runs the update callback for the holder of `index` when it is visible.
  void ForceUpdateViewsHolderIfVisible(int index) {
    if (THolder* holder = GetItemViewsHolderIfVisible(index)) RunUpdate(*holder);
  }
  THolder* GetItemViewsHolderIfVisible(int index) const {
    for (const auto& holder : visible_)
      if (holder->ItemIndex() == index) return holder.get();
    return nullptr;
  }
  // The holders shown now, by ascending index.
  const std::vector<std::unique_ptr<THolder>>& VisibleItems() const { return visible_; }
  int VisibleItemsCount() const { return static_cast<int>(visible_.size()); }
  // True while holders are being created or updated.
  bool IsInVisibilityPass() const { return visibilityPass_ > 0; }

  ScrollRect* GetScrollRect() const { return scrollRect_; }
  // Scrolls so that item `index` is at the top of the viewport (as far as the
  // content allows).
  void ScrollTo(int index) {
    RequireInit();
    scrollRect_->SetContentOffset({0.0F, layout_.RowTop(index / PerRow(), PerRow(), params_.Spacing())});
  }

  // Scrolls over `seconds` of real time (the time scale does not slow it)
  // until the point `itemPivot` of item `index` (0 its top, 1 its bottom)
  // lies `viewportOffset` down the viewport (0 its top, 1 its bottom), as
  // far as the content allows, easing in and out. `onProgress` gets the
  // share of the time done (0 to 1) every frame, `onDone` runs once when
  // it arrives. A scroll already running is replaced when `overrideCurrent`
  // (its onDone does not run); otherwise the request is refused (false).
  bool SmoothScrollTo(int index, float seconds, float viewportOffset = 0.0F, float itemPivot = 0.0F,
                      std::function<void(float)> onProgress = nullptr, std::function<void()> onDone = nullptr,
                      bool overrideCurrent = false) {
    RequireInit();
    if (IsAnimating() && !overrideCurrent) return false;
    CancelAnimationsIfAny();
    const int count = layout_.Count();
    const int clamped = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    RectTransform* viewport = scrollRect_->Viewport();
    const float viewportHeight = viewport ? viewport->GetRect().height : 0.0F;
    const int row = clamped / PerRow();
    const float itemTop = count > 0 ? layout_.RowTop(row, PerRow(), params_.Spacing()) : 0.0F;
    const float itemHeight = count > 0 ? layout_.RowHeight(row, PerRow()) : 0.0F;
    const float target = itemTop + itemPivot * itemHeight - viewportOffset * viewportHeight;
    const float start = scrollRect_->ContentOffset().y;
    FrameLoop* loop = FrameLoop::Current();
    if (!loop || seconds <= 0.0F) {
      scrollRect_->SetContentOffset({0.0F, target});
      if (onProgress) onProgress(1.0F);
      if (onDone) onDone();
      return true;
    }
    auto elapsed = std::make_shared<double>(0.0);
    smoothScroll_ = loop->Add(FramePhase::Update, [this, loop, elapsed, start, target, seconds,
                                                   onProgress = std::move(onProgress), onDone = std::move(onDone)] {
      *elapsed += loop->Time().unscaledDeltaTime;
      const float t = static_cast<float>(std::min(1.0, *elapsed / static_cast<double>(seconds)));
      // Smoothstep: slow at both ends.
      const float eased = t * t * (3.0F - 2.0F * t);
      scrollRect_->SetContentOffset({0.0F, start + (target - start) * eased});
      if (onProgress) onProgress(t);
      if (t < 1.0F) return;
      const std::function<void()> done = onDone;
      smoothScroll_.Reset();
      if (done) done();
    });
    return true;
  }
  bool IsAnimating() const { return smoothScroll_.Active(); }
  // Stops a running smooth scroll where it is, without its onDone.
  void CancelAnimationsIfAny() { smoothScroll_.Reset(); }

 protected:
  void Start() override { Init(); }
  void OnDestroy() override {
    CancelAnimationsIfAny();
    scrolled_.Dispose();
  }

  // A holder for item `itemIndex`, its object made under the content.
  virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) = 0;
  // Fills `holder` for the index it has been given.
  virtual void UpdateViewsHolder(THolder& holder) = 0;
  // Whether `candidate` (from the recycle bin) may show item
  // `indexOfItemThatWillBecomeVisible`; any holder by default.
  virtual bool IsRecyclable(THolder& candidate, int indexOfItemThatWillBecomeVisible, float sizeOfItem) {
    (void)candidate;
    (void)indexOfItemThatWillBecomeVisible;
    (void)sizeOfItem;
    return true;
  }
  // Items per row: 1 for lists, the cells per line for grids.
  virtual int PerRow() const { return 1; }
  // Places a holder's object for its index.
  virtual void PlaceHolder(THolder& holder) {
    RectTransform* root = holder.Root();
    if (!root) return;
    const int index = holder.ItemIndex();
    root->SetAnchorMin({0.0F, 1.0F});
    root->SetAnchorMax({1.0F, 1.0F});
    root->SetPivot({0.5F, 1.0F});
    root->SetSizeDelta({0.0F, layout_.Size(index)});
    root->SetAnchoredPosition({0.0F, -layout_.RowTop(index, 1, params_.Spacing())});
  }
  const detail::ScrollListLayout& Layout() const { return layout_; }

 private:
  void RequireInit() const {
    if (!initialized_) throw std::logic_error("The scroll list on " + GetGameObject().Name() + " is not initialised");
  }

  void RunUpdate(THolder& holder) {
    ++visibilityPass_;
    struct Leave {
      int& pass;
      ~Leave() { --pass; }
    } leave{visibilityPass_};
    UpdateViewsHolder(holder);
  }

  void RecycleAll() {
    for (auto& holder : visible_) Recycle(std::move(holder));
    visible_.clear();
  }
  void Recycle(std::unique_ptr<THolder> holder) {
    if (RectTransform* root = holder->Root()) root->GetGameObject().SetActive(false);
    bin_.push_back(std::move(holder));
  }

  // Sizes the content to the items, then works out what is visible.
  void UpdateLayout() {
    RectTransform* content = params_.Content();
    content->SetSizeWithCurrentAnchors(RectAxis::Vertical, layout_.TotalHeight(PerRow(), params_.Spacing()));
    scrollRect_->Refresh();
    ComputeVisibility();
  }

  void PlaceVisible() {
    for (auto& holder : visible_) PlaceHolder(*holder);
  }

  void ComputeVisibility() {
    if (!initialized_) return;
    RectTransform* viewport = scrollRect_->Viewport();
    const float top = scrollRect_->ContentOffset().y;
    const float height = viewport ? viewport->GetRect().height : 0.0F;
    int first = 0;
    int last = 0;
    layout_.VisibleRange(top, height, PerRow(), params_.Spacing(), first, last);
    // Holders of items that left the viewport go to the bin.
    std::vector<std::unique_ptr<THolder>> kept;
    for (auto& holder : visible_) {
      const int index = holder->ItemIndex();
      if (index >= first && index < last) kept.push_back(std::move(holder));
      else Recycle(std::move(holder));
    }
    visible_ = std::move(kept);
    // Items that came into view get a holder and an update.
    for (int index = first; index < last; ++index) {
      if (GetItemViewsHolderIfVisible(index)) continue;
      std::unique_ptr<THolder> holder = TakeFromBin(index);
      if (!holder) {
        ++visibilityPass_;
        struct Leave {
          int& pass;
          ~Leave() { --pass; }
        } leave{visibilityPass_};
        holder = CreateViewsHolder(index);
        if (!holder) throw std::logic_error("The scroll list made no holder for item " + std::to_string(index));
      }
      holder->SetItemIndex(index);
      if (RectTransform* root = holder->Root()) root->GetGameObject().SetActive(true);
      PlaceHolder(*holder);
      THolder& shown = *holder;
      auto at = std::find_if(visible_.begin(), visible_.end(),
                             [index](const auto& other) { return other->ItemIndex() > index; });
      visible_.insert(at, std::move(holder));
      RunUpdate(shown);
    }
  }

  std::unique_ptr<THolder> TakeFromBin(int index) {
    for (auto it = bin_.begin(); it != bin_.end(); ++it) {
      if (IsRecyclable(**it, index, layout_.Size(index))) {
        std::unique_ptr<THolder> holder = std::move(*it);
        bin_.erase(it);
        return holder;
      }
    }
    return nullptr;
  }

  TParams params_;
  ScrollRect* scrollRect_ = nullptr;
  bool initialized_ = false;
  int visibilityPass_ = 0;
  detail::ScrollListLayout layout_;
  std::vector<std::unique_ptr<THolder>> visible_;
  std::vector<std::unique_ptr<THolder>> bin_;
  Subscription scrolled_;
  FrameRegistration smoothScroll_;
};

}  // namespace platform
