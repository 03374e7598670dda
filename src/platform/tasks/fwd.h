#pragma once
// Declarations of the task types, for headers that only name them.

namespace platform {

template <class T = void>
class Task;
template <class T = void>
class CompletionSource;

class CancellationToken;
class CancellationTokenSource;
class CancellationRegistration;
class OperationCanceledError;

class AliveFlag;
class WorkerPool;
class FrameAwaiter;

}  // namespace platform
