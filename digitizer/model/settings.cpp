#include "model/settings.h"

#include "model/session.h"

namespace tracely {

void LoadSettings(TDigitizerSession&, const std::string&) {}
void LoadSettings(TDigitizerSession& s) { LoadSettings(s, BaseDirectory()); }
bool SaveSettings(TDigitizerSession&) { return false; }

}  // namespace tracely
