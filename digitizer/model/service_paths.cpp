#include "model/service_paths.h"

namespace tracely {

std::string BaseDirectory() { return {}; }
std::string WithTrailingSlash(const std::string& p) { return p; }
std::string MakeServiceDir(const std::string& b, const std::string&, IMessages&) { return b; }
bool DirectoryExists(const std::string&) { return false; }

}  // namespace tracely
