/*
 * Sets the main window's object name, title and initial size.
 */
#include "main_frm.h"

namespace tracely {

TMainFrm::TMainFrm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("MainFrm");
    setWindowTitle("Tracely 3.5");
    resize(1055, 675);
}

}  // namespace tracely
