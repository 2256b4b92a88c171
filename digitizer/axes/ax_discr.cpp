/*
 * Keeps the tick table of an axis consistent: slots count from 1, are filled without gaps and are
 * empty above the count after a bulk write. Reading goes through UsedTickCount, which bounds the
 * stored count, and sorting takes the rows out as a vector and puts them back with SetTickRows.
 */
#include "ax_discr.h"

#include <algorithm>

#include "tick_order.h"

namespace tracely {

void TAxDiscr::Clear()
{
    // Starting from a default object resets a field added later as well, without a change here.
    TAxDiscr fresh;
    fresh.Color = Color;
    fresh.IsX = IsX;
    *this = fresh;
}

bool TAxDiscr::Blank() const
{
    return !BasicStart.Complete() && !BasicEnd.Complete() && !ScaleFirst.Complete() &&
           !ScaleLast.Complete() && TickCount == 0;
}

std::string NewAxisName(bool isX, int number)
{
    return (isX ? "X Axis " : "Y Axis ") + std::to_string(number);
}

void TAxDiscr::InitAsNew(int number)
{
    // Clear keeps IsX, which the name below depends on.
    Clear();
    Name = NewAxisName(IsX, number);
    Color = NewAxisColor;
    InUse = false;
}

int TAxDiscr::UsedTickCount() const
{
    return std::clamp<std::int32_t>(TickCount, 0, MaxTicks);
}

std::vector<TAxPnt> TAxDiscr::TickRows() const
{
    std::vector<TAxPnt> rows;
    for (int i = 1; i <= UsedTickCount(); ++i) rows.push_back(Ticks[i]);
    return rows;
}

void TAxDiscr::SetTickRows(const std::vector<TAxPnt>& rows)
{
    const int n = std::min<int>(static_cast<int>(rows.size()), MaxTicks);
    for (int i = 1; i <= MaxTicks; ++i) Ticks[i] = i <= n ? rows[i - 1] : TAxPnt{};
    TickCount = n;
}

bool TAxDiscr::AddTick(const TAxPnt& tick)
{
    const int n = UsedTickCount();
    if (n >= MaxTicks) return false;
    Ticks[n + 1] = tick;
    TickCount = n + 1;
    return true;
}

void TAxDiscr::SortTicks()
{
    std::vector<TAxPnt> rows = TickRows();
    SortTickRows(rows);
    SetTickRows(rows);
}

}  // namespace tracely
