#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

struct SDL_Thread;

namespace engine {

// One background thread that runs jobs one after another, in the order they were given. The
// frame loop hands it work that must not hold up a frame (reading and decoding pictures) and takes
// the results from the futures once they are ready. Jobs must not touch what the frame loop uses
// meanwhile: they get copies of what they need and give back new objects.
//
//   std::future<Bitmap> decoded = worker.run<Bitmap>([path] { return decode(path); });
//   each frame: if (Worker::isReady(decoded)) use(decoded.get());
//
// The thread (an SDL thread, so SDL's per-thread state is freed when it ends) starts with the
// first job. The destructor lets the running job finish and drops the jobs not yet started (their
// futures then hold a broken promise).
class Worker {
public:
    Worker() = default;
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class T>
    std::future<T> run(std::function<T()> job) {
        auto task = std::make_shared<std::packaged_task<T()>>(std::move(job));
        std::future<T> result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }

    template <class T>
    static bool isReady(const std::future<T>& result) {
        return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    void post(std::function<void()> job);
    void loop();
    static int run(void* worker);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    SDL_Thread* thread_ = nullptr;
    bool failed_ = false; // no thread could be made: jobs run at once
};

} // namespace engine
