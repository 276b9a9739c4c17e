#include "presentation/FlipAnimAssets.h"

#include "engine/world/FlipBook.h"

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
    return {held, &held->info};
}

std::shared_ptr<const DraviUtils::FlipAnimInfo> FlipAnimAssets::Load(std::string_view key) {
    return From(engine::FlipBook::Load(key));
}

}  // namespace solvane
