/*
 * Asks for one number in a modal dialog and hands the answer back as text. AskValue builds the
 * form, sizes it, moves it onto the screen at the stored position and runs it. Both the OK button
 * and Enter end in accept, which closes the form only for a text ParseNumber takes. The event
 * filter moves the form, as it has no title bar to drag.
 */
#include "workspace/ui/val_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "axes/number_text.h"
#include "workspace/ui/ln_frm.h"

namespace tracely {

namespace {
QString qtext(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

TValDlg::TValDlg(const std::string& prompt, const std::string& defaultText, IMessages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), messages_(messages)
{
    setObjectName("ValDlg");
    setWindowTitle(qtext(prompt));
    setAccessibleName(qtext(prompt));
    // One-pixel border on the form's colour (0x37FFC8 is blue 0x37, green 0xFF, red 0xC8).
    setStyleSheet("#ValDlg { background-color: #c8ff37; border: 1px solid black; }");
    setAttribute(Qt::WA_StyledBackground);

    VlGrp = new QGroupBox(qtext(prompt), this);
    VlGrp->setObjectName("VlGrp");
    VlGrp->setAccessibleName(qtext(prompt));
    VlEdt = new QLineEdit(qtext(defaultText), VlGrp);
    VlEdt->setObjectName("VlEdt");
    VlEdt->setAccessibleName(qtext(prompt));
    VlEdt->selectAll();
    DefBtn = new QPushButton("OK", VlGrp);
    DefBtn->setObjectName("DefBtn");
    DefBtn->setDefault(true);
    ClrBtn = new QPushButton("Cancel", VlGrp);
    ClrBtn->setObjectName("ClrBtn");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DefBtn);
    buttons->addWidget(ClrBtn);
    auto* inner = new QVBoxLayout(VlGrp);
    inner->addWidget(VlEdt);
    inner->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(VlGrp);

    // accept is the override below, so a click on OK, or Enter through the default button, passes
    // the number check.
    connect(DefBtn, &QPushButton::clicked, this, &TValDlg::accept);
    connect(ClrBtn, &QPushButton::clicked, this, &TValDlg::reject);
    // The group covers most of the form, so its mouse events are watched too; the edit and the
    // buttons are not, and keep their clicks.
    installEventFilter(this);
    VlGrp->installEventFilter(this);
    VlEdt->setFocus();
    setMinimumWidth(200);
}

std::string TValDlg::Text() const { return VlEdt->text().toLatin1().toStdString(); }

void TValDlg::accept()
{
    double value = 0.0;
    const std::string text = Text();
    // On a refusal the dialog stays open with the text as typed, ready to be corrected.
    if (text.empty() || !ParseNumber(text, value)) {
        messages_.ShowError(kIncorrectNumericValueText);
        VlEdt->setFocus();
        return;
    }
    QDialog::accept();
}

bool TValDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if ((watched == this || watched == VlGrp) && mouse) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            dragging_ = true;
            grab_ = m->globalPosition().toPoint();
            grabTopLeft_ = pos();
            return true;
        }
        if (type == QEvent::MouseMove && dragging_) {
            // Global positions are used because the form moves under the pointer. Grabbed at (500,
            // 300) with the form at (450, 280), a pointer at (510, 320) puts it at (460, 300).
            move(grabTopLeft_ + m->globalPosition().toPoint() - grab_);
            return true;
        }
        if (type == QEvent::MouseButtonRelease && dragging_ && m->button() == Qt::LeftButton) {
            dragging_ = false;
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::string QtValueDialog::AskValue(const std::string& prompt, const std::string& defaultText)
{
    TValDlg dialog(prompt, defaultText, messages_, parent_);
    // The final size must be known before KeepOnScreen can fit the form to the screen.
    dialog.adjustSize();
    dialog.move(KeepOnScreen(position_, dialog.size()));
    // An empty string means cancelled; it cannot come from OK, since accept refuses an empty text.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Text();
}

}  // namespace tracely
