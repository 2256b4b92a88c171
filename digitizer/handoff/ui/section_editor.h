#pragma once
// How the Processing Results dialog opens the DATA and COMMON sections of subentry 2.
// The table dialogs implement this interface; until they come, a read-only view of the
// section does.
#include <QWidget>
#include <string>
#include <vector>

#include "handoff/subent_scan.h"

namespace tracely {

class ISectionEditor {
public:
    virtual ~ISectionEditor() = default;
    // "DATA": shows subentry 2's DATA section (the scan found it). True when the user
    // saved the table into `entryText`.
    virtual bool EditData(std::vector<std::string>& entryText, const TSubent& subent2, QWidget* parent) = 0;
    // "COMMON (SUBENT 2)": the same for its COMMON section; `commonBlockHeight` receives
    // the number of lines each of the three COMMON blocks takes.
    virtual bool EditCommon(std::vector<std::string>& entryText, const TSubent& subent2, int& commonBlockHeight,
                            QWidget* parent) = 0;
};

// The read-only view: a table of the section's headings, units and values and a
// "Close" button. It never changes the entry text.
class TSectionViewer : public ISectionEditor {
public:
    bool EditData(std::vector<std::string>& entryText, const TSubent& subent2, QWidget* parent) override;
    bool EditCommon(std::vector<std::string>& entryText, const TSubent& subent2, int& commonBlockHeight,
                    QWidget* parent) override;
};

}  // namespace tracely
