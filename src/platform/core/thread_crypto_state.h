#pragma once
// What the crypto library keeps for each thread that used it (error queues,
// fetched-algorithm caches) is normally freed when that thread ends. Worker
// threads end only at process exit, while the library's own exit cleanup
// frees the same records from the main thread: both at once is a double
// free. Work that runs crypto on a worker (HTTP through libcurl, digests)
// releases the thread's records when it is done, so nothing is left for the
// thread's exit to free.

namespace platform {

void ReleaseThreadCryptoState();

// Calls ReleaseThreadCryptoState when the scope ends, after every crypto
// object declared below it is gone.
class ScopedThreadCryptoRelease {
 public:
  ScopedThreadCryptoRelease() = default;
  ~ScopedThreadCryptoRelease() { ReleaseThreadCryptoState(); }
  ScopedThreadCryptoRelease(const ScopedThreadCryptoRelease&) = delete;
  ScopedThreadCryptoRelease& operator=(const ScopedThreadCryptoRelease&) = delete;
};

}  // namespace platform
