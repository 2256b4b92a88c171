#include "workspace/ui/cpt_frm.h"

// Placeholder: the capture arrives with the picture sources.
namespace tracely {

TCptFrm::TCptFrm(IMessages& messages, QWidget* parent) : QWidget(parent), messages_(messages)
{
    setObjectName("CptFrm");
    setWindowTitle("SELECT AREA AND PRESS F6 TO CAPTURE AND ESC TO EXIT");
}

}  // namespace tracely
