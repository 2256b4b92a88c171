/*
 * Keeps a row of buttons and a stack of pages in step: one page index serves as stack index,
 * button group id and position in the per-page vectors. A click, a program call and the hiding of
 * the current page's button all go through SetCurrentIndex, which updates button, stack and page
 * heights before it emits the signals. The row uses a wrapping layout whose one placing routine
 * also measures the height needed.
 */
#include "workspace/ui/button_pages.h"

#include <QButtonGroup>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tracely {

namespace {

// Lays its widgets out left to right, starting a new row where the width runs out.
class TWrapLayout : public QLayout {
public:
    explicit TWrapLayout(QWidget* parent) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(2);
    }
    // A QLayout subclass has to delete its own items; the widgets in them belong to their parent.
    ~TWrapLayout() override
    {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override
    {
        return i >= 0 && i < count() ? items_[static_cast<std::size_t>(i)] : nullptr;
    }
    // Ownership passes to the caller. The null past the end is what stops the destructor's loop.
    QLayoutItem* takeAt(int i) override
    {
        if (i < 0 || i >= count()) return nullptr;
        QLayoutItem* item = items_[static_cast<std::size_t>(i)];
        items_.erase(items_.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the placing code, so the height reported agrees with what setGeometry does.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& r) override
    {
        QLayout::setGeometry(r);
        arrange(r, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    // As wide as the widest item, so the row can shrink until the buttons stand one below the
    // other.
    QSize minimumSize() const override
    {
        QSize s;
        for (QLayoutItem* item : items_)
            if (!item->isEmpty()) s = s.expandedTo(item->minimumSize());
        return s;
    }

private:
    // Returns the height used and moves the items only when `place` is set. With width 100,
    // spacing 2 and three items 40 wide, the second starts at 42, and the third would run from 84
    // to 124, so it opens a new row.
    int arrange(const QRect& r, bool place) const
    {
        int x = r.x(), y = r.y(), rowHeight = 0;
        for (QLayoutItem* item : items_) {
            // A hidden button's item counts as empty and takes neither room nor spacing.
            if (item->isEmpty()) continue;
            const QSize hint = item->sizeHint();
            // QRect::right() is x + width - 1, hence the + 1. The first item of a row is not
            // wrapped, so one wider than the row is placed without an empty row above it.
            if (x > r.x() && x + hint.width() > r.right() + 1) {
                x = r.x();
                y += rowHeight + spacing();
                rowHeight = 0;
            }
            if (place) item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + spacing();
            rowHeight = std::max(rowHeight, hint.height());
        }
        return y + rowHeight - r.y();
    }

    std::vector<QLayoutItem*> items_;
};

}  // namespace

class TButtonRow : public QWidget {
public:
    explicit TButtonRow(QWidget* parent) : QWidget(parent)
    {
        layout_ = new TWrapLayout(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void Add(QWidget* w) { layout_->addWidget(w); }

private:
    TWrapLayout* layout_;
};

TButtonPages::TButtonPages(QWidget* parent) : QFrame(parent)
{
    row_ = new TButtonRow(this);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    stack_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(row_);
    layout->addWidget(stack_, 1);
    // idClicked follows a click, not setChecked, so SetCurrentIndex can check a button without
    // being called again.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { SetCurrentIndex(id); });
}

int TButtonPages::AddPage(QWidget* page, const QString& caption)
{
    const int index = stack_->addWidget(page);
    // Saved before fitHeightToCurrent can overwrite it with Ignored.
    pagePolicies_.push_back(page->sizePolicy().verticalPolicy());
    QToolButton* button = nullptr;
    if (!caption.isEmpty()) {
        button = new QToolButton(row_);
        button->setObjectName(page->objectName() + "Btn");
        button->setText(caption);
        button->setAccessibleName(caption);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::StrongFocus);
        group_->addButton(button, index);
        row_->Add(button);
    }
    // Null is stored too, so that positions in the vectors stay equal to page indexes.
    buttons_.push_back(button);
    buttonVisible_.push_back(button != nullptr);
    // The first page becomes current here without a PageShown signal.
    if (current_ < 0) {
        current_ = index;
        stack_->setCurrentIndex(index);
        if (button) button->setChecked(true);
    }
    fitHeightToCurrent();
    orderTabs();
    return index;
}

// Tab goes from the page buttons into the page shown, and only then on: a button is made
// after the page it shows, so by creation the buttons would sit between the pages.
void TButtonPages::orderTabs()
{
    // The whole chain is built anew for each page added, since a new button has to come before the
    // pages already there.
    std::vector<QWidget*> order;
    for (QToolButton* b : buttons_)
        if (b) order.push_back(b);
    for (int i = 0; i < stack_->count(); ++i) {
        QWidget* page = stack_->widget(i);
        // The page's controls in the order they have among themselves (a page with pages of
        // its own has put its own buttons first already).
        order.push_back(page);
        // The focus chain is a ring, so the walk ends on returning to the page; widgets outside
        // the page are skipped.
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
            if (page->isAncestorOf(w)) order.push_back(w);
    }
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The stack is as high as the page showing: a hidden page's height does not count, so
// a short page keeps its buttons in view in a scrolled pane beside a tall one.
void TButtonPages::fitHeightToCurrent()
{
    for (int i = 0; i < stack_->count(); ++i) {
        QWidget* page = stack_->widget(i);
        QSizePolicy policy = page->sizePolicy();
        // The page's own policy comes from the saved list, because the widget itself may read
        // Ignored by now.
        policy.setVerticalPolicy(i == current_ ? pagePolicies_[static_cast<std::size_t>(i)] : QSizePolicy::Ignored);
        page->setSizePolicy(policy);
    }
}

QWidget* TButtonPages::CurrentPage() const { return stack_->currentWidget(); }
QWidget* TButtonPages::Page(int index) const { return stack_->widget(index); }

// Null both for an index out of range and for a page without a button, so callers need one test.
QToolButton* TButtonPages::Button(int index) const
{
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void TButtonPages::SetButtonRowName(const QString& name) { row_->setAccessibleName(name); }

void TButtonPages::SetCurrentIndex(int index)
{
    if (index < 0 || index >= stack_->count()) return;
    // In the exclusive group this also unchecks the button of the page being left.
    if (QToolButton* b = Button(index)) b->setChecked(true);
    if (index == current_) return;
    // No button stays checked for a page without one.
    if (!Button(index) && current_ >= 0 && Button(current_)) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment.
        group_->setExclusive(false);
        Button(current_)->setChecked(false);
        group_->setExclusive(true);
    }
    const int old = current_;
    // Index, stack and heights are all set before the first signal, so a PageHidden handler finds
    // the new page current and may switch again.
    current_ = index;
    stack_->setCurrentIndex(index);
    fitHeightToCurrent();
    if (old >= 0) emit PageHidden(old);
    // A handler of the page left may have moved on already.
    if (current_ == index) emit PageShown(index);
}

bool TButtonPages::IsButtonVisible(int index) const
{
    return index >= 0 && index < static_cast<int>(buttonVisible_.size()) &&
           buttonVisible_[static_cast<std::size_t>(index)];
}

void TButtonPages::SetButtonVisible(int index, bool visible)
{
    QToolButton* b = Button(index);
    if (!b) return;
    // Kept apart from the widget's own isVisible(), which is also false while a parent is hidden.
    buttonVisible_[static_cast<std::size_t>(index)] = visible;
    b->setVisible(visible);
    if (visible || index != current_) return;
    const int n = static_cast<int>(buttons_.size());
    // Searches forward and wraps round: with four pages and index 2 hidden it tries 3, 0 and 1.
    // When no button is visible, the page stays.
    for (int step = 1; step < n; ++step) {
        const int next = (index + step) % n;
        if (IsButtonVisible(next)) {
            SetCurrentIndex(next);
            return;
        }
    }
}

}  // namespace tracely
