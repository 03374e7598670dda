/*
 * Reports a failed view cast as std::invalid_argument, kept out of line so the templates share it.
 */
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"

namespace corbelin::detail {

void ThrowWrongItemView(const std::string& presenter, const std::string& viewType) {
  throw std::invalid_argument("Unable to cast the view given to " + presenter + " to " + viewType);
}

}  // namespace corbelin::detail
