#include "workspace/ui/skew_dlg.h"

// Placeholder: the dialog arrives with the picture sources.
namespace tracely {

TSkewDlg::TSkewDlg(const QImage& picture, double, QWidget* parent)
    : QDialog(parent), source_(picture), result_(picture)
{
    setObjectName("SkewDlg");
    setWindowTitle("Skew Alignment");
}

}  // namespace tracely
