#pragma once
// Streams driven by the frame loop. The loop is taken at Subscribe time: the
// one given, else FrameLoop::Current() (std::logic_error when there is none);
// it must outlive the subscription's use. A stream subscribed during a phase
// first runs in the next frame. Disposing the subscription stops it at once.

#include <cstdint>

#include "platform/loop/frame_loop.h"
#include "platform/reactive/observable.h"

namespace platform {

// The loop's frame count, once in every Update phase.
Observable<std::int64_t> EveryUpdate(FrameLoop* loop = nullptr);
// The loop's frame count, once in every fixed physics step.
Observable<std::int64_t> EveryFixedUpdate(FrameLoop* loop = nullptr);
// 0, 1, 2, ... one every `seconds` after the subscription, checked in the
// Update phase on scaled (or real) time; a long frame catches up with one
// value per period passed. A period <= 0 emits once a frame.
Observable<std::int64_t> Interval(double seconds, bool scaled = true, FrameLoop* loop = nullptr);
// 0 once, `dueSeconds` after the subscription, then completion. A due time
// <= 0 emits during Subscribe.
Observable<std::int64_t> Timer(double dueSeconds, bool scaled = true, FrameLoop* loop = nullptr);
// 0 at `dueSeconds` (during Subscribe when <= 0), then 1, 2, ... every
// `periodSeconds`; never completes.
Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds, bool scaled = true,
                               FrameLoop* loop = nullptr);

}  // namespace platform
