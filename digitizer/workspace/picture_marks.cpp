#include "workspace/picture_marks.h"

// Placeholder bodies: the pixel work arrives with the picture view.
namespace tracely {

void TPictureMarks::DrawCross(TColor, int, int) {}
void TPictureMarks::DrawVMark(TColor, int, int) {}
void TPictureMarks::DrawHMark(TColor, int, int) {}
void TPictureMarks::DrawLine(int, int, int, int) {}
void TPictureMarks::EraseCross(int, int) {}
void TPictureMarks::EraseVMark(int, int) {}
void TPictureMarks::EraseHMark(int, int) {}
void TPictureMarks::EraseSpanX(int, int, int, int) {}
void TPictureMarks::EraseSpanY(int, int, int, int) {}
void TPictureMarks::Apply(const std::vector<TMarkRequest>&) {}

}  // namespace tracely
