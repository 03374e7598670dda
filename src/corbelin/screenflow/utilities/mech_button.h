#pragma once
// A button's sound and particle groups. The button component on the same
// object is added when missing. On waking the sound becomes
// "btn_team_menu_select" and hover effects start off.
//
// Click: the sound, then the press particles come on (and stay). Pointer
// enter: the hover particles come on, only while hover is on and the button
// is interactable. Pointer exit: the hover particles go off. A click on a
// button that is not interactable still plays and shows its press particles.

#include <vector>

#include "corbelin/screenflow/utilities/base_mech_sfx.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"

namespace corbelin {

class MechButton : public platform::Cloneable<MechButton, BaseMechSFX>,
                   public platform::IPointerClickHandler,
                   public platform::IPointerEnterHandler,
                   public platform::IPointerExitHandler {
 public:
  static constexpr const char* kClickSound = "btn_team_menu_select";

  std::vector<platform::ObjectRef<platform::GameObject>> defaultParticles;
  std::vector<platform::ObjectRef<platform::GameObject>> appearParticles;
  std::vector<platform::ObjectRef<platform::GameObject>> hoverParticles;
  std::vector<platform::ObjectRef<platform::GameObject>> pressParticles;

  void OnPointerClick(const platform::PointerEventData& eventData) override;
  void OnPointerEnter(const platform::PointerEventData& eventData) override;
  void OnPointerExit(const platform::PointerEventData& eventData) override;

  // Hover on or off, and the default particles with it.
  void SetDefaultParticleActive(bool isActive);
  void EnableAppearParticle();
  // Appear, default and press particles off, hover off (hover particles stay).
  void SetDisableAllFx();
  void SetActiveHover(bool isActiveHover);
  bool IsActiveHover() const { return isActiveHover_; }
  // The button on this object (null before waking).
  platform::Button* Btn() const { return btn_.Get(); }

 protected:
  void Awake() override;

 private:
  bool isActiveHover_ = false;
  platform::ObjectRef<platform::Button> btn_;
};

}  // namespace corbelin
