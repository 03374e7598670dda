#pragma once
// The blueprint services in a container of their own, over shipped tables
// written to a resource folder, for tests and benchmarks of the table load.

#include <filesystem>
#include <memory>
#include <string>

#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/di_container.h"
#include "platform/storage/preference_store.h"

namespace test_support {

// A container with the signal bus, `log`, the store `prefs`, the local
// player-data services and the blueprint services over `config` (whose data
// folder the installer fills in), bound as the foundation installer binds
// them; the installation is finished.
std::shared_ptr<platform::DiContainer> MakeBlueprintContainer(corbelin::blueprint::BlueprintConfig config,
                                                              std::shared_ptr<corbelin::ILogService> log,
                                                              std::shared_ptr<platform::PreferenceStore> prefs);

// Writes `csv` as the shipped table `dataPath` ("DIY/Steps": folders
// allowed) under the resource folder `root`.
void WriteBlueprintResource(const std::filesystem::path& root, const std::string& dataPath, const std::string& csv);

}  // namespace test_support
