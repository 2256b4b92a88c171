#include "model/project_file.h"

namespace tracely {

bool SaveProject(TDigitizerSession&, ISaveDialog*) { return false; }
bool LoadProject(TDigitizerSession&, const std::string&) { return false; }
bool OpenProject(TDigitizerSession&, const std::string&) { return false; }
void CreateWork(TDigitizerSession& s) { s.ResetWork("", -1); }
std::string DerivedProjectFileName(const TGrphWork&, const std::string&) { return {}; }
int DerivedCurveKind(const TCurve&) { return 0; }
bool IsSafeFileName(const std::string&) { return false; }

}  // namespace tracely
