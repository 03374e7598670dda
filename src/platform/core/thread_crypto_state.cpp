/*
 * Has OpenSSL free the calling thread's records before that thread ends.
 */
#include "platform/core/thread_crypto_state.h"

#include <openssl/crypto.h>

namespace platform {

void ReleaseThreadCryptoState() { OPENSSL_thread_stop(); }

}  // namespace platform
