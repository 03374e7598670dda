#pragma once
// Playables: the nodes of the graph a director builds from its timeline. A
// track becomes one mixer playable whose inputs are the playables of its
// clips; each input carries a weight (1 while the clip is active, 0 outside
// it, since no clip blends). A playable runs the callbacks of its behaviour:
//
//   OnPlayableCreate   once, when the playable is made;
//   OnBehaviourPlay    when its clip becomes active (playback or a seek), and
//                      again when a paused director resumes inside the clip;
//   OnBehaviourPause   when its clip stops being active, and when the
//                      director pauses or stops while the clip is active;
//   ProcessFrame       every evaluation while its clip is active (mixers:
//                      every evaluation), with the track's bound object.
//
// Playables are handles: cheap to copy, valid while their graph lives.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Object;
class PlayableDirector;
class PlayableGraph;
class PlayableBehaviour;

enum class EvaluationType {
  Evaluate,  // an explicit evaluation (a seek): no time passes
  Playback,  // the director's own playback
};

// What one evaluation of the graph is.
struct FrameData {
  std::uint64_t frameId = 0;  // evaluations of this graph before this one
  double deltaTime = 0;       // timeline seconds this evaluation moved on; 0 for Evaluate
  EvaluationType evaluationType = EvaluationType::Evaluate;
};

class Playable {
 public:
  Playable() = default;
  static Playable Null() { return {}; }

  // True while the playable's graph lives.
  bool IsValid() const;
  PlayableGraph& GetGraph() const;

  PlayableBehaviour* GetBehaviour() const;
  template <class T>
  T* GetBehaviour() const {
    return dynamic_cast<T*>(GetBehaviour());
  }

  int GetInputCount() const;
  Playable GetInput(int index) const;
  float GetInputWeight(int index) const;
  void SetInputWeight(int index, float weight);
  void ConnectInput(int index, Playable source, float weight = 0);

  // The local time (a clip's time since its start) and length, in seconds.
  double GetTime() const;
  void SetTime(double time);
  double GetDuration() const;
  void SetDuration(double duration);

  friend bool operator==(const Playable&, const Playable&) = default;

 private:
  friend class PlayableGraph;
  Playable(PlayableGraph* graph, int index) : graph_(graph), index_(index) {}
  PlayableGraph* graph_ = nullptr;
  int index_ = -1;
};

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void OnPlayableCreate(Playable playable) { (void)playable; }
  virtual void OnBehaviourPlay(Playable playable, const FrameData& info) {
    (void)playable;
    (void)info;
  }
  virtual void OnBehaviourPause(Playable playable, const FrameData& info) {
    (void)playable;
    (void)info;
  }
  virtual void ProcessFrame(Playable playable, const FrameData& info, Object* playerData) {
    (void)playable;
    (void)info;
    (void)playerData;
  }
};

// The nodes made while a director builds its graph. The graph owns them; it
// is destroyed when the director stops (or rebuilds).
class PlayableGraph {
 public:
  explicit PlayableGraph(PlayableDirector* resolver) : resolver_(resolver) {}
  PlayableGraph(const PlayableGraph&) = delete;
  PlayableGraph& operator=(const PlayableGraph&) = delete;

  // The director whose graph this is.
  PlayableDirector* GetResolver() const { return resolver_; }

  // A new playable running `behaviour` (may be null: a plain node), with
  // `inputCount` empty inputs. OnPlayableCreate runs before it returns.
  Playable CreatePlayable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount = 0);

  // False once the director has let the graph go (its playables are then invalid).
  bool IsValid() const { return valid_; }
  void Invalidate() { valid_ = false; }

  std::uint64_t EvaluationCount() const { return evaluations_; }
  void CountEvaluation() { ++evaluations_; }

 private:
  friend class Playable;
  struct Node {
    std::unique_ptr<PlayableBehaviour> behaviour;
    std::vector<int> inputs;  // node indices, -1 when unconnected
    std::vector<float> weights;
    double time = 0;
    double duration = 0;
  };
  Node& At(int index);
  const Node& At(int index) const;

  PlayableDirector* resolver_;
  std::vector<Node> nodes_;
  std::uint64_t evaluations_ = 0;
  bool valid_ = true;
};

// Playables of a behaviour class: made fresh, or as a copy of a template.
template <class T>
struct ScriptPlayable {
  static Playable Create(PlayableGraph& graph, int inputCount = 0) {
    return graph.CreatePlayable(std::make_unique<T>(), inputCount);
  }
  static Playable Create(PlayableGraph& graph, const T& templateBehaviour, int inputCount = 0) {
    return graph.CreatePlayable(std::make_unique<T>(templateBehaviour), inputCount);
  }
};

}  // namespace platform
