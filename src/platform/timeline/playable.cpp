/*
 * Stores and reads the nodes behind Playable handles. A handle is a graph pointer and an index
 * looked up on every access, and CreatePlayable only appends, so handles stay usable while the
 * node vector grows. On an invalid handle the plain queries answer 0 or null, while setters and
 * input access by index throw.
 */
#include "platform/timeline/playable.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {
void CheckInput(int index, int count) {
  if (index < 0 || index >= count) {
    throw std::out_of_range("playable input " + std::to_string(index) + " out of " + std::to_string(count));
  }
}
}  // namespace

bool Playable::IsValid() const { return graph_ != nullptr && graph_->IsValid(); }

PlayableGraph& Playable::GetGraph() const {
  if (!IsValid()) throw std::logic_error("the playable is not valid (its graph is gone)");
  return *graph_;
}

PlayableBehaviour* Playable::GetBehaviour() const {
  return IsValid() ? graph_->At(index_).behaviour.get() : nullptr;
}

int Playable::GetInputCount() const {
  return IsValid() ? static_cast<int>(graph_->At(index_).inputs.size()) : 0;
}

// An unconnected input gives an invalid handle; only an index outside the node's inputs throws
// out_of_range.
Playable Playable::GetInput(int index) const {
  const auto& node = GetGraph().At(index_);
  CheckInput(index, static_cast<int>(node.inputs.size()));
  const int source = node.inputs[static_cast<std::size_t>(index)];
  return source < 0 ? Playable() : Playable(graph_, source);
}

float Playable::GetInputWeight(int index) const {
  const auto& node = GetGraph().At(index_);
  CheckInput(index, static_cast<int>(node.weights.size()));
  return node.weights[static_cast<std::size_t>(index)];
}

void Playable::SetInputWeight(int index, float weight) {
  auto& node = GetGraph().At(index_);
  CheckInput(index, static_cast<int>(node.weights.size()));
  node.weights[static_cast<std::size_t>(index)] = weight;
}

void Playable::ConnectInput(int index, Playable source, float weight) {
  auto& node = GetGraph().At(index_);
  CheckInput(index, static_cast<int>(node.inputs.size()));
  // A null handle has no graph, so it is refused here as well and cannot be used to disconnect an
  // input.
  if (source.graph_ != graph_) throw std::logic_error("a playable connects only to playables of its own graph");
  node.inputs[static_cast<std::size_t>(index)] = source.index_;
  node.weights[static_cast<std::size_t>(index)] = weight;
}

double Playable::GetTime() const { return IsValid() ? graph_->At(index_).time : 0; }
void Playable::SetTime(double time) { GetGraph().At(index_).time = time; }
double Playable::GetDuration() const { return IsValid() ? graph_->At(index_).duration : 0; }
void Playable::SetDuration(double duration) { GetGraph().At(index_).duration = duration; }

Playable PlayableGraph::CreatePlayable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount) {
  if (inputCount < 0) inputCount = 0;
  Node node;
  node.behaviour = std::move(behaviour);
  node.inputs.assign(static_cast<std::size_t>(inputCount), -1);
  node.weights.assign(static_cast<std::size_t>(inputCount), 0.0F);
  nodes_.push_back(std::move(node));
  // The index is fixed before the callback: with two nodes stored earlier, this one stays 2
  // however many the behaviour adds.
  const Playable playable(this, static_cast<int>(nodes_.size()) - 1);
  // The behaviour may make playables of its own here; nodes are reached by index.
  if (PlayableBehaviour* made = playable.GetBehaviour()) made->OnPlayableCreate(playable);
  return playable;
}

// The reference lasts until the next CreatePlayable, which may move the vector's storage; at()
// throws std::out_of_range on a bad index.
PlayableGraph::Node& PlayableGraph::At(int index) { return nodes_.at(static_cast<std::size_t>(index)); }
const PlayableGraph::Node& PlayableGraph::At(int index) const { return nodes_.at(static_cast<std::size_t>(index)); }

}  // namespace platform
