#pragma once
// Components that show the localized text or picture of a key on the UI object they sit on. They
// reach the text manager through its scene-singleton instance and fill their target when they
// start (or whenever they are asked to refresh).
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/world/Sprite.h"

namespace engine {
class Text;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace solvane {

class LocalizationManager;

// A sprite row's text is the resource path of the picture.
class LocalizedSprites {
public:
    // None for a key that is missing or whose path is empty; otherwise the loader's sprite.
    static engine::SpritePtr GetSprite(const LocalizationManager& manager, const std::string& key);
    // Turns a resource path into a sprite (none when nothing is there). By default the whole
    // picture of the asset store's PNG at that key (SpriteLoader); an empty loader goes back to it.
    using Loader = std::function<engine::SpritePtr(const std::string& path)>;
    static void SetLoader(Loader loader);
    static engine::SpritePtr LoadSprite(const std::string& path);
};

class AbstractLocalizedText : public engine::Behaviour {
public:
    std::string key;
    bool setOnStart = true;

    // Refreshes, then gives the displayed text.
    virtual std::string text() = 0;
    virtual void UpdateText() = 0;

    // The start step; callers may run it again to refresh.
    void Start() override;
};

class LocalizedText : public AbstractLocalizedText {
public:
    std::string text() override;
    void UpdateText() override;

protected:
    engine::Text* target();

private:
    engine::WeakRef<engine::Text> textUI_;
};

// Drives a text with rich-text markup (the engine's text renders the markup itself).
class LocalizedRichText : public LocalizedText {
public:
    void UpdateText() override;
};

class AbstractLocalizedSprite : public engine::Behaviour {
public:
    std::string key;
    bool setOnStart = true;

    // The displayed picture, without refreshing.
    virtual engine::SpritePtr sprite() = 0;
    virtual void UpdateSprite() = 0;

    void Start() override;
};

class LocalizedImage : public AbstractLocalizedSprite {
public:
    engine::Image* image();
    engine::SpritePtr sprite() override;
    void UpdateSprite() override;

private:
    engine::WeakRef<engine::Image> image_;
};

class LocalizedSprite : public AbstractLocalizedSprite {
public:
    engine::SpritePtr sprite() override;
    void UpdateSprite() override;

private:
    engine::SpriteRenderer* renderer();
    engine::WeakRef<engine::SpriteRenderer> renderer_;
};

}  // namespace solvane
