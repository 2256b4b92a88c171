#pragma once
// A project file read in the background for the window: the read runs on a thread of its
// own (TProjectReadJob) and its progress and its end come to the window's thread as
// signals, where the project read is made the session's.
#include <QObject>
#include <memory>
#include <string>

#include "model/project_file.h"

namespace tracely {

class TProjectReadJob;

class TProjectLoader : public QObject {
    Q_OBJECT
public:
    // Starts reading `path`. `observer`, when given, is also told of the progress, on the
    // reading thread (false stops the read).
    TProjectLoader(const std::string& path, const TLoadProgress& observer, QObject* parent = nullptr);
    // Stops the read and waits for it; signals still on their way are dropped.
    ~TProjectLoader() override;

    const std::string& Path() const;
    // Stops the read at its next step and waits for it (see TProjectReadJob::Stop).
    void Stop();
    // Once Ended has come: the reason the read failed (empty when the whole file was
    // read) and the project read.
    const std::string& Error();
    std::unique_ptr<TLoadedProject> TakeProject();

signals:
    void Progressed(qint64 done, qint64 total);
    void Ended();

private:
    std::unique_ptr<TProjectReadJob> job_;
};

}  // namespace tracely
