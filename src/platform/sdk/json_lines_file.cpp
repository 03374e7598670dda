/*
 * Appends JSON lines, opening the file anew for each one.
 */
#include "platform/sdk/json_lines_file.h"

#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"

namespace platform::sdk {

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (file_.empty()) return;
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
  // Forces buffered text out, so a failed write shows in the stream state tested next.
  out.flush();
  if (out) return;
  // Later failures stay silent, though writing is still tried.
  if (!std::exchange(reportedFailure_, true)) {
    LogConsole::Instance().Error("Records cannot be written to " + file_.string());
  }
}

}  // namespace platform::sdk
