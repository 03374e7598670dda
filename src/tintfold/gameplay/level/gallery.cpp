/*
 * Gathers the picture's parts from its container on first use, runs setup and renderer lookup over
 * that cached list, and reads the picture's number from its object name.
 */
#include "tintfold/gameplay/level/gallery.h"

#include <regex>
#include <stdexcept>
#include <string>

#include "platform/scene/template_references.h"

namespace tintfold {

void Gallery::Awake() { PaintingRegionsContainer = platform::ReboundToTree(PaintingRegionsContainer, GetTransform()); }

const std::vector<platform::ObjectRef<GalleryPart>>& Gallery::GalleryParts() {
  if (!galleryParts_.empty()) return galleryParts_;
  // Without a container the list stays empty, so the next call looks again.
  if (PaintingRegionsContainer) {
    for (GalleryPart* part : PaintingRegionsContainer->GetComponentsInChildren<GalleryPart>(false)) {
      galleryParts_.emplace_back(part);
    }
  }
  return galleryParts_;
}

std::vector<platform::SpriteRenderer*> Gallery::AllRenderers() {
  std::vector<platform::SpriteRenderer*> renderers;
  for (const auto& part : GalleryParts()) {
    // Null references are skipped, so positions here need not match those in GalleryParts.
    if (part) renderers.push_back(part->SpriteRenderer());
  }
  return renderers;
}

int Gallery::Id() const {
  static const std::regex pattern(R"(Gallery_(\d+))");
  const std::string& name = GetGameObject().Name();
  std::smatch match;
  // The search is unanchored: "Gallery_12(Clone)" gives 12.
  if (!std::regex_search(name, match, pattern)) {
    throw std::runtime_error("The gallery object \"" + name + "\" has no id (Gallery_<number>) in its name");
  }
  return std::stoi(match[1].str());
}

void Gallery::Init() {
  for (const auto& part : GalleryParts()) {
    if (part) part->Init();
  }
}

}  // namespace tintfold
