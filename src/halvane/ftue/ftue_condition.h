#pragma once
// The conditions that gate a tutorial step. A step lists conditions as an id
// and a JSON text; the tutorial finds the condition of that id and asks it
// whether the text passes.

#include <string>

#include <nlohmann/json.hpp>

namespace halvane {

class IFtueCondition {
 public:
  virtual ~IFtueCondition() = default;
  // The id the step table uses for this condition.
  virtual std::string Id() const = 0;
  // Whether the condition holds for the JSON text of its model.
  virtual bool IsPassedCondition(const std::string& data) = 0;
};

// The base of conditions over a model type. The text is read as JSON into a
// new TModel (through its from_json, which should leave missing members at
// their defaults, so "{}" gives a default model) and judged by the typed
// IsPassedCondition. A text that is not JSON, or not JSON for the model,
// throws the JSON reader's error (nlohmann::json::exception).
//
// A subclass overrides the typed form and writes
// `using FtueCondition<TModel>::IsPassedCondition;` so that the text form
// stays visible.
template <class TModel>
class FtueCondition : public IFtueCondition {
 public:
  bool IsPassedCondition(const std::string& data) final {
    const TModel model = nlohmann::json::parse(data).template get<TModel>();
    return IsPassedCondition(model);
  }
  virtual bool IsPassedCondition(const TModel& model) = 0;
};

}  // namespace halvane
