#pragma once
// The small ad vocabulary that configuration assets store: ad-unit ids,
// named placements and MREC anchor positions. Only what storing and looking
// them up needs; the ad services give them their behaviour.
//
// Stored forms: an AdId as {"mIosId": ..., "mAndroidId": ...}, an
// AdPlacement as {"mName": ...}, an AdViewPosition as its number. A missing
// field (or a null name) reads as empty; a field of another JSON type is an
// error of the read.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace corbelin {

// An ad-unit id: one id string per platform, kept exactly as given.
class AdId {
 public:
  AdId() = default;
  AdId(std::string iosId, std::string androidId) : iosId_(std::move(iosId)), androidId_(std::move(androidId)) {}

  const std::string& IosId() const { return iosId_; }
  const std::string& AndroidId() const { return androidId_; }

 private:
  std::string iosId_;
  std::string androidId_;
};

// A named ad placement; the empty name is the default placement. Two
// placements are equal when their names are (ordinal), and hash as the name.
class AdPlacement {
 public:
  AdPlacement() = default;
  explicit AdPlacement(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  friend bool operator==(const AdPlacement&, const AdPlacement&) = default;

 private:
  std::string name_;
};

// The anchor of an MREC view.
enum class AdViewPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  CenterLeft = 3,
  Centered = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

void to_json(nlohmann::json& json, const AdId& value);
void from_json(const nlohmann::json& json, AdId& value);
void to_json(nlohmann::json& json, const AdPlacement& value);
void from_json(const nlohmann::json& json, AdPlacement& value);
// Any whole number that fits reads (the ad services map unknown positions).
void to_json(nlohmann::json& json, AdViewPosition value);
void from_json(const nlohmann::json& json, AdViewPosition& value);

}  // namespace corbelin

template <>
struct std::hash<corbelin::AdPlacement> {
  std::size_t operator()(const corbelin::AdPlacement& placement) const noexcept {
    return std::hash<std::string>{}(placement.Name());
  }
};
