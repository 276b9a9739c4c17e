#include "masterdata/MasterText.h"

namespace solvane {
namespace {
const IMasterTextSource* g_source = nullptr;
}

std::string MasterText::Get(std::string_view key) { return Get(key, {}); }

std::string MasterText::Get(std::string_view key, std::string_view defaultVal) {
    std::string text;
    if (g_source && g_source->TryGet(key, text)) return text;
    return std::string(defaultVal);
}

bool MasterText::ContainsKey(std::string_view key) {
    std::string text;
    return g_source && g_source->TryGet(key, text);
}

std::string MasterText::Format(std::string_view key, const std::vector<TextArg>& args) {
    if (!g_source) return {};
    return g_source->Format(key, args);
}

void MasterText::SetSource(const IMasterTextSource* source) { g_source = source; }
const IMasterTextSource* MasterText::Source() { return g_source; }

}  // namespace solvane
