#pragma once
// A typed entry of the foundation configuration (the blueprint settings, the
// analytics settings, ...). Entries are stored in "GameConfigs/VardoConfig"
// with a "$type" naming a class registered in RegisterGameConfigTypes().

namespace corbelin {

class IGameConfig {
 public:
  static constexpr bool kJsonPolymorphic = true;
  virtual ~IGameConfig() = default;
};

}  // namespace corbelin
