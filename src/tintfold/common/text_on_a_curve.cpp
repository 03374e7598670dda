/*
 * Rebuilds the label's flat mesh, then carries each visible character's quad to the origin,
 * through the subclass's matrix and back into the mesh. A pass runs only when the label or the
 * curve changed, or once after OnEnable.
 */
#include "tintfold/common/text_on_a_curve.h"

#include "platform/scene/game_object.h"

namespace tintfold {

void TextOnACurve::Awake() { textComponent_ = GetComponent<platform::Text>(); }

void TextOnACurve::OnEnable() { forceUpdate_ = true; }

void TextOnACurve::Update() {
  platform::Text* text = textComponent_.Get();
  if (!text) return;
  if (!forceUpdate_ && !text->HavePropertiesChanged() && !ParametersHaveChanged()) return;
  forceUpdate_ = false;
  // Lays the characters out flat again, so the new transformation doesn't land on vertices bent by
  // the last pass.
  text->ForceMeshUpdate();
  platform::TextInfo& info = text->GetTextInfo();
  if (info.characterCount == 0) return;

  const platform::Bounds bounds = text->TextBounds();
  const float minX = bounds.center.x - bounds.Extents().x;
  const float maxX = bounds.center.x + bounds.Extents().x;
  for (int i = 0; i < info.characterCount; ++i) {
    const platform::TextCharacterInfo& character = info.characterInfo[static_cast<std::size_t>(i)];
    if (!character.isVisible) continue;
    auto& vertices = info.meshInfo[static_cast<std::size_t>(character.materialReferenceIndex)].vertices;
    const auto first = static_cast<std::size_t>(character.vertexIndex);
    const float midX = (vertices[first].x + vertices[first + 2].x) / 2.0F;
    const float baseline = character.baseLine;
    for (std::size_t v = first; v < first + 4; ++v) vertices[v] -= glm::vec3(midX, baseline, 0.0F);
    // With edges at -50 and 50, a character centred at 25 gets (25 + 50) / 100 = 0.75.
    const float zeroToOnePos = (midX - minX) / (maxX - minX);
    const glm::mat4 matrix = ComputeTransformationMatrix({midX, baseline, 0.0F}, zeroToOnePos, info, i);
    for (std::size_t v = first; v < first + 4; ++v) vertices[v] = glm::vec3(matrix * glm::vec4(vertices[v], 1.0F));
  }
  text->UpdateVertexData();
}

}  // namespace tintfold
