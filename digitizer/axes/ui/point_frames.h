#pragma once
// The small frames of the axis definition: a basic point (TCrdFrm: "X:", "Y:") and a
// scale point (TSclPntFrm: "Value:", "X:", "Y:"), each a captioned column of read-only
// edits, and the scale frame (TSclFrm: "Scale:" with "Linear" / "Logarithmic").
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "model/records.h"

namespace tracely {

QString Latin1(const std::string& s);
std::string ToLatin1(const QString& s);

class TCrdFrm : public QFrame {
    Q_OBJECT
public:
    TCrdFrm(const QString& caption, QWidget* parent = nullptr);
    void Show(const TPnt& p);

    QLabel* CaptionLbl;
    QLineEdit* XStrt;
    QLineEdit* YStrt;
};

class TSclPntFrm : public QFrame {
    Q_OBJECT
public:
    TSclPntFrm(const QString& caption, QWidget* parent = nullptr);
    void Show(const TAxPnt& p);

    QLabel* CaptionLbl;
    QLineEdit* ValEdt;
    QLineEdit* XEdt;
    QLineEdit* YEdt;
};

class TSclFrm : public QFrame {
    Q_OBJECT
public:
    explicit TSclFrm(QWidget* parent = nullptr);
    QComboBox* SclBx;
};

// A column of captions ("X:", "Y:" ...) beside the point frames, row for row.
QWidget* RowCaptions(const QStringList& captions, QWidget* parent);

}  // namespace tracely
