#include "handoff/src_axs_writer.h"

#include <memory>
#include <vector>

#include "handoff/src_axs_text.h"
#include "model/file_io.h"
#include "model/shown_text.h"

namespace tracely {

namespace {

struct FileToWrite {
    std::string path;
    const std::string* bytes;
};

// Writes every file beside its old one and flushes all of them to disk before the
// first rename, so a failure (a full disk) leaves every old file as it was. Returns
// the reason of a failure, or an empty text.
std::string writeAll(const std::vector<FileToWrite>& files)
{
    std::vector<std::unique_ptr<TDurableFile>> open;
    std::string current;
    try {
        for (const FileToWrite& f : files) {
            current = f.path;
            open.push_back(std::make_unique<TDurableFile>(f.path));
            open.back()->Write(f.bytes->data(), f.bytes->size());
            open.back()->Flush();
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            current = files[i].path;
            open[i]->Commit();
        }
    } catch (const FileFormatError& e) {
        return "\"" + ShownText(current) + "\": " + e.what();
    }
    return std::string();
}

// The file name part of a path with its extension cut off.
std::string fileStem(const std::string& path)
{
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// "_" before the last four characters (the extension with its dot).
std::string secondName(const std::string& path) { return path.substr(0, path.size() - 4) + "_" + path.substr(path.size() - 4); }

std::string badBaseText(const std::string& what, const std::string& base)
{
    return what + " \"" + ShownText(base) +
           "\" cannot name the SRC and AXS files: it must not be empty and must hold no \".\", "
           "\"/\", \"\\\", \":\" or control character";
}

std::string longBaseText(const std::string& what, const std::string& base)
{
    return what + " \"" + ShownText(base) + "\" is longer than " + std::to_string(kMaxSrcAxsBase) +
           " characters: the EXFOR compiler takes file names of at most 80 characters, \"_.SRC\" included";
}

// Why `base` cannot name the files, or an empty text.
std::string baseProblem(const std::string& what, const std::string& base)
{
    if (!IsSafeEntryFileBase(base)) return badBaseText(what, base);
    if (base.size() > static_cast<std::size_t>(kMaxSrcAxsBase)) return longBaseText(what, base);
    return std::string();
}

std::string undetermined(const std::string& reason) { return std::string(kCurvesUndeterminedText) + ": " + reason; }

}  // namespace

TSrcAxsPaths SrcAxsPathsFor(const std::string& srcDir, const std::string& base)
{
    TSrcAxsPaths p;
    p.Src = srcDir + base + ".SRC";
    p.Axs = srcDir + base + ".AXS";
    p.Src2 = secondName(p.Src);
    p.Axs2 = secondName(p.Axs);
    return p;
}

bool IsSafeEntryFileBase(const std::string& entryNo)
{
    return IsSafeFileName(entryNo) && entryNo.find('.') == std::string::npos;
}

bool WriteSrcAxs(TDigitizerSession& session, TSrcAxsPaths& paths, ISaveDialog* dialog)
{
    TGrphWork& work = session.Work();
    IMessages& messages = session.Messages();
    work.HasXErr2 = false;
    work.HasYErr2 = false;
    if (work.CurveCount <= 0) {
        messages.ShowError(kCurvesUndeterminedText);
        return false;
    }
    // The entry number names the project file too, so it is checked before the save.
    if (!work.EntryNo.empty()) {
        if (const std::string problem = baseProblem("The entry number", work.EntryNo); !problem.empty()) {
            messages.ShowError(problem);
            return false;
        }
    }
    const TSrcAxsText text = BuildSrcAxsText(work);
    if (text.Undetermined) {
        messages.ShowError(undetermined(text.UndeterminedReason));
        return false;
    }
    if (!text.Refusal.empty()) {
        messages.ShowError(text.Refusal);
        return false;
    }
    // The save settles UnsymErr from the curves' kinds; the second pair is refused by
    // the same rule before the project is saved.
    if (work.HasUnsymmetricCurve()) {
        if (!text.UndeterminedReason2.empty()) {
            messages.ShowError(undetermined(text.UndeterminedReason2));
            return false;
        }
        if (!text.Refusal2.empty()) {
            messages.ShowError(text.Refusal2);
            return false;
        }
    }
    // A project file name known before the save (the present one, or the one a first
    // save derives without asking) is checked before anything is written.
    if (work.EntryNo.empty()) {
        const std::string known = session.ProjectFileName.empty()
                                      ? DerivedProjectFileName(work, session.Paths.PrjDir)
                                      : session.ProjectFileName;
        if (!known.empty()) {
            if (const std::string problem = baseProblem("The project file name", fileStem(known)); !problem.empty()) {
                messages.ShowError(problem);
                return false;
            }
        }
    }

    if (!SaveProject(session, dialog)) return false;

    // A name asked from the user during the save can be checked only now.
    const std::string base = work.EntryNo.empty() ? fileStem(session.ProjectFileName) : work.EntryNo;
    if (const std::string problem = baseProblem("The project file name", base); !problem.empty()) {
        messages.ShowError(problem);
        return false;
    }
    const bool second = work.UnsymErr;

    paths = SrcAxsPathsFor(session.Paths.SrcDir, base);
    std::vector<FileToWrite> files{{paths.Axs, &text.Axs}, {paths.Src, &text.Src}};
    if (second) {
        files.push_back({paths.Src2, &text.Src2});
        files.push_back({paths.Axs2, &text.Axs});  // a copy of the AXS file
    }
    if (const std::string failure = writeAll(files); !failure.empty()) {
        messages.ShowError(undetermined(failure));
        return false;
    }
    work.HasXErr2 = second && text.HasXErr2;
    work.HasYErr2 = second && text.HasYErr2;
    return true;
}

}  // namespace tracely
