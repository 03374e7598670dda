/*
 * Start looks for the text on its own object, fills it if found, and deactivates the object either
 * way.
 */
#include "corbelin/utilities/application/game_info_mono.h"

#include <string>

#include "corbelin/models/game_version.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace corbelin {

void GameInfoMono::Start() {
  gameInfoText = GetComponent<platform::Text>();
  if (gameInfoText) gameInfoText->SetText(std::string(GameVersion::FullInfo));
  GetGameObject().SetActive(false);
}

}  // namespace corbelin
