#pragma once
// The signals of the blueprint load.
//
// Where they fire:
//   LoadBlueprintDataProgressSignal  main thread (1 at once in resource mode;
//                                    0, then the download's progress, in
//                                    archive mode when an archive is fetched)
//   ReadBlueprintProgressSignal      0 of N on the main thread, then once per
//                                    table read on the worker thread that
//                                    read it, under the signal's lock
//   LoadBlueprintDataSucceedSignal   main thread, after every table read ended
// Subscribers of the read progress take the values while they are called and
// pass any engine or UI work to the main thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace corbelin::blueprint {

// The done fraction, 0 to 1, of one loading step.
class IProgressPercent {
 public:
  virtual ~IProgressPercent() = default;
  virtual float Percent() const = 0;
};

// The tables have been read; they may be used from now on.
struct LoadBlueprintDataSucceedSignal {};

// The progress of obtaining the tables' texts (the archive download).
class LoadBlueprintDataProgressSignal : public IProgressPercent {
 public:
  explicit LoadBlueprintDataProgressSignal(float percent = 0) : percent_(percent) {}
  float Percent() const override { return percent_; }
  void SetPercent(float percent) { percent_ = percent; }

 private:
  float percent_;
};

// The count of tables read. One object is reused for every report; its
// values change only under Lock().
class ReadBlueprintProgressSignal : public IProgressPercent {
 public:
  std::int32_t MaxBlueprint() const { return max_.load(std::memory_order_acquire); }
  std::int32_t CurrentProgress() const { return current_.load(std::memory_order_acquire); }
  // CurrentProgress / MaxBlueprint; 0 while there is nothing to read.
  float Percent() const override {
    const std::int32_t max = MaxBlueprint();
    return max == 0 ? 0.0F : static_cast<float>(CurrentProgress()) / static_cast<float>(max);
  }

  std::mutex& Lock() const { return mutex_; }
  // Both with Lock() held.
  void Reset(std::int32_t maxBlueprint) {
    max_.store(maxBlueprint, std::memory_order_release);
    current_.store(0, std::memory_order_release);
  }
  void Advance() { current_.fetch_add(1, std::memory_order_acq_rel); }

 private:
  std::atomic<std::int32_t> max_{0};
  std::atomic<std::int32_t> current_{0};
  mutable std::mutex mutex_;
};

// Declared for callers that name an archive by hand; nothing fires it and it
// is not declared on the container.
struct LoadBlueprintDataSignal {
  std::string Url;
  std::string Hash;
};

}  // namespace corbelin::blueprint
