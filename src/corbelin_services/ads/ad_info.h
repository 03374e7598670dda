#pragma once
// Network-neutral records of one ad callback and of one ad error.

#include <string>
#include <utility>

namespace corbelin {

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  double Revenue = 0.0;
  std::string RevenuePrecision;
  std::string DspName;
};

class ErrorInfo {
 public:
  ErrorInfo(int code, std::string message) : code_(code), message_(std::move(message)) {}

  int Code() const { return code_; }
  const std::string& Message() const { return message_; }

 private:
  int code_;
  std::string message_;
};

}  // namespace corbelin
