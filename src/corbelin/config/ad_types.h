#pragma once
// The small ad vocabulary that configuration assets store: ad-unit ids,
// named placements and MREC anchor positions.
//
// Stored forms: an AdId as {"mIosId": ..., "mAndroidId": ...} (kept as
// written), an AdPlacement as {"mName": ...}, an AdViewPosition as its
// number. A missing field (or a null name) reads as empty; a field of
// another JSON type is an error of the read.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace corbelin {

// An id with one text per platform. Id() is the running platform's (this
// build runs as the Android one). Two ids are equal when their Id() texts
// are (ordinal), and hash as that text.
class CrossPlatformId {
 public:
  CrossPlatformId() = default;
  CrossPlatformId(std::string iosId, std::string androidId) : mIosId(std::move(iosId)), mAndroidId(std::move(androidId)) {}
  virtual ~CrossPlatformId() = default;
  CrossPlatformId(const CrossPlatformId&) = default;
  CrossPlatformId& operator=(const CrossPlatformId&) = default;

  virtual std::string Id() const { return AndroidId(); }
  virtual std::string IosId() const { return mIosId; }
  virtual std::string AndroidId() const { return mAndroidId; }
  std::string ToString() const { return Id(); }

  friend bool operator==(const CrossPlatformId& a, const CrossPlatformId& b) { return a.Id() == b.Id(); }

 protected:
  friend void to_json(nlohmann::json& json, const CrossPlatformId& value);

  std::string mIosId;
  std::string mAndroidId;
};

// An ad-unit id: each platform's text without surrounding white space, so a
// blank id reads as "", which every consumer takes as "no ad unit".
class AdId : public CrossPlatformId {
 public:
  using CrossPlatformId::CrossPlatformId;

  std::string IosId() const override;
  std::string AndroidId() const override;
};

// The older named-location type that placements derive from; it adds
// nothing of its own.
class AdLocation {
 public:
  virtual ~AdLocation() = default;
};

// A named ad placement; the empty name is the default placement. Two
// placements are equal when their names are (ordinal; empty equals empty),
// and hash as the name.
//
// Every name seen (by construction or by PlacementWithName) has one shared
// instance in a process-wide registry, which PlacementWithName returns; the
// default placement and its empty name are never registered. The registry
// starts with the presets below, grows by each new name and never shrinks;
// it may be used from any thread.
class AdPlacement : public AdLocation {
 public:
  // The default placement.
  AdPlacement() = default;
  // A placement of this name; a new non-empty name enters the registry.
  explicit AdPlacement(std::string name);
  AdPlacement(const AdPlacement&) = default;
  AdPlacement& operator=(const AdPlacement&) = default;

  const std::string& Name() const { return mName; }
  std::string ToString() const { return mName; }

  // The placement whose name is empty.
  static const AdPlacement& Default();
  // Empty: Default(). Otherwise the registered instance of that name,
  // registered now when it is new; the same instance for every call.
  static const AdPlacement& PlacementWithName(std::string_view name);

  // [SECTION] Presets
  static const AdPlacement& Startup();
  static const AdPlacement& HomeScreen();
  static const AdPlacement& MainMenu();
  static const AdPlacement& GameScreen();
  static const AdPlacement& Achievements();
  static const AdPlacement& LevelStart();
  static const AdPlacement& LevelComplete();
  static const AdPlacement& TurnComplete();
  static const AdPlacement& Quests();
  static const AdPlacement& Pause();
  static const AdPlacement& ItemStore();
  static const AdPlacement& GameOver();
  static const AdPlacement& Leaderboard();
  static const AdPlacement& Settings();
  static const AdPlacement& Quit();

  friend bool operator==(const AdPlacement& a, const AdPlacement& b) { return a.mName == b.mName; }

 private:
  struct Unregistered {};
  AdPlacement(std::string name, Unregistered) : mName(std::move(name)) {}
  friend class PlacementRegistry;

  std::string mName;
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

void to_json(nlohmann::json& json, const CrossPlatformId& value);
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

template <>
struct std::hash<corbelin::AdId> {
  std::size_t operator()(const corbelin::AdId& id) const { return std::hash<std::string>{}(id.Id()); }
};
