// JSON form of the masked types: the bare plain value. The masked words never leave the process.
#include <cstdint>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "foundation/CryptoBool.h"
#include "foundation/CryptoDouble.h"
#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"
#include "foundation/FloatToInt.h"
#include "foundation/JsonNumbers.h"

namespace nlohmann {

template <class P>
void adl_serializer<solvane::Masked<P>>::to_json(json& j, const solvane::Masked<P>& v) {
    // Floating values take the detour because they may be infinite or NaN, which JSON numbers
    // cannot express; widening a float to double loses nothing.
    if constexpr (std::is_floating_point_v<P>)
        solvane::FloatingToJson(j, static_cast<double>(v.value()));
    else
        j = v.value();
}

// Every successful path assigns a newly built Masked, so the loaded value gets a fresh key and
// nothing of v's earlier words remains. A throw leaves v as it was.
template <class P>
void adl_serializer<solvane::Masked<P>>::from_json(const json& j, solvane::Masked<P>& v) {
    if constexpr (std::is_integral_v<P>) {
        // A fractional number in a damaged file must not reach an undefined conversion.
        if (j.is_number_float()) {
            const double d = j.get<double>();
            if constexpr (sizeof(P) == 4)
                v = solvane::Masked<P>(solvane::TruncateToInt(d));
            else
                v = solvane::Masked<P>(solvane::TruncateToLong(d));
            return;
        }
        // Needed because the library's own conversion to a 32-bit integer also accepts booleans
        // and would read true as 1.
        if (!j.is_number())
            throw json::type_error::create(
                302, "type must be number, but is " + std::string(j.type_name()), &j);
        v = solvane::Masked<P>(j.get<P>());
    } else {
        v = solvane::Masked<P>(static_cast<P>(solvane::FloatingFromJson(j)));
    }
}

// The header only declares these members, so the bodies are instantiated here for each plain type;
// masking another type needs its own line, or its JSON use fails to link.
template struct adl_serializer<solvane::Masked<std::int32_t>>;
template struct adl_serializer<solvane::Masked<std::int64_t>>;
template struct adl_serializer<solvane::Masked<float>>;
template struct adl_serializer<solvane::Masked<double>>;

void adl_serializer<solvane::CryptoBool>::to_json(json& j, const solvane::CryptoBool& v) {
    j = v.value();
}
void adl_serializer<solvane::CryptoBool>::from_json(const json& j, solvane::CryptoBool& v) {
    // Accepts only a JSON true or false; a 0 or 1 throws type_error.
    v = solvane::CryptoBool(j.get<bool>());
}

}  // namespace nlohmann
