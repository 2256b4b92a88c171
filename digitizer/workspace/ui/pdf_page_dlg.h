#pragma once
// The page chooser of "New from PDF": a thumbnail of every page and the resolution in
// dpi. ChoosePdfPage is the whole of it for the main window: it opens the file, lets
// the user pick, and renders the page; the window then starts the new work from the
// picture and shows the label.
#include <QDialog>
#include <QImage>
#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QSpinBox;
class QTimer;

namespace tracely {

class IMessages;
class TPdfDocument;

struct TPdfPick {
    QImage Image;       // 32-bit ARGB, within 9999 pixels each way
    std::string Label;  // the source label: file and page
    std::string Path;
    int Page = 1;       // 1-based
    double Dpi = 0;     // the resolution used (lowered from the one asked when needed)
};

// Opens `path`, shows the chooser and renders the chosen page. Nothing when the user
// cancels, or when the file or the page is refused (the "ERROR" box then names it).
std::optional<TPdfPick> ChoosePdfPage(const std::string& path, QWidget* parent, IMessages& messages);

class TPdfPageDlg : public QDialog {
    Q_OBJECT
public:
    TPdfPageDlg(const TPdfDocument& doc, QWidget* parent = nullptr);

    int Page() const;  // 1-based
    int Dpi() const;

private:
    void renderNextThumbnail();
    void showSize();

    const TPdfDocument& doc_;
    QListWidget* pageLst_;
    QSpinBox* dpiEdt_;
    QLabel* sizeLbl_;
    QTimer* thumbs_;
    int nextThumb_ = 1;
};

}  // namespace tracely
