#pragma once
// A masked flag: the key XORed with one of two private codes. Any word other than the code for
// true reads as false, so a damaged or never-assigned value is simply false.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/EncryptionUtils.h"

namespace solvane {

class CryptoBool {
public:
    using plain_type = bool;
    using Word = std::int32_t;

    constexpr CryptoBool() = default;
    CryptoBool(bool plain) { Initialize(plain); }  // NOLINT: implicit on purpose

    void Initialize(bool plain) {
        key = NextGeneralKey();
        hiddenValue = Encrypt(plain, key);
    }
    bool value() const { return Decrypt(hiddenValue, key); }
    void value(bool plain) {
        EncryptionUtils::GetNext(key);
        hiddenValue = Encrypt(plain, key);
    }
    operator bool() const { return value(); }  // NOLINT: implicit on purpose

    static Word GenerateKey() { return EncryptionUtils::GenerateKey32(); }
    static Word Encrypt(bool plain, Word k) { return k ^ (plain ? TrueCode : FalseCode); }
    static bool Decrypt(Word word, Word k) { return (word ^ k) == TrueCode; }

    Word Key() const { return key; }
    Word HiddenValue() const { return hiddenValue; }
    static CryptoBool FromWords(Word k, Word hidden) {
        CryptoBool b;
        b.key = k;
        b.hiddenValue = hidden;
        return b;
    }

    std::string ToString() const { return value() ? "True" : "False"; }
    bool Equals(const CryptoBool& other) const { return value() == other.value(); }
    std::size_t GetHashCode() const { return value() ? 1 : 0; }
    // false orders below true.
    int CompareTo(const CryptoBool& other) const { return CompareTo(other.value()); }
    int CompareTo(bool other) const { return value() == other ? 0 : (value() ? 1 : -1); }

    template <class A, class B>
    requires(std::same_as<A, CryptoBool>&& std::same_as<B, CryptoBool>) friend bool operator==(
        const A& a, const B& b) {
        return a.Equals(b);
    }

private:
    static constexpr Word TrueCode = 0x5A;
    static constexpr Word FalseCode = 0xA3;

    static Word NextGeneralKey() {
        static Word generalKey = GenerateKey();
        EncryptionUtils::GetNext(generalKey);
        return generalKey;
    }

    Word key = 0;
    Word hiddenValue = 0;
};

}  // namespace solvane

template <>
struct std::hash<solvane::CryptoBool> {
    std::size_t operator()(const solvane::CryptoBool& v) const { return v.GetHashCode(); }
};

namespace nlohmann {
template <>
struct adl_serializer<solvane::CryptoBool> {
    static void to_json(json& j, const solvane::CryptoBool& v);
    static void from_json(const json& j, solvane::CryptoBool& v);
};
}  // namespace nlohmann
