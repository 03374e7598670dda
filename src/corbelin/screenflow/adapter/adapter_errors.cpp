/*
 * Out-of-line throw helpers for the adapter templates; none returns, so callers go straight on
 * without a fallback path.
 */
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/adapter/multiple_prefabs_list_adapter.h"
#include "corbelin/utilities/errors.h"

namespace corbelin::detail {

void ThrowNoModelsYet(const std::string& listName) {
  throw InvalidOperationError("The list on " + listName + " has no models before Start or InitItemAdapter");
}

void ThrowForcedUpdateDuringVisibilityPass() {
  throw InvalidOperationError(
      "ForceUpdateFullVisibleItems may not be called while the list creates or updates its holders");
}

}  // namespace corbelin::detail

namespace corbelin::detail {

// Reached when an entry's created presenter is null or fails the dynamic cast, before it is bound
// or stored; `made` is the class name the entry declared.
void ThrowWrongPresenterType(const std::string& made, const std::string& expected) {
  throw std::invalid_argument("Unable to cast the presenter " + made + " to " + expected);
}

}  // namespace corbelin::detail
