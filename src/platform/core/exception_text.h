#pragma once
// The text of a caught failure, for log lines and error messages.

#include <exception>
#include <string>

namespace platform {

// what() of a std::exception, "unknown exception" for anything else thrown,
// "(no exception)" for a null pointer.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace platform
