/*
 * Runs task finishes on the calling thread from the front of the queue, and turns their exceptions
 * into error reports so that the loop goes on.
 */
#include "engine/core/BackgroundTasks.hpp"
#include "engine/core/ErrorReport.hpp"

#include <exception>

namespace engine {

BackgroundTasks::~BackgroundTasks() = default;

void BackgroundTasks::finishTask(Task& task) {
    try {
        task.finish();
    } catch (const std::exception& e) {
        reportError("background task", e.what());
    } catch (...) {
        reportError("background task", "unknown exception");
    }
}

void BackgroundTasks::poll() {
    while (!tasks_.empty() && tasks_.front().ready()) {
        // Taken out of the queue before it runs, since a finish may add tasks or call cancelAll(),
        // which would destroy a task still queued.
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        finishTask(task); // may give more tasks
    }
}

void BackgroundTasks::finishAll() {
    while (!tasks_.empty()) {
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        finishTask(task); // get() waits for the work
    }
}

} // namespace engine
