/*
 * Adds a click sound to the active buttons under a view, through one listener per button.
 */
#include "pellucor/main/ui/items/ui_item_presenter.h"

#include <string>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/di/di_container.h"
#include "platform/ui/button.h"

namespace pellucor::detail {

void AddClickSound(platform::GameObject& view) {
  for (platform::Button* button : view.GetComponentsInChildren<platform::Button>(false)) {
    button->OnClick().AddListener([] {
      // Looked up at each click, so the container current at that moment supplies the service;
      // without one the click is silent.
      std::shared_ptr<corbelin::IAudioService> audio =
          corbelin::ContainerUtils::GetCurrentContainer().TryResolve<corbelin::IAudioService>();
      if (audio) audio->PlaySound(std::string(SoundId::ClickButton), false, 1.0F, 1.0F);
    });
  }
}

}  // namespace pellucor::detail
