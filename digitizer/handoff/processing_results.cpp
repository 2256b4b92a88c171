/*
 * Turns the outcome of a compiler run into the contents of a results dialog and brings the entry
 * file up to date on the way. The verdicts are judged first, and only a correct run goes on to
 * read the entry, stamp its first line, collect the axis errors, merge the second entry when the
 * work asks for it, and save. Failures to read, merge or write are shown through the session's
 * messages.
 */
#include "handoff/processing_results.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "handoff/entry_merge.h"
#include "handoff/exfor_fields.h"

namespace tracely {

namespace {

void addAxisRows(std::vector<TQntRow>& rows, const OneBased<TAxDiscr, TGrphWork::MaxAxes>& axes, int count,
                 const TVarAxDiscr& var)
{
    // Scale 0 means linear; it picks both the form of the error text and the unit behind it.
    const bool linear = var.Scale == 0;
    for (int i = 1; i <= std::min(count, TGrphWork::MaxAxes); ++i)
        rows.push_back({axes[i].Name, axes[i].QntErrorText(linear) + (linear ? " " + var.Units : std::string(" %"))});
}

void removeQuietly(const std::string& path)
{
    // With an error code the call reports a failed removal there instead of throwing, and a file
    // that is not there is no error.
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(path), ec);
}

}  // namespace

std::vector<TQntRow> QuantizationRows(const TGrphWork& work)
{
    std::vector<TQntRow> rows;
    addAxisRows(rows, work.XAxes, work.XAxisCount, work.XVar);
    addAxisRows(rows, work.YAxes, work.YAxisCount, work.YVar);
    return rows;
}

bool FillProcessingResults(TProcessingResults& results, const TRunOutcome& run, TDigitizerSession& session,
                           const TSrcAxsPaths& paths, const TDate& today)
{
    TProcessingResults& r = results;
    // Clears what an earlier run left, so an early return below shows no old entry text or paths.
    r = TProcessingResults{};
    r.Messages = run.Result;
    if (r.Messages.empty()) r.Messages.push_back(kEmptyResultText);
    r.Success = IsCorrectVerdict(run.Result);
    // The entry holds the second error marks only when their run was correct too.
    if (run.SecondRun && !IsCorrectVerdict(run.SecondResult)) {
        r.Messages.push_back("");
        r.Messages.push_back("The run on the second error marks (" + FileNameOf(paths.Src2) +
                             ") did not give a correct entry:");
        if (run.SecondResult.empty()) r.Messages.push_back(kEmptyResultText);
        r.Messages.insert(r.Messages.end(), run.SecondResult.begin(), run.SecondResult.end());
        r.Success = false;
    }
    // A failed run still returns true, because the dialog has messages to show; no file has been
    // touched by then.
    if (!r.Success) return true;

    IMessages& messages = session.Messages();
    const TGrphWork& work = session.Work();
    r.ExfPath = ExfPathFor(paths.Src);
    std::string error;
    if (!ReadTextLines(r.ExfPath, r.EntryText, error)) {
        messages.ShowError(error);
        // Success is already true here, so the caller must go by the return value.
        return false;
    }
    if (!r.EntryText.empty()) r.EntryText[0] = DateStamped(r.EntryText[0], today);
    r.Quantization = QuantizationRows(work);

    if (work.UnsymErr) {
        r.Exf2Path = ExfPathFor(paths.Src2);
        std::vector<std::string> second;
        if (!ReadTextLines(r.Exf2Path, second, error)) {
            messages.ShowError(error);
            return false;
        }
        const TMergeOutcome merged =
            MergeSecondEntry(r.EntryText, second, {work.VarCount, work.HasXErr2, work.HasYErr2});
        // A failed merge is reported but does not stop the work: the entry is still saved and the
        // dialog still shown.
        if (!merged.Merged)
            messages.ShowError("The second error marks were not merged into the entry: " + merged.Problem +
                               ". The entry holds the first error marks only.");
        // By now the second entry has been read into memory. The removal follows a failed merge
        // too.
        removeQuietly(r.Exf2Path);
        removeQuietly(paths.Src2);
        removeQuietly(paths.Axs2);
    }
    // The result is not passed on: after a failed write the dialog is still shown, and EntryText
    // keeps the text for another SaveEntryText.
    SaveEntryText(r.EntryText, r.ExfPath, messages);
    return true;
}

bool SaveEntryText(const std::vector<std::string>& entryText, const std::string& exfPath, IMessages& messages)
{
    // An empty entry counts as saved and leaves the file on disk as it is.
    if (entryText.empty()) return true;
    std::string error;
    if (WriteTextLines(exfPath, entryText, error)) return true;
    messages.ShowError(error);
    return false;
}

}  // namespace tracely
