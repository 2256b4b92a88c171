#pragma once
// A main window in a temporary base directory, with recorded message boxes and dialogs
// that give queued answers, and helpers that leave a project behind as an earlier run
// would.
#include <QtTest>

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "axes/dt_mdl.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"
#include "workspace/click_rules.h"
#include "workspace/ui/main_dialogs.h"
#include "workspace/ui/main_frm.h"

namespace tracely {

struct FakeDialogs : IMainDialogs {
    std::deque<std::string> projectNames, openNames, pictureNames;
    std::deque<std::optional<std::string>> exportNames;
    bool continueAnswer = false;
    int saveAsked = 0;
    std::vector<std::vector<std::string>> diagnosticsShown;

    static std::string Next(std::deque<std::string>& q)
    {
        if (q.empty()) return {};
        std::string s = q.front();
        q.pop_front();
        return s;
    }
    std::string AskProjectFileName(const std::string&) override
    {
        ++saveAsked;
        return Next(projectNames);
    }
    std::string AskOpenProjectFile(const std::string&) override { return Next(openNames); }
    std::string AskPictureFile(const std::string&) override { return Next(pictureNames); }
    std::optional<std::string> AskExportFile(const std::string&) override
    {
        if (exportNames.empty()) return std::nullopt;
        std::optional<std::string> s = exportNames.front();
        exportNames.pop_front();
        return s;
    }
    bool ContinueWithDiagnostics(const std::vector<std::string>& messages) override
    {
        diagnosticsShown.push_back(messages);
        return continueAnswer;
    }
};

struct FakeMagnifier : IMagnifier {
    int opened = 0;
    bool Magnify(int, int, int& dx, int& dy) override
    {
        ++opened;
        dx = dy = 0;
        return false;
    }
};

struct NoValues : IValueDialog {
    std::string AskValue(const std::string&, const std::string&) override { return {}; }
};

// Everything a test window needs, made and destroyed in the right order: the fakes that
// answer its boxes and dialogs, its dictionary, and the window. `adjust` may set further
// hooks before the window is made.
template <class Dialogs = FakeDialogs, class Magnifier = FakeMagnifier, class Values = NoValues>
class THookedWindow {
public:
    explicit THookedWindow(const std::function<void(TMainFrmHooks&)>& adjust = {})
    {
        TMainFrmHooks hooks;
        hooks.Messages = &messages;
        hooks.Dialogs = &dialogs;
        hooks.Magnifier = &magnifier;
        hooks.Values = &values;
        if (adjust) adjust(hooks);
        window = std::make_unique<TMainFrm>(dictionary, hooks);
        dictionary.Open(window->Session().Paths.BaseDir, messages);
    }
    ~THookedWindow() { window.reset(); }
    THookedWindow(const THookedWindow&) = delete;
    THookedWindow& operator=(const THookedWindow&) = delete;
    TMainFrm* operator->() { return window.get(); }
    TMainFrm& operator*() { return *window; }
    template <class T>
    T* Find(const char* name)
    {
        return window->findChild<T*>(name);
    }

    RecordingMessages messages;
    Dialogs dialogs;
    Magnifier magnifier;
    Values values;
    TDtMdl dictionary;
    std::unique_ptr<TMainFrm> window;
};

using TestWindow = THookedWindow<>;

inline QImage TestPicture(int w = 300, int h = 200)
{
    QImage p(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 128));
    return p;
}

// Leaves project `entry` in the PRJ directory of `home` with a picture, and the
// settings naming it, as an earlier run would; returns the project's path.
inline std::string LeaveProject(const std::string& home, const std::string& entry, bool withAxisPoint = false,
                                const std::string& yHeading = "")
{
    RecordingMessages messages;
    TDigitizerSession earlier(messages);
    LoadSettings(earlier, home);
    earlier.ResetWork("", 1);
    earlier.Work().EntryNo = entry;
    earlier.Work().YVar.Heading = yHeading;
    earlier.Work().XAxisCount = 1;
    if (withAxisPoint) earlier.Work().XAxes[1].BasicStart = {"0010", "0020"};
    earlier.Pictures.Displayed = TestPicture();
    earlier.Pictures.Unmarked = TestPicture();
    if (!SaveProject(earlier) || !SaveSettings(earlier)) return {};
    return earlier.ProjectFileName;
}

}  // namespace tracely
