#pragma once
// One colour button of the coloring page's colour picker: a button over an
// image whose colour is the colour offered.

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace tintfold {

class ButtonColor : public platform::Cloneable<ButtonColor> {
 public:
  ButtonColor() = default;
  ButtonColor(const ButtonColor& other) = default;

  // Settings of the scene object.
  platform::ObjectRef<platform::Button> Button;
  platform::ObjectRef<platform::Image> Image;

  platform::Color Color() const { return Image ? Image->GetColor() : platform::Color::White(); }
  void SetColor(const platform::Color& color) {
    if (platform::Image* image = Image.Get()) image->SetColor(color);
  }
  // The button's click event.
  platform::UIEvent& OnClick() { return Button->OnClick(); }

 protected:
  // A copy takes the button and image of its own object.
  void Awake() override {
    if (!Button || &Button->GetGameObject() != &GetGameObject()) Button = GetComponent<platform::Button>();
    if (!Image || &Image->GetGameObject() != &GetGameObject()) Image = GetComponent<platform::Image>();
  }
};

}  // namespace tintfold
