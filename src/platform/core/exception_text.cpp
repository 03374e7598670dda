/*
 * Rethrows the stored exception so that the catch clauses can choose the text by its type.
 */
#include "platform/core/exception_text.h"

namespace platform {

std::string DescribeException(const std::exception_ptr& error) {
  if (!error) return "(no exception)";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace platform
