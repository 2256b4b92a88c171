#pragma once
// The file dialogs and the diagnostic dialog the main window asks, behind one small
// interface so that tests give the answers. Every name is a file system path in 8-bit
// bytes; an empty name means the user cancelled.
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "model/project_file.h"
#include "workspace/ui/pdf_page_dlg.h"

namespace tracely {

class IMainDialogs : public ISaveDialog {
public:
    // "Open Project File", starting in the PRJ directory.
    virtual std::string AskOpenProjectFile(const std::string& startDir) = 0;
    // The picture-open dialog of "New from File", starting in the picture directory.
    virtual std::string AskPictureFile(const std::string& startDir) = 0;
    // "Export Image File", starting in the picture directory: nothing when cancelled.
    virtual std::optional<std::string> AskExportFile(const std::string& startDir) = 0;
    // "Diagnostic Messages": true for "Continue".
    virtual bool ContinueWithDiagnostics(const std::vector<std::string>& messages) = 0;

    // The dialogs below answer "cancelled" unless a replacement gives them an answer.
    // The PDF-open dialog of "New from PDF", starting in the picture directory.
    virtual std::string AskPdfFile(const std::string& startDir);
    // The page chooser of a PDF file, the chosen page rendered; nothing when cancelled
    // or refused (the refusal already shown through `messages`).
    virtual std::optional<TPdfPick> AskPdfPage(const std::string& path, IMessages& messages);
    // "Import EXFOR Dictionary": the IAEA's dictionary backup file.
    virtual std::string AskDictionaryFile(const std::string& startDir);
};

class QtMainDialogs : public IMainDialogs {
public:
    explicit QtMainDialogs(QWidget* parent) : parent_(parent) {}
    std::string AskProjectFileName(const std::string& startDir) override;
    std::string AskOpenProjectFile(const std::string& startDir) override;
    std::string AskPictureFile(const std::string& startDir) override;
    std::optional<std::string> AskExportFile(const std::string& startDir) override;
    bool ContinueWithDiagnostics(const std::vector<std::string>& messages) override;
    std::string AskPdfFile(const std::string& startDir) override;
    std::optional<TPdfPick> AskPdfPage(const std::string& path, IMessages& messages) override;
    std::string AskDictionaryFile(const std::string& startDir) override;

private:
    QPointer<QWidget> parent_;
};

// The filter of the picture-open dialog: every format the picture loader reads, and PDF
// files, whose pages are chosen afterwards.
QString PictureOpenFilter();

}  // namespace tracely
