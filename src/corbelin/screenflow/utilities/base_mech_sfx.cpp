/*
 * Passes a stored sound name to the audio service, turning an empty name away with an error first.
 */
#include "corbelin/screenflow/utilities/base_mech_sfx.h"

#include "corbelin/audio/audio_service.h"
#include "platform/core/log_console.h"

namespace corbelin {

void BaseMechSFX::OnPlaySfx() {
  if (sfxName.empty()) {
    platform::LogConsole::Instance().Error(Name() + " missing sfx");
    return;
  }
  if (AudioService* audio = AudioService::Instance()) audio->PlaySound(sfxName, false, 1.0F, 1.0F);
}

void BaseMechSFX::ConvertClipToString() {
  if (!obj) return;
  sfxName = obj->Name();
  // With the pick cleared, repeated calls leave sfxName alone.
  obj = nullptr;
}

}  // namespace corbelin
