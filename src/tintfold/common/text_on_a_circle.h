#pragma once
// Lays the label's characters on a circular arc: the arc spans arcDegrees
// (at most maxDegreesPerLetter per letter) centred at angularOffset degrees,
// each character upright on the circle; later lines lie on smaller circles.
// With the defaults a one-line label sits centred above the circle's
// centre, at (0, radius).

#include <limits>

#include "platform/scene/component.h"
#include "tintfold/common/text_on_a_curve.h"

namespace tintfold {

class TextOnACircle : public platform::Cloneable<TextOnACircle, TextOnACurve> {
 public:
  static constexpr const char* kRadiusTooltip = "The radius of the text circle arc";
  static constexpr const char* kArcDegreesTooltip = "How much degrees the text arc should span";
  static constexpr const char* kAngularOffsetTooltip =
      "The angular offset at which the arc should be centered, in degrees";
  static constexpr const char* kMaxDegreesPerLetterTooltip = "The maximum angular distance between letters, in degrees";

  float radius = 10.0F;
  float arcDegrees = 90.0F;
  float angularOffset = -90.0F;
  int maxDegreesPerLetter = 360;

  bool ParametersHaveChanged() override;
  glm::mat4 ComputeTransformationMatrix(const glm::vec3& charMidBaselinePos, float zeroToOnePos,
                                        const platform::TextInfo& textInfo, int charIdx) override;

 private:
  // The values at the last check; the first check always sees a change.
  float oldRadius_ = std::numeric_limits<float>::max();
  float oldArcDegrees_ = std::numeric_limits<float>::max();
  float oldAngularOffset_ = std::numeric_limits<float>::max();
  float oldMaxDegreesPerLetter_ = std::numeric_limits<float>::max();
};

}  // namespace tintfold
