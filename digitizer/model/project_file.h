#pragma once
// The project file (".prj"): one work with its two pictures, in the binary layout of the
// digitizer (little-endian int32, float32, byte and length-prefixed 8-bit strings,
// then two 32-bit bitmap records).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/session.h"

namespace tracely {

// Asks for the name of a new project file ("Save As Project File", starting in the PRJ
// directory). An empty result means the user cancelled.
class ISaveDialog {
public:
    virtual ~ISaveDialog() = default;
    virtual std::string AskProjectFileName(const std::string& startDir) = 0;
};

// Saves the session's work and pictures to ProjectFileName. When there is no name yet
// it is derived from the entry number or the picture file name, else asked from
// `dialog` (without a dialog the save fails with a message). The file is written
// beside the target and renamed over it, so a failed save keeps the previous file.
// Recomputes UnsymErr and UnsymCode from the curves' kinds. Returns true when the file
// was written; false after a cancelled dialog (no message) or a failure reported
// through the session's messages, naming the file.
bool SaveProject(TDigitizerSession& session, ISaveDialog* dialog = nullptr);

// A project file read into a work and pictures of its own.
struct TLoadedProject {
    TGrphWork Work;
    TWorkPictures Pictures;
};

// How far a read has come: bytes read of the file's size, reported as each curve and
// every few megabytes of a picture are read. Returning false stops the read.
using TLoadProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Reads the project file `path` completely into `loaded` and touches nothing else, so
// it may run while the window goes on painting (it uses no widget and no global state,
// so also on a thread of its own). Returns the reason for the user when the file cannot
// be read or the progress stopped the read ("the reading was stopped"); empty on success.
std::string ReadProjectFile(const std::string& path, TLoadedProject& loaded, const TLoadProgress& progress = {});

// Makes a completely read project the session's: the work (but for the results of the
// last SRC write, HasXErr2 and HasYErr2), the pictures, and ProjectFileName = path.
void AdoptProject(TDigitizerSession& session, TLoadedProject&& loaded, const std::string& path);

// The "ERROR" text of a project file that could not be read, from ReadProjectFile's reason.
std::string ProjectReadErrorText(const std::string& path, const std::string& reason);

// Reads the project file `path` (ReadProjectFile, then AdoptProject). Only when the
// whole file was read are the work and the pictures replaced and ProjectFileName set to
// `path`; otherwise everything stays as it was and the session's messages get an "ERROR"
// naming the file. Returns success.
bool LoadProject(TDigitizerSession& session, const std::string& path, const TLoadProgress& progress = {});

// The model side of "Open": loads `path`; on success the settings are written so that
// this project is reopened next time. Returns success.
bool OpenProject(TDigitizerSession& session, const std::string& path);

// The start of a work: loads the project named by ProjectFileName when that file
// exists, else resets the work to an empty one without a picture (source -1) and
// without a project file name. A file that exists but cannot be read is reported, the
// work starts empty and the name is kept.
void CreateWork(TDigitizerSession& session);

// The name a first save would use without asking: PRJ directory + entry number +
// ".prj" when the entry number is a safe file name, else PRJ directory + the picture
// file's name with ".prj" for its extension; empty when neither applies.
std::string DerivedProjectFileName(const TGrphWork& work, const std::string& prjDir);

// True when `name` can be used as a file name inside a directory without leaving it:
// not empty, not "." or "..", no "..", no path separator or ":", no control character.
bool IsSafeFileName(const std::string& name);

}  // namespace tracely
