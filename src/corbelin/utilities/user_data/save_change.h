#pragma once
// Makes a change of the player's data durable at once. The controllers of
// balances and belongings call it right after they applied a change, so that
// what the player has just seen (coins, an owned item, the cat's age) is on
// the device before anything else happens: the records that changed are
// written in one transaction (IHandleUserDataServices::SaveChanged). Without
// a store nothing is written; a failed write is logged naming `what` and the
// game goes on.

#include <memory>
#include <string>
#include <string_view>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"

namespace corbelin {

void SaveChangeNow(const std::shared_ptr<IHandleUserDataServices>& store, const std::shared_ptr<ILogService>& log,
                   std::string_view what);

// Groups the changes of one exchange (coins paid and the item granted) into
// one write, so that a kill between them cannot keep one and lose the other.
// While a scope is open on this thread, SaveChangeNow only notes the flush a
// store owes; the end of the outermost scope flushes each such store once,
// also when the scope ends by an exception. Hold it around the data changes
// only, not across a wait for an animation or an ad: changes elsewhere in the
// game wait for its end as well.
class SaveChangeScope {
 public:
  // `what` names the exchange in the log should its write fail.
  explicit SaveChangeScope(std::string what);
  ~SaveChangeScope();
  SaveChangeScope(const SaveChangeScope&) = delete;
  SaveChangeScope& operator=(const SaveChangeScope&) = delete;

  // Whether a scope is open on this thread.
  static bool IsOpen();

 private:
  std::string what_;
};

}  // namespace corbelin
