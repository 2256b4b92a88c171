/*
 * Turns the callbacks of a background read job into queued signals and passes the other calls
 * straight to that job.
 */
#include "workspace/ui/project_loader.h"

#include "workspace/project_read_job.h"

namespace tracely {

TProjectLoader::TProjectLoader(const std::string& path, const TLoadProgress& observer, QObject* parent)
    : QObject(parent)
{
    // Both reports are posted to this object's thread; they are delivered only while it
    // lives.
    job_ = std::make_unique<TProjectReadJob>(
        path,
        [this, observer](std::int64_t done, std::int64_t total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit Progressed(done, total); }, Qt::QueuedConnection);
            // The observer runs directly on the thread that reports; without one the read goes on.
            return !observer || observer(done, total);
        },
        [this] { QMetaObject::invokeMethod(this, [this] { emit Ended(); }, Qt::QueuedConnection); });
}

// The job goes first, while the object its callbacks point to is still whole.
TProjectLoader::~TProjectLoader() { job_.reset(); }

const std::string& TProjectLoader::Path() const { return job_->Path(); }

void TProjectLoader::Stop() { job_->Stop(); }

const std::string& TProjectLoader::Error() { return job_->Error(); }

std::unique_ptr<TLoadedProject> TProjectLoader::TakeProject() { return job_->TakeProject(); }

}  // namespace tracely
