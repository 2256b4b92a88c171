#pragma once
// File dialogs over byte paths: the dialog starts in a directory given by its bytes and
// gives back the bytes of the chosen file, also where a directory's name is not UTF-8.
#include <optional>
#include <string>

class QFileDialog;

namespace tracely {

// Runs `dialog` in `startDir`: the chosen file's path, an empty one when the dialog was
// accepted without a file, nothing when it was cancelled.
std::optional<std::string> RunFileDialog(QFileDialog& dialog, const std::string& startDir);

}  // namespace tracely
