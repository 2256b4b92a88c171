// A few helper threads for the compiler's output conversions, which take most of its
// time: tasks are handed in, run in the order given on whichever helper is free, and
// waited for one by one. Without helpers (a machine of one core, or one that refuses a
// thread) a task runs at once on the thread that hands it in.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tabulor {

class HelperThreads {
public:
    class Task {
    public:
        virtual void Run() = 0;

    protected:
        ~Task() = default;

    private:
        friend class HelperThreads;
        bool done_ = true;  // guarded by the helpers' mutex
    };

    // count: the number of helpers; -1 takes them from the machine's cores. The threads
    // start with the first task handed in, so that a small work never waits for them.
    explicit HelperThreads(int count = -1);
    // Runs the tasks handed in to their end, then ends the threads.
    ~HelperThreads();
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;

    // More helpers than this gain little: the thread that reads the work and hands in the
    // tasks is then the slower side.
    static constexpr int kMostHelpers = 4;
    // At most `most` helpers, one fewer than the machine's cores (none on one core).
    static int ForMachine(int most);

    int Count() const { return count_; }
    void Start(Task& task);
    void Wait(Task& task);

private:
    void Loop();

    int count_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable ready_, done_;
    std::deque<Task*> queue_;
    bool stopping_ = false;
};

}  // namespace tabulor
