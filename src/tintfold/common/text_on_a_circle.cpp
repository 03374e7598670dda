/*
 * Turns a 0-to-1 position into an angle on an arc, then into a matrix that moves a character onto
 * the circle and rotates it to follow the curve.
 */
#include "tintfold/common/text_on_a_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace tintfold {

bool TextOnACircle::ParametersHaveChanged() {
  constexpr float kEpsilon = 0.000001F;
  const bool changed = std::abs(radius - oldRadius_) > kEpsilon || std::abs(arcDegrees - oldArcDegrees_) > kEpsilon ||
                       std::abs(angularOffset - oldAngularOffset_) > kEpsilon ||
                       std::abs(static_cast<float>(maxDegreesPerLetter) - oldMaxDegreesPerLetter_) > kEpsilon;
  // Stored on every call, so a change is reported once and the next call returns false unless a
  // parameter moves again.
  oldRadius_ = radius;
  oldArcDegrees_ = arcDegrees;
  oldAngularOffset_ = angularOffset;
  oldMaxDegreesPerLetter_ = static_cast<float>(maxDegreesPerLetter);
  return changed;
}

glm::mat4 TextOnACircle::ComputeTransformationMatrix(const glm::vec3& /*charMidBaselinePos*/, float zeroToOnePos,
                                                     const platform::TextInfo& textInfo, int charIdx) {
  const int perLine = textInfo.lineCount > 0 ? textInfo.characterCount / textInfo.lineCount : textInfo.characterCount;
  // Short text does not stretch over the full arc: 6 characters a line at 10 degrees each span 60
  // of an arcDegrees of 90.
  const float arc = std::min(arcDegrees, static_cast<float>(perLine * maxDegreesPerLetter));
  const float degreesToRadians = std::numbers::pi_v<float> / 180.0F;
  const float angle = (angularOffset + (zeroToOnePos - 0.5F) * arc) * degreesToRadians;
  const platform::TextCharacterInfo& character = textInfo.characterInfo[static_cast<std::size_t>(charIdx)];
  const float top = textInfo.lineInfo.empty() ? 0.0F : textInfo.lineInfo.front().lineExtentsMax.y;
  const float r = radius - top * static_cast<float>(character.lineNumber);
  // At an angle of -90 degrees the character sits at (0, r), the top of the circle, and turn is
  // -90 + 90 = 0, so it stands upright.
  const float turn = -90.0F - std::atan2(std::sin(angle), std::cos(angle)) / degreesToRadians;
  glm::mat4 matrix = glm::translate(glm::mat4(1.0F), glm::vec3(std::cos(angle) * r, -std::sin(angle) * r, 0.0F));
  return glm::rotate(matrix, turn * degreesToRadians, glm::vec3(0.0F, 0.0F, 1.0F));
}

}  // namespace tintfold
