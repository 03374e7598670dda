#pragma once
// Screen ids: the current scene name, "/", and the simple class name of a
// view type. A presenter's ScreenId is the id of its view type in the scene
// that was current when the view was bound.

#include <string>

#include "corbelin/screenflow/current_scene.h"
#include "platform/di/type_name.h"

namespace corbelin {

class ScreenHelper {
 public:
  // "<CurrentScene::Name>/<T's simple name>"; "/<name>" before the first switch.
  template <class T>
  static std::string GetScreenId() {
    return CurrentScene::Name + "/" + platform::TypeName<T>();
  }
};

}  // namespace corbelin
