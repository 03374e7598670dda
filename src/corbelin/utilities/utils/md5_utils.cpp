/*
 * Streams a file through OpenSSL's MD5 and returns the digest as hexadecimal text. The inner
 * function throws on each failure, and the public method turns the exception into a log entry and
 * an empty string, so callers recognise failure by the empty result.
 */
#include "corbelin/utilities/utils/md5_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/core/log_console.h"
#include "platform/core/thread_crypto_state.h"

namespace corbelin {
namespace {

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::string Md5OfFile(const std::string& fileName) {
  std::error_code error;
  // The error_code overload does not throw for a missing path, which then fails at the open below
  // with its own message.
  if (std::filesystem::is_directory(fileName, error)) {
    throw std::runtime_error("Could not read file '" + fileName + "': it is a directory");
  }
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw std::runtime_error("Could not find file '" + fileName + "'");

  platform::ScopedThreadCryptoRelease releaseAfterwards;  // outlives the digest context
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("Could not start an MD5 digest");
  }
  std::array<char, 64 * 1024> buffer{};
  while (file) {
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and puts the stream in a failed state, yet its bytes
    // still count, so they are digested before the loop tests the stream again. An empty file adds
    // nothing and gets the digest of zero bytes.
    const std::streamsize count = file.gcount();
    if (count > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(count)) != 1) {
      throw std::runtime_error("Could not digest file '" + fileName + "'");
    }
  }
  // The loop ends at end of file and on a read error alike; bad() tells them apart, so a partly
  // read file yields no digest.
  if (file.bad()) throw std::runtime_error("Could not read file '" + fileName + "'");

  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
    throw std::runtime_error("Could not finish the MD5 digest of '" + fileName + "'");
  }
  std::string hex;
  hex.reserve(length * 2);
  // Padding to two digits keeps the length fixed: MD5's 16 bytes give 32 characters, and a byte of
  // 10 becomes "0A".
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02X}", digest[i]);
  return hex;
}

}  // namespace

std::string MD5Utils::GetMD5HashFromFile(const std::string& fileName) {
  try {
    return Md5OfFile(fileName);
  } catch (...) {
    platform::LogConsole::Instance().Exception(std::current_exception());
    return "";
  }
}

}  // namespace corbelin
