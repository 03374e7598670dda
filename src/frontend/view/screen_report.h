#pragma once
// A plain-text account of what the player sees: the active scene, each
// visible screen and popup (a panel: the outermost canvas group under a root
// canvas, titled by its object's name) with its texts, pictures by name,
// bars with their fill, input fields, and the buttons numbered so a command
// can tap them; the named objects of the world; and the game's status line.
//
// A button is listed when a tap on its centre would reach it (nothing covers
// it). Buttons are numbered from 1 in draw order, back to front.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "frontend/status/game_status.h"
#include "platform/scene/object.h"

namespace platform {
class GameObject;
class SceneManager;
}  // namespace platform

namespace frontend {

struct ReportButton {
  int number = 0;
  std::string label;
  glm::vec2 tapPoint{0.0F, 0.0F};  // screen pixels
  platform::ObjectRef<platform::GameObject> object;
  bool interactable = true;
};

struct ReportField {
  std::string text;
  std::string placeholder;
  bool focused = false;
  glm::vec2 tapPoint{0.0F, 0.0F};
  platform::ObjectRef<platform::GameObject> object;
};

struct ReportPanel {
  std::string title;
  std::vector<std::string> lines;
};

struct ScreenReport {
  std::string scene;
  std::vector<ReportPanel> panels;
  std::vector<ReportButton> buttons;
  std::vector<ReportField> fields;
  std::vector<std::string> world;
  std::vector<StatusField> status;

  // The report as the terminal prints it, one line each, ending in "\n".
  std::string Format() const;
  // The button numbered `number`, or null.
  const ReportButton* Button(int number) const;
};

// What the UI and the world show now. `status` may be null.
ScreenReport BuildScreenReport(const platform::SceneManager& scenes, const IGameStatus* status);

// An object's name as a player reads it: without the "(Clone)" marks that
// copies carry.
std::string DisplayName(const std::string& objectName);
// A button's object name as a caption, for a button that shows no text:
// "BtnOkNotice" -> "Ok Notice", "btn_play" -> "Play".
std::string CaptionFromName(const std::string& objectName);

}  // namespace frontend
