#include "workspace/ui/rot_dlg.h"

// Placeholder: the dialog arrives with the picture sources.
namespace tracely {

TRotDlg::TRotDlg(const QImage& picture, QWidget* parent)
    : QDialog(parent), source_(picture), result_(picture)
{
    setObjectName("RotDlg");
    setWindowTitle("Rotation");
}

}  // namespace tracely
