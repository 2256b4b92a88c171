/*
 * Lets the user choose a page of a PDF and a resolution, then renders that page to a picture.
 * ChoosePdfPage opens and owns the document, while the modal dialog borrows it for page sizes and
 * thumbnails. The full render waits until the dialog is accepted, when Page and Dpi are read from
 * its controls. Page numbers are 1-based throughout, list rows 0-based.
 */
#include "workspace/ui/pdf_page_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "model/messages.h"
#include "model/path_bytes.h"
#include "workspace/pdf_pages.h"
#include "workspace/picture_file.h"

namespace tracely {

namespace {

constexpr int kThumbSide = 160;

}  // namespace

TPdfPageDlg::TPdfPageDlg(const TPdfDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc)
{
    setObjectName("PdfPageDlg");
    setWindowTitle("Choose PDF Page");

    pageLst_ = new QListWidget(this);
    pageLst_->setObjectName("PageLst");
    pageLst_->setAccessibleName("Pages");
    pageLst_->setViewMode(QListView::IconMode);
    pageLst_->setIconSize(QSize(kThumbSide, kThumbSide));
    pageLst_->setGridSize(QSize(kThumbSide + 24, kThumbSide + 36));
    pageLst_->setResizeMode(QListView::Adjust);
    pageLst_->setMovement(QListView::Static);
    pageLst_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for two rows of four pages.
    pageLst_->setMinimumSize(4 * (kThumbSide + 24) + 24, 2 * (kThumbSide + 36) + 12);
    // A 120 x 160 white sheet stands in for a page until its thumbnail is drawn, or for good if
    // that fails.
    QPixmap blank(kThumbSide * 3 / 4, kThumbSide);
    blank.fill(Qt::white);
    for (int n = 1; n <= doc.PageCount(); ++n) {
        auto* item = new QListWidgetItem(QIcon(blank), "Page " + QString::number(n), pageLst_);
        item->setData(Qt::UserRole, n);
    }
    // The row is set before currentRowChanged is connected: showSize reads the spin box and writes
    // the label, and neither exists yet. The call further down fills the label the first time.
    pageLst_->setCurrentRow(0);

    auto* dpiLbl = new QLabel("&Resolution (dpi):", this);
    dpiEdt_ = new QSpinBox(this);
    dpiEdt_->setObjectName("DpiEdt");
    // The range must precede the value, as a new spin box would cut anything above 99.
    dpiEdt_->setRange(36, 1200);
    dpiEdt_->setValue(static_cast<int>(kDefaultPdfDpi));
    dpiLbl->setBuddy(dpiEdt_);
    sizeLbl_ = new QLabel(this);
    sizeLbl_->setObjectName("SizeLbl");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OkBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pageLst_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(pageLst_, &QListWidget::currentRowChanged, this, &TPdfPageDlg::showSize);
    connect(dpiEdt_, &QSpinBox::valueChanged, this, &TPdfPageDlg::showSize);

    auto* dpiRow = new QHBoxLayout;
    dpiRow->addWidget(dpiLbl);
    dpiRow->addWidget(dpiEdt_);
    dpiRow->addWidget(sizeLbl_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ShownPath(doc.Path()), this));
    layout->addWidget(pageLst_, 1);
    layout->addLayout(dpiRow);
    layout->addWidget(buttons);
    pageLst_->setFocus();
    showSize();

    // Thumbnails are drawn one at a time after the dialog shows, so that a long document
    // opens at once and stays usable meanwhile.
    thumbs_ = new QTimer(this);
    // A zero interval fires when the event loop has no other events waiting, so input and painting
    // come between two thumbnails.
    thumbs_->setInterval(0);
    connect(thumbs_, &QTimer::timeout, this, &TPdfPageDlg::renderNextThumbnail);
    thumbs_->start();
}

int TPdfPageDlg::Page() const
{
    const QListWidgetItem* item = pageLst_->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 1;
}

int TPdfPageDlg::Dpi() const { return dpiEdt_->value(); }

void TPdfPageDlg::renderNextThumbnail()
{
    // With three pages, the first three ticks draw pages 1 to 3 and the fourth stops the timer.
    if (nextThumb_ > doc_.PageCount()) {
        thumbs_->stop();
        return;
    }
    const QImage thumb = doc_.Thumbnail(nextThumb_, kThumbSide);
    // A page that gives no thumbnail keeps its blank sheet; the counter moves on regardless, so it
    // is not tried again at every tick.
    if (!thumb.isNull()) pageLst_->item(nextThumb_ - 1)->setIcon(QIcon(QPixmap::fromImage(thumb)));
    ++nextThumb_;
}

void TPdfPageDlg::showSize()
{
    const QSizeF points = doc_.PageSize(Page());
    const double fit = PdfFittingDpi(points, Dpi());
    const QSize px = PdfPixelSize(points, fit);
    QString text = QString("%1 x %2 pixels").arg(px.width()).arg(px.height());
    // Rounded down to a tenth, so the text does not promise more than is used: 287.68 shows as
    // 287.6.
    if (fit < Dpi()) text += QString(" (at %1 dpi, to stay within %2 pixels)").arg(std::floor(fit * 10) / 10).arg(kMaxPictureSide);
    sizeLbl_->setText(text);
}

std::optional<TPdfPick> ChoosePdfPage(const std::string& path, QWidget* parent, IMessages& messages)
{
    std::string error;
    std::unique_ptr<TPdfDocument> doc = TPdfDocument::Open(path, error);
    if (!doc) {
        messages.ShowError(error);
        return std::nullopt;
    }
    // Declared after the document, so it is destroyed first and its reference stays valid.
    TPdfPageDlg dlg(*doc, parent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    TPdfPick pick;
    pick.Path = path;
    pick.Page = dlg.Page();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Rendering blocks this thread, hence the wait cursor, which is restored before an error box
    // can open. The resolution really used comes back in pick.Dpi.
    pick.Image = doc->Render(pick.Page, dlg.Dpi(), error, &pick.Dpi);
    QApplication::restoreOverrideCursor();
    if (pick.Image.isNull()) {
        messages.ShowError(error);
        return std::nullopt;
    }
    pick.Label = PdfSourceLabel(path, pick.Page);
    return pick;
}

}  // namespace tracely
