#pragma once
// A page control whose tabs are push buttons: a row of checkable buttons (wrapping into
// more rows when the control is narrow) over a stack of pages. A page's button can be
// hidden while the page stays selectable by the program (the start page has none).
// Every switch of the page shown announces the page left, then the page shown, so the
// window stores a panel when its page is left.
#include <QFrame>
#include <QSizePolicy>
#include <QString>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace tracely {

class TButtonRow;

class TButtonPages : public QFrame {
    Q_OBJECT
public:
    explicit TButtonPages(QWidget* parent = nullptr);

    // Adds `page` with a button captioned `caption` (no button when empty); returns its
    // index. The button's object name is the page's name + "Btn".
    int AddPage(QWidget* page, const QString& caption);

    int CurrentIndex() const { return current_; }
    QWidget* CurrentPage() const;
    QWidget* Page(int index) const;
    // Shows the page `index` (also one whose button is hidden). Nothing happens when it
    // is showing already.
    void SetCurrentIndex(int index);

    // The page's button visible or hidden. Hiding the button of the page showing moves
    // to the next page whose button is visible, as a page control does with a hidden tab.
    void SetButtonVisible(int index, bool visible);
    bool IsButtonVisible(int index) const;
    QToolButton* Button(int index) const;
    // The name screen readers give the row of buttons.
    void SetButtonRowName(const QString& name);

signals:
    void PageHidden(int index);
    void PageShown(int index);

private:
    void fitHeightToCurrent();
    void orderTabs();

    TButtonRow* row_;
    QButtonGroup* group_;
    QStackedWidget* stack_;
    std::vector<QToolButton*> buttons_;  // nullptr for a page without a button
    std::vector<bool> buttonVisible_;
    std::vector<QSizePolicy::Policy> pagePolicies_;  // each page's own vertical policy
    int current_ = -1;
};

}  // namespace tracely
