/*
 * Keeps the caption rows, the selection and the curve editor in step with the curves of the work.
 * Row n stands for curve n, so adding and deleting change captions and work together. Each change
 * of selection ends in load, which overwrites the editor's fields without storing them.
 */
#include "curve_list_logic.h"

#include "model/work.h"

namespace tracely {

void TCurveListLogic::Init()
{
    captions_.clear();
    for (int n = 1; n <= work_.CurveCount; ++n) captions_.push_back(work_.Curves[n].Name);
    editor_.Empty();
    editor_.Kind = CurveKind::None;
    editor_.SymChecked = true;
    load(RowCount() > 0 ? 1 : 0);
}

void TCurveListLogic::Refill(int row)
{
    captions_.clear();
    for (int n = 1; n <= work_.CurveCount; ++n) captions_.push_back(work_.Curves[n].Name);
    editor_.Empty();
    editor_.Kind = CurveKind::None;
    editor_.SymChecked = true;
    load(row);
}

const std::string& TCurveListLogic::Caption(int row) const
{
    static const std::string empty;
    return row >= 1 && row <= RowCount() ? captions_[static_cast<std::size_t>(row - 1)] : empty;
}

void TCurveListLogic::load(int row)
{
    selected_ = row >= 1 && row <= RowCount() ? row : 0;
    if (selected_ > 0) {
        editor_.Load(work_, selected_);
    } else {
        editor_.CurveNo = -1;
    }
}

bool TCurveListLogic::AddCurve()
{
    if (Full()) return false;
    captions_.emplace_back(kNewCurveName);
    const int n = RowCount();
    // The count is raised before load, because the editor refuses a number above CurveCount.
    work_.CurveCount = n;
    work_.ClearCurveForReuse(n);
    TCurve& c = work_.Curves[n];
    c.Name = kNewCurveName;
    c.Color = kNewCurveColor;
    load(n);
    // The new curve is in the work at once: no points, no axes, the name "CURVE".
    editor_.Store(work_);
    return true;
}

void TCurveListLogic::SelectCurve(int row) { load(row); }

std::string TCurveListLogic::DeleteQuestion() const { return "Delete " + Caption(selected_) + "?"; }

void TCurveListLogic::DeleteSelected()
{
    if (selected_ < 1) return;
    editor_.Empty();
    // With no curve shown, a Store cannot write the emptied editor into the curve that takes over
    // this number.
    editor_.CurveNo = -1;
    work_.DeleteCurve(selected_);
    // Deleting row 2 of 3 drops index 1, and the old curve 3 becomes row 2 just as it becomes
    // curve 2.
    captions_.erase(captions_.begin() + (selected_ - 1));
    load(RowCount() > 0 ? 1 : 0);
}

void TCurveListLogic::NameEdited(const std::string& text)
{
    // An empty text while typing leaves the old caption standing until NameLeft.
    if (!text.empty()) NameLeft(text);
}

void TCurveListLogic::NameLeft(const std::string& text)
{
    if (selected_ >= 1) captions_[static_cast<std::size_t>(selected_ - 1)] = text;
}

void TCurveListLogic::CaptionFromCurve()
{
    if (selected_ >= 1 && editor_.CurveNo == selected_)
        captions_[static_cast<std::size_t>(selected_ - 1)] = work_.Curves[selected_].Name;
}

}  // namespace tracely
