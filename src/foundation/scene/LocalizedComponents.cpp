/*
 * Resolves a component's key through the LocalizationManager instance and writes the result to a
 * text, image or sprite renderer on the same object. Start checks that the key exists and then
 * calls the virtual update method, which finds its target and sets it. Pictures take one more
 * step: the key's text is a path, which LocalizedSprites hands to a replaceable loader or to
 * SpriteLoader.
 */
#include "foundation/scene/LocalizedComponents.h"

#include "foundation/scene/SpriteLoader.h"

#include <utility>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {

namespace {

// Wrapping the function in its own type gives the loader a service slot that no other
// std::function can share.
struct LoaderSlot {
    LocalizedSprites::Loader load;
};

// The start step shared by text and picture components.
template <class Refresh>
void StartStep(engine::Behaviour& self, bool setOnStart, const std::string& key, Refresh refresh) {
    // A missing manager is reported like a missing key. In both cases refresh is skipped, so the
    // target keeps what it showed before.
    if (!setOnStart) return;
    LocalizationManager* manager = LocalizationManager::Instance();
    if (manager && manager->ContainsKey(key)) {
        refresh();
        return;
    }
    engine::Log::Error("指定のキーは存在しない: " + key +
                       ", GameObject: " + self.gameObject()->name());
}

}  // namespace

void LocalizedSprites::SetLoader(Loader loader) {
    if (!loader) return engine::OwnedService<LoaderSlot>::Reset();
    engine::OwnedService<LoaderSlot>::Set({std::move(loader)});
}

engine::SpritePtr LocalizedSprites::LoadSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    // The slot is looked up on each load, so a loader set later applies from the next refresh on.
    if (const auto* slot = engine::Service<LoaderSlot>::Find()) return slot->load(path);
    return SpriteLoader::Load(path);
}

engine::SpritePtr LocalizedSprites::GetSprite(const LocalizationManager& manager,
                                              const std::string& key) {
    std::string path;
    // This reads the path as text and does not call the manager's own GetSprite, which goes
    // straight to SpriteLoader and would bypass a loader set here.
    if (!manager.TryGetValue(key, path) || path.empty()) return nullptr;
    return LoadSprite(path);
}

void AbstractLocalizedText::Start() {
    StartStep(*this, setOnStart, key, [this] { UpdateText(); });
}

void AbstractLocalizedSprite::Start() {
    StartStep(*this, setOnStart, key, [this] { UpdateSprite(); });
}

engine::Text* LocalizedText::target() {
    // The component is fetched again whenever the held reference gives null, so a text added after
    // the first call is still found.
    if (!textUI_.get()) textUI_ = GetComponent<engine::Text>();
    return textUI_.get();
}

void LocalizedText::UpdateText() {
    engine::Text* t = target();
    if (!t) return;
    LocalizationManager* manager = LocalizationManager::Instance();
    // Called directly, without the key check of Start, a missing key or manager blanks the text.
    t->SetText(manager ? manager->Get(key) : std::string());
}

std::string LocalizedText::text() {
    UpdateText();
    engine::Text* t = target();
    return t ? t->text() : std::string();
}

void LocalizedRichText::UpdateText() {
    // Rich text is switched on before the base class sets the string, so the markup is not first
    // set on a plain text.
    if (engine::Text* t = target(); t && !t->supportRichText()) t->SetSupportRichText(true);
    LocalizedText::UpdateText();
}

engine::Image* LocalizedImage::image() {
    if (!image_.get()) image_ = GetComponent<engine::Image>();
    return image_.get();
}

engine::SpritePtr LocalizedImage::sprite() {
    engine::Image* i = image();
    return i ? i->sprite() : nullptr;
}

void LocalizedImage::UpdateSprite() {
    engine::Image* i = image();
    if (!i) return;
    LocalizationManager* manager = LocalizationManager::Instance();
    // A null sprite is assigned as well, so a key without a picture clears the image and does not
    // leave the old one.
    i->SetSprite(manager ? LocalizedSprites::GetSprite(*manager, key) : nullptr);
}

engine::SpriteRenderer* LocalizedSprite::renderer() {
    if (!renderer_.get()) renderer_ = GetComponent<engine::SpriteRenderer>();
    return renderer_.get();
}

engine::SpritePtr LocalizedSprite::sprite() {
    engine::SpriteRenderer* r = renderer();
    return r ? r->sprite() : nullptr;
}

void LocalizedSprite::UpdateSprite() {
    engine::SpriteRenderer* r = renderer();
    if (!r) return;
    LocalizationManager* manager = LocalizationManager::Instance();
    r->SetSprite(manager ? LocalizedSprites::GetSprite(*manager, key) : nullptr);
}

}  // namespace solvane
