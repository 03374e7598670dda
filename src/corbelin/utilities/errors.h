#pragma once
// The failure kinds the foundation's helpers raise, with the fixed texts
// that callers and tests match on.

#include <stdexcept>
#include <string>
#include <string_view>

namespace corbelin {

// The texts of the general sequence failures.
inline constexpr std::string_view kNoElements = "Sequence contains no elements";
inline constexpr std::string_view kNoMatchingElement = "Sequence contains no matching element";
inline constexpr std::string_view kMoreThanOneMatch = "Sequence contains more than one matching element";
// A collection changed while one of our walks was over it.
inline constexpr std::string_view kCollectionModified =
    "Collection was modified; enumeration operation may not execute.";

// An operation that is invalid for the object's current state.
class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(std::string_view message) : std::logic_error(std::string(message)) {}
};

// An operation the object does not offer at all (a reset of a pass, a write
// through a read-only view).
class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(std::string_view message = "Specified method is not supported.")
      : std::logic_error(std::string(message)) {}
};

// An argument outside its valid range; names the parameter and carries the
// value that was given, as text.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(std::string paramName, std::string actualValue)
      : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" +
                          paramName + "') Actual value was " + actualValue + "."),
        paramName_(std::move(paramName)),
        actualValue_(std::move(actualValue)) {}

  const std::string& ParamName() const { return paramName_; }
  const std::string& ActualValue() const { return actualValue_; }

 private:
  std::string paramName_;
  std::string actualValue_;
};

// A required argument that is missing (null, empty); names the parameter.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(const std::string& paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// A missing (null) object used where an object is needed.
class NullReferenceError : public std::logic_error {
 public:
  NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
};

// A value that is not of the class it was taken for.
class InvalidCastError : public std::logic_error {
 public:
  explicit InvalidCastError(const std::string& message) : std::logic_error(message) {}
  // "Unable to cast object of type '<from>' to type '<to>'."
  InvalidCastError(std::string_view fromType, std::string_view toType)
      : std::logic_error("Unable to cast object of type '" + std::string(fromType) + "' to type '" +
                         std::string(toType) + "'.") {}
};

// A lookup of a key that the dictionary does not hold.
class KeyNotFoundError : public std::out_of_range {
 public:
  explicit KeyNotFoundError(const std::string& keyText)
      : std::out_of_range("The given key '" + keyText + "' was not present in the dictionary.") {}
};

// A plain add of a key that the dictionary already holds.
class DuplicateKeyError : public std::invalid_argument {
 public:
  // `keyText` is the key's text form, or empty when it has none.
  explicit DuplicateKeyError(const std::string& keyText)
      : std::invalid_argument(keyText.empty()
                                  ? std::string("An item with the same key has already been added.")
                                  : "An item with the same key has already been added. Key: " + keyText) {}
};

}  // namespace corbelin
