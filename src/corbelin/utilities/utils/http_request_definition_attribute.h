#pragma once
// Names the route of a request class. Nothing in this build carries it.

#include <string>

namespace corbelin {

struct HttpRequestDefinitionAttribute {
  std::string Route;
};

}  // namespace corbelin
