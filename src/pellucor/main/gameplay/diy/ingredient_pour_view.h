#pragma once
// The pour object of a solid ingredient: each `delaySpawn` seconds of
// pouring (each drag event counts one fixed physics step) it drops one
// piece, a pooled copy of one of its piece templates picked at random,
// which falls into the bowl and floats once the liquid is deep enough.

#include <functional>
#include <vector>

#include "pellucor/main/gameplay/diy/buoyancy.h"
#include "pellucor/main/gameplay/diy/i_pour_view.h"
#include "pellucor/main/gameplay/diy/liquid_controller.h"

namespace pellucor {

class IngredientPourView : public platform::Cloneable<IngredientPourView>, public IPourView {
 public:
  IngredientPourView() = default;
  IngredientPourView(const IngredientPourView& other)
      : Cloneable(other),
        pourPosition(other.pourPosition),
        listPiece(other.listPiece),
        delaySpawn(other.delaySpawn),
        soundEffect(other.soundEffect) {}

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> pourPosition;  // where pieces appear
  std::vector<platform::ObjectRef<Buoyancy>> listPiece;   // piece templates
  float delaySpawn = 0.1F;
  platform::ObjectRef<platform::GameObject> soundEffect;  // on while pouring

  platform::Transform& ViewTransform() override { return GetTransform(); }
  const std::function<void()>& OnPour() const override { return onPour_; }
  void SetOnPour(std::function<void()> onPour) override { onPour_ = std::move(onPour); }
  void PourUpdate(float value) override;
  void PourQuitUpdate() override;
  void Pour(platform::GameObject*& obj) override;
  platform::Task<> DisableView(glm::vec3 position, float duration) override;
  void ClearAll() override;
  void BindLiquidController(LiquidController* liquidController) override { liquidController_ = liquidController; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<LiquidController> liquidController_;
  float counter_ = 0.0F;
  std::function<void()> onPour_;
};

}  // namespace pellucor
