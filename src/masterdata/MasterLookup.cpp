#include "masterdata/MasterLookup.h"

namespace solvane {
namespace {
const IMasterLookup* g_lookup = nullptr;
}

const IMasterLookup* MasterLookup::Get() { return g_lookup; }
void MasterLookup::Set(const IMasterLookup* lookup) { g_lookup = lookup; }

}  // namespace solvane
