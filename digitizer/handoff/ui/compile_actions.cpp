#include "handoff/ui/compile_actions.h"

// Placeholder bodies: the run arrives with the compiler hand-off.
namespace tracely {

void StartCompilerRun(TDigitizerSession&, QWidget*) {}
void ShowServiceFileViewer(TDigitizerSession&, QWidget*) {}

}  // namespace tracely
