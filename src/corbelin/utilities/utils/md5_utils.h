#pragma once
// MD5 digest of a file, used to check a cached data file against an
// expected digest.

#include <string>

namespace corbelin {

class MD5Utils {
 public:
  // The MD5 of all the file's bytes as 32 upper-case hexadecimal digits. On
  // any failure (missing, unreadable, a directory) an exception entry goes
  // to the engine's log console and the result is "".
  static std::string GetMD5HashFromFile(const std::string& fileName);
};

}  // namespace corbelin
