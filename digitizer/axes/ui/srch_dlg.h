#pragma once
// "Text to FIND": the search dialog of the heading frame. It lists the visible headings
// of dictionary 24 with their explanations; the typed text narrows the list (by code
// and by words of the explanation, best match first) and the chosen code goes back to
// the heading box.
#include <QDialog>
#include <string>

#include "axes/dt_mdl.h"
#include "axes/heading_table_model.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace tracely {

class IMessages;

class TSrchDlg : public QDialog {
    Q_OBJECT
public:
    TSrchDlg(TDtMdl& dictionary, IMessages& messages, QWidget* parent = nullptr);

    // The code taken by "SELECT" (trimmed); empty until then.
    const std::string& SelectedCode() const { return selected_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FndEdtChange();
    void FltrBtnClick();
    void btnSlctClick();
    void UpdateSelectEnabled();
    const THeadingRecord* CurrentHeading() const;

    IMessages& messages_;
    THeadingTableModel model_;
    QLineEdit* fndEdt_ = nullptr;
    QPushButton* fltrBtn_ = nullptr;
    QPushButton* slctBtn_ = nullptr;
    QPushButton* cnclBtn_ = nullptr;
    QTableView* grid_ = nullptr;
    std::string selected_;
};

}  // namespace tracely
