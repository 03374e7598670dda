#pragma once
// The companion of a timeline player that the range and time-scale helpers
// add to the player's object. Every frame it moves a player in manual update
// mode on by the scaled frame time times its own TimeScale (and evaluates
// it), then calls its OnUpdate listeners with the player's time, whatever the
// player's update mode. A player that is gone is left alone.

#include <functional>
#include <memory>
#include <vector>

#include "platform/timeline/playable_director.h"

namespace corbelin {

class PlayableDirectorHelper : public platform::Cloneable<PlayableDirectorHelper> {
 public:
  // A listener of OnUpdate, compared by identity when it is removed.
  using UpdateListener = std::shared_ptr<const std::function<void(double)>>;
  static UpdateListener MakeListener(std::function<void(double)> callback);

  PlayableDirectorHelper() = default;
  // A copy keeps the settings and takes the player of its own object; it has
  // no listeners.
  PlayableDirectorHelper(const PlayableDirectorHelper& other);

  // The OnUpdate event: adding chains the listener and appends it to
  // RegisteredActions; removing unchains it and drops its first entry there.
  void AddOnUpdate(UpdateListener listener);
  void RemoveOnUpdate(const UpdateListener& listener);
  int OnUpdateCount() const { return static_cast<int>(onUpdate.size()); }
  std::vector<UpdateListener>& RegisteredActions() { return registeredActions; }

  float TimeScale() const { return timeScale; }
  // A value not within 0.001 of 1 puts the player in manual update mode (and
  // a value near 1 does not take it out again).
  void SetTimeScale(float value);
  double StartTime() const { return startTime; }
  void SetStartTime(double value) { startTime = value; }
  double EndTime() const { return endTime; }
  void SetEndTime(double value) { endTime = value; }

  // The timeline player on the same object, or null.
  platform::PlayableDirector* PlayableDirector() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  mutable platform::ObjectRef<platform::PlayableDirector> playableDirector;
  std::vector<UpdateListener> onUpdate;
  std::vector<UpdateListener> registeredActions;
  float timeScale = 1;
  double startTime = 0;
  double endTime = 0;
};

}  // namespace corbelin
