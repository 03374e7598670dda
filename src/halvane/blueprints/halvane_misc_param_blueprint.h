/*
 * Reads a sheet of single parameters by column into the blueprint object itself, so there is no
 * record type and no row to look up.
 */
#pragma once
// The template's parameter sheet "HalvaneMiscParam".

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

// Passes itself as the template argument because it is also the type that Describe binds.
class HalvaneMiscParamBlueprint : public corbelin::blueprint::GenericBlueprintReaderByCol<HalvaneMiscParamBlueprint> {
 public:
  HalvaneMiscParamBlueprint();
  ~HalvaneMiscParamBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneMiscParamBlueprint> kBlueprintReader{
      "HalvaneMiscParam", true, corbelin::blueprint::BlueprintScope::Both};

  // Both strings are empty until the sheet has been read.
  std::string PolicyAddress;  // privacy policy
  std::string TermsAddress;   // terms of use

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneMiscParamBlueprint>& s) {
    s.Field("PolicyAddress", &HalvaneMiscParamBlueprint::PolicyAddress)
        .Field("TermsAddress", &HalvaneMiscParamBlueprint::TermsAddress);
  }
};

}  // namespace halvane
