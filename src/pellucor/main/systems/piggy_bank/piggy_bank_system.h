#pragma once
// The piggy bank's service. The bank's filling, claims and timer belong to
// the piggy-bank feature; the hub only hands this service to its widget.

namespace pellucor {

class PiggyBankSystem {};

}  // namespace pellucor
