#include "main_frm.h"

#include <QCloseEvent>

#include "model/project_file.h"
#include "model/settings.h"
#include "workspace/ui/project_save_dialog.h"

namespace tracely {

TMainFrm::TMainFrm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("MainFrm");
    setWindowTitle("Tracely 3.5");
    messages_.SetParent(this);
    LoadSettings(session_);
    resize(session_.Settings.MainWidth, session_.Settings.MainHeight);
}

void TMainFrm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (workCreated_) return;
    workCreated_ = true;
    CreateWork(session_);
}

void TMainFrm::closeEvent(QCloseEvent* event)
{
    if (workCreated_ && session_.Work().ImageSource >= 0) {
        QtProjectSaveDialog dialog(this);
        SaveProject(session_, &dialog);
    }
    TSettings& st = session_.Settings;
    st.MainMaximized = isMaximized();
    if (!isMaximized()) {
        st.MainWidth = width();
        st.MainHeight = height();
    }
    SaveSettings(session_);
    event->accept();
}

}  // namespace tracely
