/*
 * Delivers timeline signals: an emitter reports its asset's name as its id, and a receiver runs
 * the reactions stored with the very asset object the emitter holds, so a second asset of equal
 * name does not match.
 */
#include "platform/timeline/marker.h"

namespace platform {

const std::string& SignalEmitter::NotificationId() const {
  static const std::string kNone;
  return asset ? asset->name : kNone;
}

void SignalReceiver::AddReaction(std::shared_ptr<const SignalAsset> signal, std::function<void()> reaction) {
  reactions_.emplace_back(std::move(signal), std::move(reaction));
}

int SignalReceiver::CountReactions(const SignalAsset& signal) const {
  int count = 0;
  for (const auto& [asset, reaction] : reactions_) count += asset.get() == &signal ? 1 : 0;
  return count;
}

void SignalReceiver::OnNotify(Playable, const INotification& notification, Object*) {
  const auto* emitter = dynamic_cast<const SignalEmitter*>(&notification);
  if (emitter == nullptr || !emitter->asset) return;
  // A reaction may add reactions; those wait for the next signal.
  const auto reactions = reactions_;
  for (const auto& [asset, reaction] : reactions) {
    // Calling an empty std::function would throw, so those are skipped.
    if (asset == emitter->asset && reaction) reaction();
  }
}

}  // namespace platform
