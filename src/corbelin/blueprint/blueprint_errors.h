#pragma once
// The failures of reading blueprint tables. Every one of them ends the read of
// the table it happened in; the loader logs it and goes on with the others.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace corbelin::blueprint {

// Base of every blueprint failure.
class BlueprintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The CSV text itself is malformed (an unclosed quote, a stray quote). Names
// the table, the row (the header is row 1), the physical line and the column
// (1-based) where the fault was found.
class BlueprintFormatError : public BlueprintError {
 public:
  BlueprintFormatError(std::string table, std::size_t row, std::size_t line, std::size_t column,
                       const std::string& what);
  const std::string& Table() const { return table_; }
  std::size_t Row() const { return row_; }
  std::size_t Line() const { return line_; }
  std::size_t Column() const { return column_; }

 private:
  std::string table_;
  std::size_t row_;
  std::size_t line_;
  std::size_t column_;
};

// A cell text that does not convert to the member's type.
class ConversionError : public BlueprintError {
 public:
  using BlueprintError::BlueprintError;
};

// A record member has no column in the table's header.
// Message: "{table} - {member}- {cause}".
class FieldDontExistInBlueprint : public BlueprintError {
 public:
  using BlueprintError::BlueprintError;
};

// Any other failure while reading a row (a cell that does not convert, a
// repeated key). Message: "{table} - {member}- {cause}".
class BlueprintReadError : public BlueprintError {
 public:
  using BlueprintError::BlueprintError;
};

// A lookup of a key the table does not hold:
// "Blueprint {table short name} doesn't contain Id {key}".
class BlueprintInvalidDataError : public BlueprintError {
 public:
  using BlueprintError::BlueprintError;
};

// "The conversion cannot be performed." with the cell text and member type.
std::string ConversionFailedMessage(std::string_view text, std::string_view memberType);

}  // namespace corbelin::blueprint
