/*
 * Instrumented wraps a vector in a sequence whose opener logs the open and makes a fresh
 * InstrumentedEnumerator, so each pass has its own position and fault count. Sequences given the
 * same Journal write into one list, which makes the order between several inputs visible. Faults
 * make an open, a chosen advance or a release throw after it has been logged.
 */
#pragma once
// A sequence that records what is done to it, so tests can check the
// open/advance/release order and count the advances a member makes.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/sequence.h"

namespace corbelin::testing {

struct Journal {
  // An enumerator destroyed without Release also adds "A.leaked", so exact comparisons of the
  // events catch a forgotten release.
  std::vector<std::string> events;  // "A.open", "A.next", "A.release"
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event ? 1 : 0;
    return n;
  }
};

struct Faults {
  bool failOpen = false;
  // Advances are counted from 1, so the default of -1 matches none and the fault stays off.
  int failAtAdvance = -1;  // 1-based advance that throws
  bool failRelease = false;
};

template <class T>
class InstrumentedEnumerator final : public IEnumerator<T> {
 public:
  InstrumentedEnumerator(std::string name, std::shared_ptr<const std::vector<T>> values,
                         std::shared_ptr<Journal> journal, Faults faults)
      : name_(std::move(name)), values_(std::move(values)), journal_(std::move(journal)), faults_(faults) {}
  ~InstrumentedEnumerator() override {
    if (!released_) journal_->events.push_back(name_ + ".leaked");
  }
  bool MoveNext() override {
    journal_->events.push_back(name_ + ".next");
    ++advances_;
    if (advances_ == faults_.failAtAdvance) throw std::runtime_error(name_ + " failed");
    if (index_ >= values_->size()) return false;
    // Current reads current_, so index_ can already point at the next element. Current is
    // meaningful only after a MoveNext that returned true.
    current_ = index_++;
    return true;
  }
  const T& Current() const override { return (*values_)[current_]; }
  void Release() override {
    if (released_) return;
    // Set before the throw below, so a failing release counts as done: a second call does nothing
    // and the destructor logs no leak.
    released_ = true;
    journal_->events.push_back(name_ + ".release");
    if (faults_.failRelease) throw std::runtime_error(name_ + " release failed");
  }

 private:
  std::string name_;
  std::shared_ptr<const std::vector<T>> values_;
  std::shared_ptr<Journal> journal_;
  Faults faults_;
  std::size_t index_ = 0;
  std::size_t current_ = 0;
  int advances_ = 0;
  bool released_ = false;
};

template <class T>
Seq<T> Instrumented(std::string name, std::vector<T> values, std::shared_ptr<Journal> journal,
                    Faults faults = {}) {
  // The opener and its enumerators share one immutable vector, so the values outlive the sequence
  // object while a pass is running.
  auto shared = std::make_shared<const std::vector<T>>(std::move(values));
  return Seq<T>(typename Seq<T>::Opener([name, shared, journal, faults]() -> std::unique_ptr<IEnumerator<T>> {
    journal->events.push_back(name + ".open");
    if (faults.failOpen) throw std::runtime_error(name + " open failed");
    return std::make_unique<InstrumentedEnumerator<T>>(name, shared, journal, faults);
  }));
}

}  // namespace corbelin::testing
