#pragma once
#include "engine/core/Worker.hpp"

#include <deque>
#include <functional>
#include <future>
#include <memory>

namespace engine {

// Work that must not hold up a frame (decoding, encoding, writing pictures): each task's work runs
// on a background thread, and its finish runs on the frame loop in poll(), which the frame loop
// calls once a frame. Finishes run in the order the tasks were given, never inside run().
//
//   tasks.run<Bitmap>([bytes] { return decode(bytes); }, [this](Bitmap b) { show(b); });
//
// runOrNow() does the same with a null BackgroundTasks* by running both at once (tests, tools).
class BackgroundTasks {
public:
    BackgroundTasks() = default;
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    template <class T>
    void run(std::function<T()> work, std::function<void(T)> finish) {
        auto result = std::make_shared<std::future<T>>(worker_.run<T>(std::move(work)));
        tasks_.push_back({[result] { return Worker::isReady(*result); },
                          [result, finish = std::move(finish)] {
                              if (finish) finish(result->get()); // rethrows what the work threw
                          }});
    }

    template <class T>
    static void runOrNow(BackgroundTasks* tasks, std::function<T()> work, std::function<void(T)> finish) {
        if (tasks)
            tasks->run<T>(std::move(work), std::move(finish));
        else if (finish)
            finish(work());
        else
            work();
    }

    // Runs the finishes of the tasks whose work is done, oldest first, up to the first one still
    // working. A finish (or work) that throws is reported, and the next ones still run.
    void poll();
    // Waits for every task given so far and finishes them (tools and tests).
    void finishAll();
    // Drops every task not yet finished: their finishes never run (work under way still ends).
    void cancelAll() { tasks_.clear(); }
    // Tasks given and not yet finished.
    size_t pending() const { return tasks_.size(); }

private:
    struct Task {
        std::function<bool()> ready;
        std::function<void()> finish;
    };
    static void finishTask(Task& task);

    std::deque<Task> tasks_;
    Worker worker_; // last: joined before the tasks go
};

} // namespace engine
