#pragma once
// Serialisable pointers into the asset catalog: an asset reference by GUID
// (its runtime key) and a label reference by label text.

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// True for 32 hexadecimal digits, optionally grouped 8-4-4-4-12 by dashes.
bool IsGuidText(std::string_view text);

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}
  virtual ~AssetReference() = default;

  // The key the asset system loads this reference by (the GUID text).
  const std::string& RuntimeKey() const { return guid_; }
  // True when the key is written as a GUID.
  bool RuntimeKeyIsValid() const { return IsGuidText(guid_); }
  // The text shown for the reference in messages ("[guid]").
  std::string ToString() const { return "[" + guid_ + "]"; }

 private:
  std::string guid_;
};

class AssetLabelReference {
 public:
  AssetLabelReference() = default;
  explicit AssetLabelReference(std::string label) : label_(std::move(label)) {}
  const std::string& LabelString() const { return label_; }
  const std::string& RuntimeKey() const { return label_; }

 private:
  std::string label_;
};

}  // namespace platform
