#pragma once
// Records to UTF-8 JSON bytes and back, and whole-file helpers that take such a conversion.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace solvane {

using Bytes = std::vector<std::uint8_t>;

// The record types are those nlohmann-json can convert (to_json / from_json).
class ISaveSerializer {
public:
    virtual ~ISaveSerializer() = default;
    template <class T>
    Bytes Serialize(const T& target) const {
        return ToBytes(nlohmann::json(target));
    }
    // Passes the reader's failures on (nlohmann::json::exception).
    template <class T>
    T Deserialize(const Bytes& ivBytes) const {
        return FromBytes(ivBytes).template get<T>();
    }

protected:
    virtual Bytes ToBytes(const nlohmann::json& json) const = 0;
    virtual nlohmann::json FromBytes(const Bytes& bytes) const = 0;
};

class JsonSaveSerializer final : public ISaveSerializer {
protected:
    Bytes ToBytes(const nlohmann::json& json) const override;
    nlohmann::json FromBytes(const Bytes& bytes) const override;
};

// A failed read or write throws std::filesystem::filesystem_error (or std::ios_base::failure).
class SaveUtils {
public:
    static bool ExistsSaveData(const std::filesystem::path& filePath);
    // Writes the whole file; a new file replaces the old one only once fully written, so a
    // failure never leaves half a file behind.
    static bool WriteAllBytes(const std::filesystem::path& filePath, const Bytes& bytes);
    static bool ReadAllBytes(const std::filesystem::path& filePath, Bytes& bytes);

    template <class T>
    static T Load(const std::filesystem::path& filePath,
                  const std::function<T(const Bytes&)>& deserializer) {
        Bytes bytes;
        ReadAllBytes(filePath, bytes);
        return deserializer(bytes);
    }
    template <class T>
    static void Save(const std::filesystem::path& filePath, const T& data,
                     const std::function<Bytes(const T&)>& serializer) {
        WriteAllBytes(filePath, serializer(data));
    }
};

}  // namespace solvane
