#pragma once
// The stored size of the main window ("Main window width", "Main window height", "Main
// window maximized") follows the window's resizes.
#include <QSize>
#include <optional>

#include "model/settings.h"

namespace tracely {

// Called on every resize with the window's state after it. When the window left the
// maximized state while the settings said maximized, it is to take the stored size
// (returned) and the settings say not maximized; when it became maximized while they
// said not maximized, they say maximized and store the current size.
std::optional<QSize> TrackWindowSize(TSettings& settings, bool maximized, QSize current);

// At close: the stored size becomes the window's current size.
void StoreWindowSize(TSettings& settings, QSize current);

}  // namespace tracely
