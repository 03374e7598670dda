#include "corbelin/blueprint/reader/csv_helper.h"

#include "platform/core/log_console.h"

namespace corbelin::blueprint {

std::string_view CsvHelper::GetField(const CsvRow& row, std::string_view name) {
  int index = row.Header().IndexOf(name);
  if (index < 0) {
    platform::LogConsole::Instance().Error(
        fmt::format("GetField - {}:Field with name '{}' does not exist in {}", name, name, row.TableName()));
    return {};
  }
  return row.Cell(static_cast<std::size_t>(index));
}

}  // namespace corbelin::blueprint
