#pragma once
// The front end's one pointer (the mouse, or a scripted finger), handed to
// whatever consumes touches: the UI event system today, the world's touch
// input as well once the scene needs it. Points are screen pixels with the
// origin at the lower left, as the engine counts them.
//
// A sink is told what the finger did this frame; the front end calls
// Down/Move/Up in the order things happened, before the frame is stepped.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace frontend {

class IPointerSink {
 public:
  virtual ~IPointerSink() = default;
  virtual void PointerDown(const glm::vec2& point) = 0;
  virtual void PointerMove(const glm::vec2& point) = 0;
  virtual void PointerUp(const glm::vec2& point) = 0;
};

// Queues the pointer into the UI event system alive at the time of each
// call (scenes replace it); nothing happens when there is none.
class EventSystemPointerSink final : public IPointerSink {
 public:
  void PointerDown(const glm::vec2& point) override;
  void PointerMove(const glm::vec2& point) override;
  void PointerUp(const glm::vec2& point) override;
};

// Feeds the engine's polled input: finger 0 of the touch screen and, as a
// phone's engine does for touches, the left mouse button.
class TouchInputPointerSink final : public IPointerSink {
 public:
  void PointerDown(const glm::vec2& point) override;
  void PointerMove(const glm::vec2& point) override;
  void PointerUp(const glm::vec2& point) override;
};

// The pointer and the sinks it feeds, in the order they were added. A move
// to where the pointer already is, or a second press, is not passed on.
class PointerInput {
 public:
  // Starts with an EventSystemPointerSink and a TouchInputPointerSink.
  PointerInput();

  void AddSink(std::shared_ptr<IPointerSink> sink);
  void RemoveSink(const std::shared_ptr<IPointerSink>& sink);

  void Down(const glm::vec2& point);
  void Move(const glm::vec2& point);
  // Releases where the pointer is; ignored when it is not pressed.
  void Up(const glm::vec2& point);
  void Up() { Up(position_); }

  bool IsDown() const { return down_; }
  const glm::vec2& Position() const { return position_; }

 private:
  std::vector<std::shared_ptr<IPointerSink>> sinks_;
  bool down_ = false;
  glm::vec2 position_{0.0F, 0.0F};
};

}  // namespace frontend
