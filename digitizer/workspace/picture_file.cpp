#include "workspace/picture_file.h"

// Placeholder bodies: decoding and export arrive with the picture sources.
namespace tracely {

TPictureLoad LoadPictureFile(const std::string&) { return {QImage(), "not yet"}; }
bool ExportPicture(const QImage&, const std::string&) { return false; }

}  // namespace tracely
