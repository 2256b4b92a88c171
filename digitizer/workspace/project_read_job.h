#pragma once
// A project file read on a thread of its own, so that the window goes on painting and
// answering while a large project comes in. The read fills a work and pictures of its
// own (ReadProjectFile touches nothing else); the caller makes them the session's once
// the read has ended, on its own thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "model/project_file.h"

namespace tracely {

class TProjectReadJob {
public:
    // Starts reading `path`. `progressed` is called on the reading thread as the read
    // goes on (bytes read of the file's size; false stops the read, as Stop does);
    // `ended` once on the reading thread when the read has ended, read completely,
    // failed or stopped.
    TProjectReadJob(std::string path, TLoadProgress progressed, std::function<void()> ended);
    // Stops the read and waits for its thread.
    ~TProjectReadJob();
    TProjectReadJob(const TProjectReadJob&) = delete;
    TProjectReadJob& operator=(const TProjectReadJob&) = delete;

    const std::string& Path() const { return path_; }
    // Asks the read to stop at its next step (after the curve or the piece of a picture
    // it is reading) and waits until it has. A read that had already ended keeps its
    // result.
    void Stop();
    // Waits until the read has ended. Then the reason it failed ("the reading was
    // stopped" after Stop; empty when the whole file was read) and the project read.
    const std::string& Error();
    std::unique_ptr<TLoadedProject> TakeProject();

private:
    void run();
    void join();

    std::string path_;
    TLoadProgress progressed_;
    std::function<void()> ended_;
    std::atomic<bool> stop_{false};
    std::unique_ptr<TLoadedProject> project_;
    std::string error_;
    std::thread thread_;  // last: started once everything it uses is in place
};

}  // namespace tracely
