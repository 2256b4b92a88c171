#include "handoff/src_axs_writer.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "handoff/src_axs_text.h"

namespace tracely {

namespace {

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream f(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    return !f.fail();
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(to), ec);
    if (ec) return false;
    return std::filesystem::copy_file(std::filesystem::path(from), std::filesystem::path(to), ec) && !ec;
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
    return what + " \"" + base +
           "\" cannot name the SRC and AXS files: it must not be empty and must hold no \".\", "
           "\"/\", \"\\\", \":\" or control character";
}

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
    if (!work.EntryNo.empty() && !IsSafeEntryFileBase(work.EntryNo)) {
        messages.ShowError(badBaseText("The entry number", work.EntryNo));
        return false;
    }
    const TSrcAxsText text = BuildSrcAxsText(work);
    if (text.Undetermined) {
        messages.ShowError(kCurvesUndeterminedText);
        return false;
    }
    if (!text.Refusal.empty()) {
        messages.ShowError(text.Refusal);
        return false;
    }
    // The save settles UnsymErr from the curves' kinds; the second pair is refused by
    // the same rule before the project is saved.
    if (work.HasUnsymmetricCurve() && !text.Refusal2.empty()) {
        messages.ShowError(text.Refusal2);
        return false;
    }
    // A project file name known before the save (the present one, or the one a first
    // save derives without asking) is checked before anything is written.
    if (work.EntryNo.empty()) {
        const std::string known = session.ProjectFileName.empty()
                                      ? DerivedProjectFileName(work, session.Paths.PrjDir)
                                      : session.ProjectFileName;
        if (!known.empty() && !IsSafeEntryFileBase(fileStem(known))) {
            messages.ShowError(badBaseText("The project file name", fileStem(known)));
            return false;
        }
    }

    if (!SaveProject(session, dialog)) return false;

    // A name asked from the user during the save can be checked only now.
    const std::string base = work.EntryNo.empty() ? fileStem(session.ProjectFileName) : work.EntryNo;
    if (!IsSafeEntryFileBase(base)) {
        messages.ShowError(badBaseText("The project file name", base));
        return false;
    }
    const bool second = work.UnsymErr;

    paths = SrcAxsPathsFor(session.Paths.SrcDir, base);
    bool ok = writeFile(paths.Axs, text.Axs) && writeFile(paths.Src, text.Src);
    if (ok && second) ok = writeFile(paths.Src2, text.Src2) && copyFile(paths.Axs, paths.Axs2);
    if (!ok) {
        messages.ShowError(kCurvesUndeterminedText);
        return false;
    }
    KeepAdjustedTicks(work, text);
    work.HasXErr2 = second && text.HasXErr2;
    work.HasYErr2 = second && text.HasYErr2;
    return true;
}

}  // namespace tracely
