/*
 * Runs handed-in tasks from one first-in, first-out queue on helper threads started lazily. One
 * mutex guards the queue, the stop flag and each task's done mark; ready_ wakes helpers, done_
 * wakes those waiting for a task.
 */
#include "tabulor/helper_threads.h"

#include <algorithm>
#include <system_error>

namespace tabulor {

int HelperThreads::ForMachine(int most) {
    // hardware_concurrency may give 0, and the clamp then turns -1 into 0 helpers.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, most);
}

HelperThreads::HelperThreads(int count) : count_(count >= 0 ? count : ForMachine(kMostHelpers)) {}

HelperThreads::~HelperThreads() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void HelperThreads::Start(Task& task) {
    if (threads_.empty() && count_ > 0) {
        try {
            for (int i = 0; i < count_; ++i) threads_.emplace_back([this] { Loop(); });
        } catch (const std::system_error&) {
        }
        // Keeps the threads that did start; with none, later calls do not try again.
        count_ = static_cast<int>(threads_.size());
    }
    if (threads_.empty()) {
        task.Run();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(&task);
        task.done_ = false;  // once it is queued: a task that could not be is not waited for
    }
    ready_.notify_one();
}

void HelperThreads::Wait(Task& task) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return task.done_; });
}

void HelperThreads::Loop() {
    for (;;) {
        Task* task = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Empty after waking means stopping, so queued tasks are run first.
            if (queue_.empty()) return;
            task = queue_.front();
            queue_.pop_front();
        }
        task->Run();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            task->done_ = true;
        }
        // All, since waiters may want different tasks.
        done_.notify_all();
    }
}

}  // namespace tabulor
