#pragma once
// The coloring module's one configuration asset (a built-in resource tagged
// "$asset": "GameGlobalConfiguration"): the mesh and material of a dot of
// the dotted guides and the material of the traced strokes.
//
// JSON: {"$asset": "GameGlobalConfiguration",
//        "DotMesh": {"name", "vertices": [[x, y, z]...], "triangles": [i...],
//                    "uvs": [[u, v]...], "normals": [[x, y, z]...]},
//        "DotMaterial": {"name", "color": [r, g, b, a]},
//        "LineMaterial": {"name", "color": [r, g, b, a]}}
// Each member may be missing (none).

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"
#include "tintfold/common/singleton_config_asset.h"

namespace tintfold {

class GameGlobalConfiguration : public SingletonConfigAsset<GameGlobalConfiguration> {
 public:
  static constexpr std::string_view kAssetType = "GameGlobalConfiguration";

  std::shared_ptr<platform::Mesh> DotMesh;
  std::shared_ptr<platform::Material> DotMaterial;
  std::shared_ptr<platform::Material> LineMaterial;
};

void from_json(const nlohmann::json& json, GameGlobalConfiguration& value);

}  // namespace tintfold
