#pragma once
// A progress bar that reads "<step>/<total>".

#include "pellucor/main/ui/progress/progress_ui_item.h"
#include "platform/ui/text.h"

namespace pellucor {

class TextProgressUIItemView : public platform::Cloneable<TextProgressUIItemView, ProgressUIItem> {
 public:
  TextProgressUIItemView() = default;
  TextProgressUIItemView(const TextProgressUIItemView& other);

  // Set in the editor.
  platform::ObjectRef<platform::Text> text;
  int totalCheckPoint = 0;

  platform::Task<> Init(int totalCheckPoint, int checkPoint) override;
  // The step after the last raises the completion and leaves the text.
  void SetProgress(int checkPoint) override;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
