#pragma once
// IBlueprintCollection: a multi-row collection of records (a row table, or a
// sub-table inside a record that gathers the continuation rows below it).

#include <string>
#include <vector>

#include "corbelin/blueprint/csv/csv_reader.h"

namespace corbelin::blueprint {

// Rows of cell strings, as a table is written back.
using RawRows = std::vector<std::vector<std::string>>;

class IBlueprintCollection {
 public:
  virtual ~IBlueprintCollection() = default;
  // Offers one CSV row: a new record, or a continuation of the last one.
  virtual void Add(const CsvRow& row) = 0;
  // The collection as rows of cells; the header row (when asked) comes once, at the top.
  virtual RawRows ToRawData(bool containHeader) const = 0;
  // Removes every record.
  virtual void CleanUp() = 0;
  // The collection's key column, and whether `header` has it. As a record's
  // member, a collection whose key column the table lacks stays empty.
  virtual const std::string& KeyColumn() const = 0;
  virtual bool HasKeyColumn(const CsvHeader& header) const = 0;
};

}  // namespace corbelin::blueprint
