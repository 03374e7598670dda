#pragma once
// Re-lays the characters of the text label on the same object along a
// curve, one transformation per character, whenever the label or the
// curve's parameters changed (checked once a frame). Subclasses give the
// curve: whether its parameters changed since the last check, and the
// transformation of a character from its place along the line (0 at the
// left edge of the label, 1 at the right).

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace tintfold {

class TextOnACurve : public platform::Behaviour {
 public:
  // True when the curve changed since the last call (each call takes the
  // current values as the new reference).
  virtual bool ParametersHaveChanged() = 0;
  // Where the character `charIdx` goes: its quad, moved so that its middle
  // on the baseline is at the origin, is transformed by the result.
  virtual glm::mat4 ComputeTransformationMatrix(const glm::vec3& charMidBaselinePos, float zeroToOnePos,
                                                const platform::TextInfo& textInfo, int charIdx) = 0;

  platform::Text* TextComponent() const { return textComponent_.Get(); }

 protected:
  TextOnACurve() = default;
  TextOnACurve(const TextOnACurve& other) : Behaviour(other) {}

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool forceUpdate_ = false;
  platform::ObjectRef<platform::Text> textComponent_;
};

}  // namespace tintfold
