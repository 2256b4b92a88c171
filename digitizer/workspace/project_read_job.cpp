/*
 * Runs one file read on its own thread. The read's callback passes progress out and the stop
 * request in, while the error and the project are handed over after a join, so they need no lock.
 */
#include "workspace/project_read_job.h"

namespace tracely {

TProjectReadJob::TProjectReadJob(std::string path, TLoadProgress progressed, std::function<void()> ended)
    : path_(std::move(path)),
      progressed_(std::move(progressed)),
      ended_(std::move(ended)),
      project_(std::make_unique<TLoadedProject>()),
      thread_([this] { run(); })
{
}

TProjectReadJob::~TProjectReadJob() { Stop(); }

void TProjectReadJob::run()
{
    error_ = ReadProjectFile(path_, *project_, [this](std::int64_t done, std::int64_t total) {
        if (progressed_ && !progressed_(done, total)) return false;
        return !stop_.load(std::memory_order_relaxed);
    });
    if (!error_.empty()) project_.reset();  // a half-read work is never handed out
    // Still on the reading thread, so the callback must not call Stop, Error or TakeProject, which
    // would join this thread from within.
    if (ended_) ended_();
}

void TProjectReadJob::join()
{
    if (thread_.joinable()) thread_.join();
}

void TProjectReadJob::Stop()
{
    stop_.store(true, std::memory_order_relaxed);
    join();
}

const std::string& TProjectReadJob::Error()
{
    join();
    return error_;
}

std::unique_ptr<TLoadedProject> TProjectReadJob::TakeProject()
{
    join();
    return std::move(project_);
}

}  // namespace tracely
