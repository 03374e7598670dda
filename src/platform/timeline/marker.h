#pragma once
// Markers: points in time on a timeline or on one of its tracks. A marker
// that is a notification is sent, as playback passes its time, to the
// notification receivers of the object it targets (the object bound to its
// track, else the director's own object; timeline markers always target the
// director's object). See PlayableDirector for when exactly.
//
// Signals are the usual kind: a SignalEmitter marker sends a SignalAsset, and
// a SignalReceiver component on the target object runs the reactions it holds
// for that asset.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/timeline/playable.h"

namespace platform {

// Something a marker sends.
class INotification {
 public:
  virtual ~INotification() = default;
  // What the notification is, for receivers that tell kinds apart by name.
  virtual const std::string& NotificationId() const = 0;
};

class Marker {
 public:
  explicit Marker(double markerTime = 0) : time(markerTime) {}
  virtual ~Marker() = default;

  double time = 0;  // seconds on the timeline
  // Sent at most once while a director's graph lives (until it stops), even
  // when playback loops or jumps back over it.
  bool emitOnce = false;

  // What the marker sends, or null for a marker that only marks a time.
  virtual const INotification* Notification() const { return dynamic_cast<const INotification*>(this); }
};

// A marker that sends itself under a fixed id.
class NotificationMarker : public Marker, public INotification {
 public:
  NotificationMarker(double markerTime, std::string id) : Marker(markerTime), id_(std::move(id)) {}
  const std::string& NotificationId() const override { return id_; }

 private:
  std::string id_;
};

// Receives the notifications that reach its object. `origin` is the mixer
// playable of the marker's track (invalid for timeline markers); `context` is
// the object the track is bound to, or null.
class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(Playable origin, const INotification& notification, Object* context) = 0;
};

// A named signal; emitters and receivers refer to the same asset.
struct SignalAsset {
  std::string name;
};

class SignalEmitter : public Marker, public INotification {
 public:
  SignalEmitter(double markerTime, std::shared_ptr<const SignalAsset> signal)
      : Marker(markerTime), asset(std::move(signal)) {}
  std::shared_ptr<const SignalAsset> asset;
  const std::string& NotificationId() const override;
};

// Runs the reactions registered for a signal when an emitter of it reaches
// this object. Reactions run in the order they were added; a signal without
// reactions is ignored.
class SignalReceiver : public Cloneable<SignalReceiver>, public INotificationReceiver {
 public:
  void AddReaction(std::shared_ptr<const SignalAsset> signal, std::function<void()> reaction);
  // How many reactions are registered for `signal`.
  int CountReactions(const SignalAsset& signal) const;

  void OnNotify(Playable origin, const INotification& notification, Object* context) override;

 private:
  std::vector<std::pair<std::shared_ptr<const SignalAsset>, std::function<void()>>> reactions_;
};

}  // namespace platform
