#pragma once
// Small builders shared by the hand-off's dialogs.
#include <QFontDatabase>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <string>

namespace tracely::ui {

inline QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

inline QPushButton* Button(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A memo in a fixed-pitch font without word wrap (both scroll bars as needed). Tab goes
// on to the next control: the texts are fixed columns of blanks (EXFOR, SRC, AXS), where
// a tab character does not belong.
inline QPlainTextEdit* Memo(const char* name, const QString& accessibleName, bool readOnly = false)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(name);
    m->setAccessibleName(accessibleName);
    m->setReadOnly(readOnly);
    m->setTabChangesFocus(true);
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// A titled group holding `content`, under an optional bar.
inline QGroupBox* Group(const QString& caption, QWidget* content, QWidget* bar = nullptr)
{
    auto* box = new QGroupBox(caption);
    box->setAccessibleName(caption);
    auto* layout = new QVBoxLayout(box);
    if (bar) layout->addWidget(bar);
    layout->addWidget(content);
    return box;
}

}  // namespace tracely::ui
