#pragma once
// The compiler run of the window's compile actions, after the SRC and AXS files were
// written: the command file, the compiler's verdict, the Processing Results dialog.
#include <QWidget>

#include "model/session.h"

namespace tracely {

class ISectionEditor;

// "EXFOR File": runs the compiler and shows the Processing Results.
void StartCompilerRun(TDigitizerSession& session, QWidget* parent);
// The same with the editors that "DATA" and "COMMON (SUBENT 2)" open.
void StartCompilerRun(TDigitizerSession& session, QWidget* parent, ISectionEditor& sections);
// "Compile (SRC,AXS)": shows the Service File Viewer; only when it is left with its
// "EXFOR File" button does the compiler run start.
void ShowServiceFileViewer(TDigitizerSession& session, QWidget* parent);

}  // namespace tracely
