#pragma once
// The one error type of stored data: a preference store or data folder that
// cannot be opened, read, written or created. The message names the file or
// folder and the underlying reason.

#include <stdexcept>

namespace platform {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A store file that is there but holds no readable store (garbage bytes, a
// damaged database): opening it again can never succeed.
class UnreadableStoreError : public StorageError {
 public:
  using StorageError::StorageError;
};

}  // namespace platform
