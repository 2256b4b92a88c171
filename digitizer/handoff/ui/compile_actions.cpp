/*
 * Takes the written SRC and AXS files through the compiler to the results dialog. The viewer path
 * joins the same run once its dialog is accepted, which happens only after both memos were saved.
 * A run without a result ends in an error box, with the reason appended when there is one.
 */
#include "handoff/ui/compile_actions.h"

#include "handoff/compiler_run.h"
#include "handoff/processing_results.h"
#include "handoff/ui/busy_waiter.h"
#include "handoff/ui/comp_dlg.h"
#include "handoff/ui/prc_rslt_dlg.h"
#include "handoff/ui/section_editor.h"

namespace tracely {

void StartCompilerRun(TDigitizerSession& session, QWidget* parent)
{
    // The viewer is a local that the dialog uses by reference; this works because the call returns
    // only after the dialog has closed.
    TSectionViewer viewer;
    StartCompilerRun(session, parent, viewer);
}

void StartCompilerRun(TDigitizerSession& session, QWidget* parent, ISectionEditor& sections)
{
    IMessages& messages = session.Messages();
    const TSrcAxsPaths paths = SrcAxsPathsOf(session);
    TBusyWaiter waiter(parent);
    const TRunOutcome run = RunCompiler(session, paths, CompilerBesideProgram(), waiter);
    switch (run.Status) {
    case TRunStatus::NotLaunched:
        messages.ShowError(std::string(kNotLaunchedText) + (run.Failure.empty() ? "" : ": " + run.Failure));
        return;
    case TRunStatus::NoResult:
        messages.ShowError(std::string(kErrorsInWorkText) + (run.Failure.empty() ? "" : ": " + run.Failure));
        return;
    case TRunStatus::Finished: break;
    }
    TProcessingResults results;
    // Without filled results no dialog opens.
    if (!FillProcessingResults(results, run, session, paths, Today())) return;
    TPrcRsltDlg dlg(results, messages, sections, parent);
    dlg.exec();
}

void ShowServiceFileViewer(TDigitizerSession& session, QWidget* parent)
{
    TCompDlg dlg(SrcAxsPathsOf(session), session.Messages(), parent);
    if (dlg.exec() == QDialog::Accepted) StartCompilerRun(session, parent);
}

}  // namespace tracely
