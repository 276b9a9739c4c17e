#include "save/SavePasswords.h"

#include <string_view>

#include "platform/Crypto.h"
#include "platform/SaveSecrets.h"

namespace solvane {
namespace {

constexpr std::string_view kAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::size_t Index(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? static_cast<unsigned char>(c) : at;
}

}  // namespace

std::string SavePasswords::Current() {
    return platform::Crypto::Base64Encode(
        platform::Crypto::Sha1(platform::SaveSecrets::PassPhrase()));
}

// The two tables are combined character by character: the sum of the characters' places in the
// alphabet, wrapped around it.
std::optional<std::string> SavePasswords::Old() {
    const auto& tables = platform::SaveSecrets::OldPasswordTables();
    if (!tables) return std::nullopt;
    const auto& [a, b] = *tables;
    std::string out(a.size(), '\0');
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        out[i] = kAlphabet[(Index(a[i]) + Index(b[i])) % kAlphabet.size()];
    return out;
}

}  // namespace solvane
