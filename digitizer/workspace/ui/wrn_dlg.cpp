/*
 * Lists messages in a read-only box and gives the user's choice as the dialog's result: Accepted
 * to go on, Rejected to stop. The constructor does all the work; the caller only runs the dialog
 * and tests what it returns.
 */
#include "workspace/ui/wrn_dlg.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tracely {

TWrnDlg::TWrnDlg(const std::vector<std::string>& messages, QWidget* parent) : QDialog(parent)
{
    setObjectName("WrnDlg");
    setWindowTitle("Diagnostic Messages");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox("Warning List", this);
    group->setObjectName("WrnGrp");
    group->setAccessibleName("Warning List");
    WrnMem = new QPlainTextEdit(group);
    WrnMem->setObjectName("WrnMem");
    WrnMem->setAccessibleName("Warning List");
    WrnMem->setReadOnly(true);
    // Without wrapping each message keeps to its own line, and a long one is reached by scrolling
    // sideways.
    WrnMem->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = WrnMem->font();
    font.setPixelSize(16);
    WrnMem->setFont(font);
    WrnMem->clear();
    for (const std::string& line : messages)
        WrnMem->appendPlainText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    // Appending can leave the view at the end; this opens the list at its first message.
    WrnMem->moveCursor(QTextCursor::Start);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(WrnMem);

    CntBtn = new QPushButton("Continue", this);
    CntBtn->setObjectName("CntBtn");
    CntBtn->setDefault(true);
    CntBtn->setAutoDefault(true);
    BrkBtn = new QPushButton("Break", this);
    BrkBtn->setObjectName("BrkBtn");
    // Buttons in a dialog are auto-default unless told otherwise. With this off, Break does not
    // become the default by taking the focus, and Enter stays with Continue.
    BrkBtn->setAutoDefault(false);
    connect(CntBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BrkBtn, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects too

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CntBtn);
    buttons->addWidget(BrkBtn);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    // The size is set before the centring below, which takes half of it from rect().
    resize(520, 360);
    CntBtn->setFocus();

    // Centred on the screen.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace tracely
