/*
 * Builds a flip-book from its JSON description: Load fetches the document, and FromJson checks it,
 * loads the pictures and cuts them into frame sprites, then reads the triggers. Frames come either
 * from one sheet or from a list of single pictures. The book owns one asset handle for each
 * picture load and releases them when it is destroyed. Bad input gives a null book and an error
 * text, which Load logs.
 */
#include "engine/world/FlipBook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace {

// Limits both forms of frames; the error text for "frameKeys" repeats the number and must change
// with it.
constexpr int kMaxFrames = 1024;

// PNG stores numbers with the highest byte first: 00 00 01 00 is 256. Each byte is widened before
// the shift, since a high byte shifted by 24 would not fit a signed int.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Looks only at the text of the key, not at the disk. Any ".." part is refused, even in "a/../b",
// which would end up inside again; a name such as "..a" passes.
bool InsideRoots(std::string_view key) {
    const std::filesystem::path path{std::string(key)};
    if (key.empty() || path.is_absolute() || path.has_root_path()) return false;
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// A positive int field, or none.
std::optional<int> PositiveInt(const Json& doc, const char* field, int max) {
    const auto it = doc.find(field);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    // Read as 64 bits and checked against the limits before narrowing, so a large number is
    // refused rather than cut down to one that looks valid.
    const auto v = it->get<std::int64_t>();
    if (v < 1 || v > max) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

// Takes the size from the first 24 bytes without decoding the picture: 8 of signature, 4 of chunk
// length, 4 of chunk type, then width and height.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    // Also fails when the file cannot be opened or is shorter than 24 bytes.
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        return std::nullopt;
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    // The header chunk IHDR must come first and its data is 13 bytes long; otherwise the bytes
    // read below would not be the size.
    if (BigEndian32(&head[8]) != 13 || head[12] != 'I' || head[13] != 'H' || head[14] != 'D' ||
        head[15] != 'R')
        return std::nullopt;
    const std::uint32_t w = BigEndian32(&head[16]), h = BigEndian32(&head[20]);
    // Keeps the casts to int below within range.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

FlipBook::~FlipBook() {
    // One release for each load, so a picture listed twice is also given back twice.
    for (const auto& p : pictures) Assets::Release(p);
}

// On failure the result is null and the error is set. The half-built book goes away on return, and
// its destructor releases the pictures loaded so far.
std::shared_ptr<const FlipBook> FlipBook::FromJson(std::string_view key, const Json& doc,
                                                   std::string& error) {
    if (!doc.is_object()) {
        error = "is not an object";
        return nullptr;
    }
    auto book = std::make_shared<FlipBook>();
    book->key = std::string(key);
    // Optional: without the field the book keeps its default time per frame.
    if (const auto it = doc.find("secPerFrame"); it != doc.end()) {
        // The type is tested first because reading a number from another JSON type throws.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0) {
            error = "\"secPerFrame\" is not a positive number";
            return nullptr;
        }
        book->secPerFrame = it->get<float>();
    }
    auto openPicture = [&](const std::string& pictureKey) -> std::optional<std::pair<int, int>> {
        if (!InsideRoots(pictureKey)) {
            error = "picture key \"" + pictureKey + "\" leaves the asset folders";
            return std::nullopt;
        }
        AssetHandle handle = Assets::Load(pictureKey, AssetKind::Sprite);
        if (!handle) {
            error = "picture \"" + pictureKey + "\" is missing";
            return std::nullopt;
        }
        // Stored before the size is read, so a file that turns out not to be a PNG is still
        // released with the book.
        book->pictures.push_back(handle);
        auto size = ReadPngSize(handle->file);
        if (!size) error = "picture \"" + pictureKey + "\" is not a PNG picture";
        return size;
    };
    // Base for the names of sheet frames: the key "clips/walk" gives "walk_0", "walk_1" and so on.
    const std::string name = std::filesystem::path(book->key).filename().string();
    // When both forms are given, the sheet wins and "frameKeys" is not looked at.
    if (const auto sheet = doc.find("sheet"); sheet != doc.end()) {
        if (!sheet->is_string()) {
            error = "\"sheet\" is not a text";
            return nullptr;
        }
        const auto frames = PositiveInt(doc, "frames", kMaxFrames);
        const auto fw = PositiveInt(doc, "frameWidth", 1 << 16);
        const auto fh = PositiveInt(doc, "frameHeight", 1 << 16);
        if (!frames || !fw || !fh) {
            error = "\"frames\", \"frameWidth\" and \"frameHeight\" must be positive whole numbers";
            return nullptr;
        }
        const auto size = openPicture(sheet->get<std::string>());
        // The error was already set by openPicture.
        if (!size) return nullptr;
        // The frames lie in a single row: 4 frames of 32 pixels need a sheet at least 128 wide. A
        // larger sheet is accepted and the rest of it is unused.
        if (static_cast<std::int64_t>(*frames) * *fw > size->first || *fh > size->second) {
            error = "the frames do not fit the sheet";
            return nullptr;
        }
        // Sprite rectangles count y from the picture's bottom: the frames sit at the top.
        const float y = static_cast<float>(size->second - *fh);
        // Frames run from left to right: with 32 by 32 frames on a sheet 48 high, frame 2 starts
        // at x 64 and y 16.
        for (int i = 0; i < *frames; ++i)
            book->frames.push_back(
                Sprite::Create(sheet->get<std::string>(),
                               Rect(static_cast<float>(i * *fw), y, static_cast<float>(*fw),
                                    static_cast<float>(*fh)),
                               {0.5f, 0.0f}, 32.0f, name + "_" + std::to_string(i)));
    } else if (const auto keys = doc.find("frameKeys"); keys != doc.end()) {
        // An empty list is refused, so a finished book has at least one frame in this form too.
        if (!keys->is_array() || keys->empty() || keys->size() > kMaxFrames) {
            error = "\"frameKeys\" is not a list of 1 to 1024 picture keys";
            return nullptr;
        }
        for (const auto& k : *keys) {
            if (!k.is_string()) {
                error = "\"frameKeys\" holds something other than a text";
                return nullptr;
            }
            const auto size = openPicture(k.get<std::string>());
            if (!size) return nullptr;
            // Each frame covers its whole picture, so frames of one book may differ in size.
            book->frames.push_back(Sprite::Create(
                k.get<std::string>(),
                Rect(0, 0, static_cast<float>(size->first), static_cast<float>(size->second)),
                {0.5f, 0.0f}, 32.0f, std::filesystem::path(k.get<std::string>()).filename()));
        }
    } else {
        error = "has neither \"sheet\" nor \"frameKeys\"";
        return nullptr;
    }
    // Read after the frames, because each trigger is checked against their number: with 4 frames,
    // 0 to 3 are valid.
    if (const auto t = doc.find("triggers"); t != doc.end()) {
        if (!t->is_array()) {
            error = "\"triggers\" is not a list";
            return nullptr;
        }
        for (const auto& e : *t) {
            // An entry that is not an object gives end() for both fields and so fails the same
            // test as a missing field. That test must come first, before either iterator is read.
            const auto frame = e.is_object() ? e.find("frame") : e.end();
            const auto tname = e.is_object() ? e.find("name") : e.end();
            if (frame == e.end() || tname == e.end() || !frame->is_number_integer() ||
                !tname->is_string() || frame->get<std::int64_t>() < 0 ||
                frame->get<std::int64_t>() >= static_cast<std::int64_t>(book->frames.size())) {
                error = "a trigger needs a \"frame\" inside the frames and a \"name\"";
                return nullptr;
            }
            book->triggers.push_back(
                {static_cast<int>(frame->get<std::int64_t>()), tname->get<std::string>()});
        }
        // Sorted by frame whatever the order in the file; triggers on the same frame keep their
        // order there.
        std::stable_sort(book->triggers.begin(), book->triggers.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
    }
    return book;
}

std::shared_ptr<const FlipBook> FlipBook::Load(std::string_view key) {
    const JsonPtr doc = Assets::TryLoadData(key);
    if (!doc) {
        Log::ErrorF("flip-book \"{}\" is missing", key);
        return nullptr;
    }
    std::string error;
    auto book = FromJson(key, *doc, error);
    // The error texts have no subject because they follow the key here, as in: flip-book "walk" is
    // not an object.
    if (!book) Log::ErrorF("flip-book \"{}\" {}", key, error);
    return book;
}

}  // namespace engine
