#pragma once
// What a renderer draws with: a shader name and named properties (textures by asset key,
// floats, colours). Renderers own an instance so changing one never changes another.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string shader = "Sprites/Default") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetTexture(std::string_view property, std::string textureKey) {
        textures_[std::string(property)] = std::move(textureKey);
    }
    // The texture key of a property; empty when unset.
    std::string GetTexture(std::string_view property) const {
        auto it = textures_.find(std::string(property));
        return it == textures_.end() ? std::string{} : it->second;
    }
    bool HasProperty(std::string_view property) const {
        const std::string p(property);
        return textures_.count(p) || floats_.count(p) || colors_.count(p);
    }
    void SetFloat(std::string_view property, float v) { floats_[std::string(property)] = v; }
    float GetFloat(std::string_view property) const {
        auto it = floats_.find(std::string(property));
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetColor(std::string_view property, Color c) { colors_[std::string(property)] = c; }
    Color GetColor(std::string_view property) const {
        auto it = colors_.find(std::string(property));
        return it == colors_.end() ? Color::white() : it->second;
    }

private:
    std::string shader_;
    std::unordered_map<std::string, std::string> textures_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Color> colors_;
};

}  // namespace engine
