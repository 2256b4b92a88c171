#include "workspace/ui/qt_messages.h"

#include <QMessageBox>

namespace tracely {

namespace {
// Texts of the work are 8-bit bytes; the widgets show them as Latin-1.
QString text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

void QtMessages::ShowError(const std::string& t)
{
    QMessageBox::warning(parent_, "ERROR", text(t), QMessageBox::Ok);
}

void QtMessages::ShowInfo(const std::string& t)
{
    QMessageBox::information(parent_, "INFORMATION", text(t), QMessageBox::Ok);
}

bool QtMessages::AskConfirm(const std::string& t)
{
    return QMessageBox::question(parent_, "CONFIRMATION", text(t), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tracely
