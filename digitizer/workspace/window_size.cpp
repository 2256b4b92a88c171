/*
 * Keeps the stored window state in step with the real one, acting only when the maximized flag
 * changes.
 */
#include "workspace/window_size.h"

namespace tracely {

std::optional<QSize> TrackWindowSize(TSettings& s, bool maximized, QSize current)
{
    if (!maximized && s.MainMaximized) {
        // Cleared so that the next resize does not return the stored size again.
        s.MainMaximized = false;
        return QSize(s.MainWidth, s.MainHeight);
    }
    if (maximized && !s.MainMaximized) {
        s.MainMaximized = true;
        StoreWindowSize(s, current);
    }
    return std::nullopt;
}

void StoreWindowSize(TSettings& s, QSize current)
{
    s.MainWidth = current.width();
    s.MainHeight = current.height();
}

}  // namespace tracely
