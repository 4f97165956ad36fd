#pragma once
// Worker threads: started by handle, stopped cooperatively.
//
// A stop never kills a thread: `stopThread` raises the thread's stop request and waits for
// it to end. Long loops call `stopRequested()` between steps and return when it is set.
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>

namespace tavimere::frame {

using ThreadRoutine = std::function<void(std::int32_t parameter)>;

// Starts `routine(parameter)` on a new thread. handle := 0 first; with keep, handle := the
// new thread's handle. Answers 1 when a thread was created, else 0.
int startThread(ThreadRoutine routine, std::int32_t parameter, bool keep, std::int32_t& handle);
int startThread(ThreadRoutine routine, std::int32_t parameter = 0);

// Asks the thread to stop and waits until it has ended. Answers 1 when there was such a
// thread, 0 for the handle 0 or an unknown handle. Called from the thread itself it only
// raises the request.
int stopThread(std::int32_t handle);

// True while the thread's handle names a thread that has not finished.
bool threadRunning(std::int32_t handle);

// Inside a worker: has a stop been asked for? Always false on a thread not started here.
bool stopRequested();

// Stops and waits for every thread still running (at exit).
void stopAllThreads();

// Waits for a value from another thread (for example an answer of the window thread), giving
// up with `fallback` when this worker is asked to stop meanwhile.
template <typename T>
T waitUnlessStopped(std::future<T>& future, T fallback) {
    using namespace std::chrono_literals;
    while (future.wait_for(10ms) != std::future_status::ready) {
        if (stopRequested()) return fallback;
    }
    return future.get();
}

}  // namespace tavimere::frame
