/*
 * Suspends coroutines until a frame, a time, the end of a frame or a predicate comes due, and
 * resumes them from two phases of the frame loop. await_ready picks the loop, await_suspend gets
 * the coroutine to Begin on the main thread, and Begin files a shared slot with that loop's
 * scheduler. The queues have no lock and rely on that thread, while the slot's atomic handle
 * settles the race with a cancellation. await_resume then returns or throws what ended the wait.
 */
#include "platform/tasks/frame_awaiters.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/resume_on_main.h"
#include "platform/tasks/task.h"

namespace platform {
namespace detail {

// One suspended wait. Whoever takes the handle first (the scheduler when it
// is due, a cancellation, the loop's teardown) resumes or destroys it.
struct WaitSlot {
  // Address of the suspended coroutine, null once taken; atomic because a token may be cancelled
  // from another thread.
  std::atomic<void*> handle{nullptr};
  std::exception_ptr error;  // written by the taker before resuming
  std::function<bool()> predicate;

  // Swaps in null, so a second taker gets an empty handle and the coroutine cannot be resumed
  // twice.
  std::coroutine_handle<> Take() noexcept {
    void* address = handle.exchange(nullptr, std::memory_order_acq_rel);
    return address ? std::coroutine_handle<>::from_address(address) : std::coroutine_handle<>();
  }
  bool Pending() const noexcept { return handle.load(std::memory_order_acquire) != nullptr; }
};

}  // namespace detail

namespace {

using detail::WaitSlot;
using SlotPtr = std::shared_ptr<WaitSlot>;

// [SECTION] Scheduler: the waits of one frame loop.
//
// Frame counts and due times sit in min-heaps, so an idle frame costs a look
// at three heap tops however many waits are pending. The loop's callbacks own
// the scheduler; it dies with the loop and destroys what still waits.
class Scheduler {
 public:
  static Scheduler& For(FrameLoop& loop);

  explicit Scheduler(FrameLoop& loop) : loop_(loop) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  void AddFrames(std::int64_t frame, SlotPtr slot) { Push(frames_, frame, std::move(slot)); }
  // A plain list is enough here, since RunEndOfFrame walks all of it and keeps the order of
  // arrival.
  void AddEndOfFrame(std::int64_t frame, SlotPtr slot) {
    endOfFrame_.push_back(Entry<std::int64_t>{frame, seq_++, std::move(slot)});
  }
  void AddDelay(TimeKind kind, double due, SlotPtr slot) {
    Push(kind == TimeKind::Scaled ? scaled_ : unscaled_, due, std::move(slot));
  }
  void AddPoll(SlotPtr slot) { polls_.push_back(std::move(slot)); }

 private:
  template <class Key>
  struct Entry {
    Key key;
    // Breaks ties between equal keys, so waits due at the same moment resume in the order they
    // were added.
    std::uint64_t seq;
    SlotPtr slot;
  };
  // The standard heap functions keep the greatest element in front; comparing by "later" puts the
  // earliest there instead. With keys 5, 3 and 7 the front is 3.
  struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
      return a.key > b.key || (a.key == b.key && a.seq > b.seq);
    }
  };

  template <class Key>
  void Push(std::vector<Entry<Key>>& heap, Key key, SlotPtr slot) {
    heap.push_back(Entry<Key>{key, seq_++, std::move(slot)});
    std::push_heap(heap.begin(), heap.end(), Later{});
  }
  // Moves out the slots whose key is at most the limit, earliest first. With keys 3, 5 and 7 and a
  // limit of 5, the slots of 3 and 5 leave and 7 stays.
  template <class Key>
  static void PopDue(std::vector<Entry<Key>>& heap, Key limit, std::vector<SlotPtr>& out) {
    while (!heap.empty() && heap.front().key <= limit) {
      std::pop_heap(heap.begin(), heap.end(), Later{});
      out.push_back(std::move(heap.back().slot));
      heap.pop_back();
    }
  }
  // A slot emptied by a cancellation stays queued until it comes due and is then passed over here.
  static void Resume(const SlotPtr& slot) {
    if (auto waiter = slot->Take()) waiter.resume();
  }

  void RunContinuations();
  void RunEndOfFrame();

  // Keeps 0.1 + 0.1 + 0.1 from missing a 0.3 s delay by a rounding error.
  static constexpr double kTimeEpsilon = 1e-9;

  FrameLoop& loop_;
  FrameRegistration continuationsRegistration_;
  FrameRegistration endOfFrameRegistration_;
  std::uint64_t seq_ = 0;
  std::vector<Entry<std::int64_t>> frames_;
  std::vector<Entry<double>> scaled_;
  std::vector<Entry<double>> unscaled_;
  std::vector<Entry<std::int64_t>> endOfFrame_;
  std::vector<SlotPtr> polls_;
  std::vector<SlotPtr> due_;  // reused between frames
};

// Finds a loop's scheduler by the loop's address. The mutex guards the map, not the schedulers in
// it.
struct AwaiterRegistry {
  std::mutex mutex;
  std::unordered_map<const FrameLoop*, Scheduler*> schedulers;
};

AwaiterRegistry& TheAwaiterRegistry() {
  static AwaiterRegistry registry;
  return registry;
}

Scheduler& Scheduler::For(FrameLoop& loop) {
  AwaiterRegistry& registry = TheAwaiterRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.schedulers.find(&loop);
  if (found != registry.schedulers.end()) return *found->second;
  // The two callbacks below share ownership, while the registry keeps a raw pointer that does not
  // prolong the scheduler's life; the destructor removes that entry.
  auto scheduler = std::make_shared<Scheduler>(loop);
  scheduler->continuationsRegistration_ =
      loop.Add(FramePhase::TaskContinuations, [scheduler] { scheduler->RunContinuations(); });
  scheduler->endOfFrameRegistration_ =
      loop.Add(FramePhase::EndOfFrame, [scheduler] { scheduler->RunEndOfFrame(); });
  registry.schedulers[&loop] = scheduler.get();
  return *scheduler;
}

Scheduler::~Scheduler() {
  {
    AwaiterRegistry& registry = TheAwaiterRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.schedulers.find(&loop_);
    // The comparison keeps this from erasing an entry that belongs to another scheduler.
    if (found != registry.schedulers.end() && found->second == this) {
      registry.schedulers.erase(found);
    }
  }
  // Take every handle first, so nothing destroyed below finds one still set.
  std::vector<std::coroutine_handle<>> orphans;
  // A slot already taken yields an empty handle, so its coroutine is left to whoever took it.
  auto collect = [&orphans](const SlotPtr& slot) {
    if (auto waiter = slot->Take()) orphans.push_back(waiter);
  };
  for (const auto& e : frames_) collect(e.slot);
  for (const auto& e : scaled_) collect(e.slot);
  for (const auto& e : unscaled_) collect(e.slot);
  for (const auto& e : endOfFrame_) collect(e.slot);
  for (const auto& slot : polls_) collect(slot);
  for (auto waiter : orphans) waiter.destroy();
}

// Resumes frame waits, then scaled delays, then unscaled ones, and checks the polls last.
// Everything due is popped before the first resume, so a wait begun by a resumed coroutine, even a
// delay of 0, is left for a later run.
void Scheduler::RunContinuations() {
  const FrameTime& time = loop_.Time();
  std::vector<SlotPtr> due = std::move(due_);
  PopDue(frames_, time.frameCount, due);
  PopDue(scaled_, time.time + kTimeEpsilon, due);
  PopDue(unscaled_, time.unscaledTime + kTimeEpsilon, due);
  for (const auto& slot : due) Resume(slot);
  due.clear();
  due_ = std::move(due);

  if (polls_.empty()) return;
  std::vector<SlotPtr> polling;
  // Swapped out because a predicate or a resumed coroutine may call AddPoll, which would
  // invalidate the iterators of a loop over polls_ itself.
  polling.swap(polls_);
  std::vector<SlotPtr> waiting;
  for (const auto& slot : polling) {
    if (!slot->Pending()) continue;  // cancelled
    bool done = false;
    try {
      done = slot->predicate();
    } catch (...) {
      slot->error = std::current_exception();
      done = true;
    }
    if (done) {
      Resume(slot);
    } else {
      waiting.push_back(slot);
    }
  }
  // Polls begun while polling come after the ones that were waiting.
  waiting.insert(waiting.end(), std::make_move_iterator(polls_.begin()),
                 std::make_move_iterator(polls_.end()));
  polls_ = std::move(waiting);
}

// In frame 10, entries keyed 10 resume and those keyed 11 are kept. Waits begun by the resumed
// coroutines land in the emptied member and are appended after the kept ones.
void Scheduler::RunEndOfFrame() {
  if (endOfFrame_.empty()) return;
  const std::int64_t frame = loop_.Time().frameCount;
  std::vector<Entry<std::int64_t>> entries;
  entries.swap(endOfFrame_);
  std::vector<Entry<std::int64_t>> later;
  for (auto& entry : entries) {
    if (entry.key <= frame) {
      Resume(entry.slot);
    } else {
      later.push_back(std::move(entry));
    }
  }
  later.insert(later.end(), std::make_move_iterator(endOfFrame_.begin()),
               std::make_move_iterator(endOfFrame_.end()));
  endOfFrame_ = std::move(later);
}

}  // namespace

// [SECTION] FrameAwaiter

FrameAwaiter::FrameAwaiter(detail::WaitKind kind, std::int64_t frames, double seconds,
                           std::function<bool()> predicate, CancellationToken token)
    : kind_(kind),
      frames_(frames),
      seconds_(seconds),
      predicate_(std::move(predicate)),
      token_(std::move(token)) {}

FrameAwaiter::FrameAwaiter(FrameAwaiter&&) noexcept = default;
FrameAwaiter::~FrameAwaiter() = default;

// Ends the wait without suspending when the token is already cancelled, the frame count is zero or
// less, or the predicate already holds. Cancellation is tested first, so the predicate is not
// called in that case. The delays and EndOfFrame otherwise suspend.
bool FrameAwaiter::await_ready() {
  loop_ = FrameLoop::Current();
  if (loop_ == nullptr) throw std::logic_error("waiting on the frame loop needs a FrameLoop");
  if (token_.IsCancellationRequested()) {
    canceledAtStart_ = true;
    return true;
  }
  switch (kind_) {
    case detail::WaitKind::Frames:
      return frames_ <= 0;
    case detail::WaitKind::Until:
      return predicate_();
    default:
      return false;
  }
}

void FrameAwaiter::await_suspend(std::coroutine_handle<> waiter) {
  if (loop_->IsMainThread()) {
    Begin(*loop_, waiter);
  } else {
    FrameLoop* loop = loop_;
    // The lambda may use this because the awaiter lives on with the suspended coroutine until that
    // is resumed or destroyed.
    detail::PostHandle(*loop, waiter, [this, loop](std::coroutine_handle<> handle) {
      Begin(*loop, handle);
    });
  }
}

// Counts the due point from the loop's time at filing, not from when the awaiter was made: begun
// in frame 10, Frames(3) is due in frame 13; at time 2.0, a delay of 0.5 is due at 2.5.
void FrameAwaiter::Begin(FrameLoop& loop, std::coroutine_handle<> waiter) {
  slot_ = std::make_shared<detail::WaitSlot>();
  slot_->handle.store(waiter.address(), std::memory_order_release);
  Scheduler& scheduler = Scheduler::For(loop);
  const FrameTime& time = loop.Time();
  switch (kind_) {
    case detail::WaitKind::Frames:
      scheduler.AddFrames(time.frameCount + frames_, slot_);
      break;
    case detail::WaitKind::EndOfFrame: {
      // Before the EndOfFrame phase of frame 10 the wait gets key 10 and ends in that frame.
      // Within that phase, or between frames, it gets 11, so a coroutine looping on EndOfFrame
      // resumes once a frame.
      const bool beforeEnd = loop.InFrame() && loop.CurrentPhase() < FramePhase::EndOfFrame;
      scheduler.AddEndOfFrame(beforeEnd ? time.frameCount : time.frameCount + 1, slot_);
      break;
    }
    case detail::WaitKind::ScaledDelay:
      scheduler.AddDelay(TimeKind::Scaled, time.time + seconds_, slot_);
      break;
    case detail::WaitKind::UnscaledDelay:
      scheduler.AddDelay(TimeKind::Unscaled, time.unscaledTime + seconds_, slot_);
      break;
    case detail::WaitKind::Until:
      slot_->predicate = std::move(predicate_);
      scheduler.AddPoll(slot_);
      break;
  }
  if (token_.CanBeCanceled()) {
    // Last: it may run at once if the token was cancelled meanwhile.
    registration_ = token_.Register([slot = slot_, &loop] {
      // Cancel may run on any thread, so the coroutine is posted to the loop instead of being
      // resumed here. The lambda holds its own reference to the slot and does not touch the
      // awaiter.
      if (auto handle = slot->Take()) {
        slot->error = detail::CanceledError();
        detail::PostResume(loop, handle);
      }
    });
  }
}

// Drops the callback first, so a later cancellation has nothing to run for this finished wait. A
// cancellation or an exception from a polled predicate then surfaces in the awaiting coroutine.
void FrameAwaiter::await_resume() {
  registration_.Reset();
  if (canceledAtStart_) throw OperationCanceledError();
  if (slot_ && slot_->error) std::rethrow_exception(slot_->error);
}

// [SECTION] Factories

FrameAwaiter NextFrame() { return Frames(1); }

FrameAwaiter Frames(int frames) {
  return FrameAwaiter(detail::WaitKind::Frames, frames, 0, {}, {});
}

FrameAwaiter EndOfFrame() { return FrameAwaiter(detail::WaitKind::EndOfFrame, 0, 0, {}, {}); }

// A zero or negative delay still suspends, and ends the next time the scheduler looks at its
// heaps.
FrameAwaiter Delay(double seconds, TimeKind kind, CancellationToken token) {
  // NaN would break the heap order; infinity simply never ends.
  if (std::isnan(seconds)) throw std::invalid_argument("Delay needs a number of seconds");
  return FrameAwaiter(kind == TimeKind::Scaled ? detail::WaitKind::ScaledDelay
                                               : detail::WaitKind::UnscaledDelay,
                      0, seconds, {}, std::move(token));
}

// An empty function is refused here, at the call, instead of failing when first invoked. The
// predicate is called once in await_ready and then once in each TaskContinuations run until it
// returns true or throws.
FrameAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
  return FrameAwaiter(detail::WaitKind::Until, 0, 0, std::move(predicate), std::move(token));
}

}  // namespace platform
