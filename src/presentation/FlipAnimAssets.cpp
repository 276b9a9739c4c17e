/*
 * Converts engine flip-books into the info the game's flip-book driver plays. Get goes through the
 * resource manager when there is one, and the manager comes back through ResTraits to Load, which
 * reads the book and hands it to From.
 */
#include "presentation/FlipAnimAssets.h"

#include "engine/world/FlipBook.h"
#include "foundation/Mgr.h"

namespace solvane {
namespace {
struct Held {
    std::shared_ptr<const engine::FlipBook> book;
    DraviUtils::FlipAnimInfo info;
};
}  // namespace

std::shared_ptr<const DraviUtils::FlipAnimInfo> FlipAnimAssets::From(
    std::shared_ptr<const engine::FlipBook> book) {
    if (!book) return nullptr;
    auto held = std::make_shared<Held>();
    held->info.sprites = book->frames;
    held->info.secPerFrame = book->secPerFrame;
    for (const auto& t : book->triggers) held->info.triggers.push_back({t.frame, t.name});
    held->book = std::move(book);
    // An aliasing pointer: it points at the info but shares ownership of the whole Held, so the
    // book lives as long as any user of the info.
    return {held, &held->info};
}

std::shared_ptr<const DraviUtils::FlipAnimInfo> FlipAnimAssets::Load(std::string_view key) {
    return From(engine::FlipBook::Load(key));
}

std::shared_ptr<const DraviUtils::FlipAnimInfo> FlipAnimAssets::Get(std::string_view key) {
    if (key.empty()) return nullptr;
    if (ResourceManager* res = Mgr::ResOrNull())
        return res->Loader().Load<DraviUtils::FlipAnimInfo>(std::string(key));
    return Load(key);
}

ResTraits<DraviUtils::FlipAnimInfo>::Ptr ResTraits<DraviUtils::FlipAnimInfo>::Load(
    std::string_view key) {
    return FlipAnimAssets::Load(key);
}

}  // namespace solvane
