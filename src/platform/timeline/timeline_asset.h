#pragma once
// A timeline: authored content of a known length, made of tracks on one time
// axis. A track holds clips (each made into a playable when a director builds
// its graph) and markers (points in time that notify receivers as playback
// passes them). Group tracks only hold other tracks.
//
// Assets are shared by every director that plays them and may be changed
// while they are shared (a track muted, a clip's template edited); a change
// of the track structure takes effect the next time a director builds its
// graph.

#include <memory>
#include <string>
#include <vector>

#include "platform/timeline/marker.h"
#include "platform/timeline/playable.h"

namespace platform {

class GameObject;
class TrackAsset;

// What a clip's asset lets the timeline do with it; the tracks of this game
// declare none of these.
enum class ClipCaps : unsigned {
  None = 0,
  Looping = 1,
  Extrapolation = 2,
  ClipIn = 4,
  SpeedMultiplier = 8,
  Blending = 16,
};

// An asset that makes a playable for a graph (a clip's content).
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // The playable of one clip, owned by `graph`. `owner` is the director's object.
  virtual Playable CreatePlayable(PlayableGraph& graph, GameObject& owner) = 0;
};

// The capabilities a clip asset declares.
class ITimelineClipAsset {
 public:
  virtual ~ITimelineClipAsset() = default;
  virtual ClipCaps clipCaps() const = 0;
};

// One clip of a track: its place on the time axis and the asset that makes
// its playable.
struct TimelineClip {
  std::string displayName;
  double start = 0;     // seconds
  double duration = 0;  // seconds
  std::shared_ptr<PlayableAsset> asset;

  double End() const { return start + duration; }
};

class TrackAsset {
 public:
  TrackAsset() = default;
  explicit TrackAsset(std::string trackName) : name(std::move(trackName)) {}
  virtual ~TrackAsset() = default;

  std::string name;
  // A muted track is left out of the graph and notifies nothing.
  bool muted = false;
  std::vector<TimelineClip> clips;  // in track order
  std::vector<std::shared_ptr<Marker>> markers;

  // Group tracks hold tracks and produce no output of their own.
  virtual bool IsGroup() const { return false; }
  const std::vector<std::shared_ptr<TrackAsset>>& GetChildTracks() const { return children_; }

  // The mixer playable of this track, with one input per clip. The graph
  // calls it before it makes the clips' playables. The default mixer does
  // nothing of its own.
  virtual Playable CreateTrackMixer(PlayableGraph& graph, GameObject& owner, int inputCount);

  // Adds a clip at the end of the track and returns it.
  TimelineClip& AddClip(std::string displayName, double start, double duration,
                        std::shared_ptr<PlayableAsset> asset);
  Marker& AddMarker(std::shared_ptr<Marker> marker);

 protected:
  std::vector<std::shared_ptr<TrackAsset>> children_;
};

// A folder of tracks.
class GroupTrack : public TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  bool IsGroup() const override { return true; }
  // Adds a child track at the end of the group and returns it.
  template <class T>
  T& AddTrack(std::shared_ptr<T> track) {
    T& added = *track;
    children_.push_back(std::move(track));
    return added;
  }
};

// One output of a timeline: the track that produces it, under the track's name.
struct PlayableBinding {
  std::string streamName;
  TrackAsset* sourceObject = nullptr;
};

struct TimelineAsset {
  std::string name;
  double duration = 0;  // seconds
  std::vector<std::shared_ptr<TrackAsset>> tracks;  // the root tracks, in asset order
  // Markers of the timeline itself, which notify the director's own object.
  std::vector<std::shared_ptr<Marker>> markers;

  // Every track that produces output (groups excluded, nested tracks
  // included), in asset order: depth first, a group's children where the
  // group stands.
  std::vector<TrackAsset*> GetOutputTracks() const;
  std::vector<TrackAsset*> GetRootTracks() const;
  // One binding per output track, in the same order.
  std::vector<PlayableBinding> Outputs() const;

  template <class T>
  T& AddTrack(std::shared_ptr<T> track) {
    T& added = *track;
    tracks.push_back(std::move(track));
    return added;
  }
};

}  // namespace platform
