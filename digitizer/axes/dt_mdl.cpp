#include "axes/dt_mdl.h"

// Placeholder bodies: the database arrives with the dictionaries.
namespace tracely {

TDtMdl::~TDtMdl() = default;
void TDtMdl::Open(const std::string&, IMessages&) {}
void TDtMdl::Close() {}
std::vector<std::string> TDtMdl::HeadingList() const { return {}; }
bool TDtMdl::FindHeading(const std::string&, THeadingRecord*) const { return false; }
std::vector<std::string> TDtMdl::UnitList(const std::string&) const { return {}; }
bool TDtMdl::UnitExists(const std::string&) const { return false; }

}  // namespace tracely
