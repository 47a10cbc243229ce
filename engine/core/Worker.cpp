/*
 * Runs posted jobs in order on one thread that the first post() creates. The mutex guards the
 * queue, the flags and the thread's creation, while jobs on the thread run outside it, so posting
 * does not wait for a running job.
 */
#include "engine/core/Worker.hpp"

#include "engine/core/ErrorReport.hpp"

#include <SDL_thread.h>

#include <string>

namespace engine {

Worker::~Worker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so loop() cannot miss it between testing its condition and going to
        // sleep.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // loop() uses the mutex and the queue until it returns, so the members must outlive the
    // thread.
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

int Worker::run(void* worker) {
    static_cast<Worker*>(worker)->loop();
    return 0;
}

void Worker::post(std::function<void()> job) {
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // One failure is final: later jobs run in the caller without another attempt or report.
        if (!thread_ && !failed_) {
            thread_ = SDL_CreateThread(&Worker::run, "worker", this);
            if (!thread_) {
                failed_ = true;
                reportError("worker",
                            std::string("cannot start a thread, jobs run at once: ") + SDL_GetError());
            }
        }
        if (thread_) {
            jobs_.push_back(std::move(job));
            queued = true;
        }
    }
    if (!queued) {
        job(); // no thread: at once
        return;
    }
    wake_.notify_one();
}

void Worker::loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job(); // a packaged task keeps what the job throws for its future
    }
}

} // namespace engine
