#pragma once
// The digitizing session: the one owner of the work and of the state that lives beside
// it (project file name, service paths, settings, diagnostic list, the two pictures).
// It is created once by the program and passed explicitly to panels, writers and the
// headless modes.
#include <QImage>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/service_paths.h"
#include "model/settings.h"
#include "model/work.h"

namespace tracely {

// The picture the marks are drawn on, and its unmarked copy (32-bit, ARGB32).
struct TWorkPictures {
    QImage Displayed;
    QImage Unmarked;
};

class TDigitizerSession {
public:
    explicit TDigitizerSession(IMessages& messages) : messages_(messages) {}

    TGrphWork& Work() { return work_; }
    const TGrphWork& Work() const { return work_; }
    IMessages& Messages() { return messages_; }

    // Starts a new, empty work (TGrphWork::Reset); the work has no project file yet.
    void ResetWork(const std::string& imageFile, std::int32_t source)
    {
        work_.Reset(imageFile, source);
        ProjectFileName.clear();
    }

    // Full path of the current project file; empty while the work has none.
    std::string ProjectFileName;
    // Filled by the validation, shown as "Diagnostic Messages".
    std::vector<std::string> Diagnostics;
    TWorkPictures Pictures;
    // Filled by LoadSettings.
    TSettings Settings;
    TServicePaths Paths;

private:
    IMessages& messages_;
    TGrphWork work_;
};

}  // namespace tracely
