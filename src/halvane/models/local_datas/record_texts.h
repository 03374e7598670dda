#pragma once
// The stored texts of the template's large records, written straight from
// their members: the texts of their to_json, byte for byte.

#include <string>

namespace halvane {

class HalvaneInventoryData;
class HalvaneUserLevelData;

std::string StoredText(const HalvaneInventoryData& value);
std::string StoredText(const HalvaneUserLevelData& value);

}  // namespace halvane
