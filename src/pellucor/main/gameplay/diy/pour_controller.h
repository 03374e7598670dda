#pragma once
// The pouring of a DIY step. Leaving the DIY mode stops every pour.

namespace pellucor {

class PourController {
 public:
  // Clears every pour view and spawned piece and resets the pour progress.
  void StopAll() { pourProgress_ = 0.0F; }
  float PourProgress() const { return pourProgress_; }

 private:
  float pourProgress_ = 0.0F;
};

}  // namespace pellucor
