/*
 * Turns the current scene into SDL draw calls, one frame per Draw call. World sprites and
 * particles are drawn first, camera by camera, and then the screen canvases with the sprites that
 * live under them. Sprites, particles, four-corner images and glyphs go through AddQuad, which
 * draws upright one-colour quads at once and queues the others as triangles in batch_; other
 * meshes are appended to that batch directly. Since both routes share one renderer, the batch is
 * flushed before a direct draw, a texture change or a clip change, which keeps the painting order
 * intact. The clip last set is remembered, so clip changes during a frame have to go through
 * SetClip.
 */
#include "engine_sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_sdl/TextRenderer.h"
#include "engine_sdl/TextureCache.h"

namespace engine::sdl {
namespace {

SDL_Color ToSdl(Color32 c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Multiplies channel by channel with 255 standing for 1. Adding 127 before the division rounds to
// the nearest value: 100 * 130 gives 13127 / 255 = 51, where plain truncation would give 50. White
// leaves the other colour unchanged.
SDL_Color Multiply(SDL_Color a, SDL_Color b) {
    auto m = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x * y + 127) / 255); };
    return SDL_Color{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// The texture coordinates of a sprite's rectangle (pixels, origin at the texture's bottom left)
// for a point given in 0..1 of the rectangle (v up).
SDL_FPoint SpriteUv(const Sprite* sprite, const CachedTexture& tex, float u, float v) {
    // Without a sprite or a known texture size there is nothing to divide by, so the point is
    // mapped over the whole texture with v turned downwards.
    if (!sprite || tex.width <= 0 || tex.height <= 0) return SDL_FPoint{u, 1 - v};
    Rect r = sprite->rect();
    // An empty rectangle stands for the whole texture.
    if (r.width <= 0 || r.height <= 0)
        r = Rect(0, 0, static_cast<float>(tex.width), static_cast<float>(tex.height));
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    // The rectangle counts y from the bottom and SDL counts v from the top, hence the 1 - v. For a
    // 32 x 32 rectangle at (64, 0) in a 128 x 128 texture, the point (0, 1) becomes (64 / 128, 1 -
    // 32 / 128) = (0.5, 0.75).
    return SDL_FPoint{(r.x + u * r.width) / tw, 1 - (r.y + v * r.height) / th};
}

float Length(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The canvas that draws a sprite: the nearest canvas above it, when its root draws in screen
// space (a world-space canvas's sprites stay with the world).
const Canvas* ScreenCanvasOf(const Transform* of) {
    // The walk starts at the transform itself, so a canvas on the same object counts. The first
    // canvas found decides the answer, and canvases further up matter only through its root.
    for (const Transform* t = of; t; t = t->parent()) {
        const Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
        if (!canvas) continue;
        const Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
        return root->renderMode() == RenderMode::WorldSpace ? nullptr : canvas;
    }
    return nullptr;
}

// How screen canvases and their sprites sort, bottom first: camera canvases under overlay ones,
// by camera depth, then sorting layer and order.
using ScreenSortKey = std::tuple<int, float, std::int32_t, std::int32_t>;
// The tuple compares field by field from the left, so a camera canvas of depth 5, {0, 5, ...},
// still sorts below any overlay, {1, 0, ...}. Depth is held at 0 for overlays, which leaves layer
// and order to sort them.
ScreenSortKey SortKeyOf(const Canvas& root, std::int32_t layerRank, std::int32_t order) {
    const bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay;
    const Camera* cam = root.worldCamera();
    return {overlay ? 1 : 0, overlay || !cam ? 0.0f : cam->depth(), layerRank, order};
}

// Shrinks `into` to the overlap. Without an overlap it becomes a zero rectangle, so callers can
// test the width and height instead of the result.
bool Intersect(SDL_Rect& into, const SDL_Rect& with) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&into, &with, &out)) {
        into = SDL_Rect{0, 0, 0, 0};
        return false;
    }
    into = out;
    return true;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
    : renderer_(renderer), textures_(textures), text_(text) {
    // Asked once, since the renderer stays the same for the object's lifetime. If the query fails,
    // software_ stays false and DrawRect takes the graphics card route.
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Relies on screenHeight_, which Draw sets at the start of the frame. With a height of 720, y =
// 700 becomes 20; z is dropped.
SDL_FPoint SceneRenderer::ToRenderer(Vector3 s) const {
    return SDL_FPoint{s.x, screenHeight_ - s.y};
}

// Paints one whole frame into the renderer. Presenting it is left to the caller, and the counters
// of the previous frame are lost here.
void SceneRenderer::Draw() {
    stats_ = DrawStats{};
    textures_.BeginFrame();
    // Has to be set before anything is drawn, because ToRenderer and the off-screen test in
    // DrawSprite read it.
    screenHeight_ = static_cast<float>(Screen::height());
    const int w = Screen::width(), h = Screen::height();

    // The clip is reset on the renderer directly, not through SetClip, which would skip the call
    // if clipSet_ were already false. This way the renderer and the remembered state agree
    // whatever was set between frames.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars

    const std::vector<Camera*> cameras = Camera::allCameras();
    // The first camera's colour fills the whole logical area; the other cameras draw over it
    // without clearing their own part.
    Color background = cameras.empty() ? Color::black() : cameras.front()->backgroundColor();
    const SDL_Color bg = ToSdl(Color32::FromColor(background));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderFillRect(renderer_, &all);
    // This mode applies to plain fills, so the untextured rectangles drawn later honour their
    // alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // A sprite under a screen canvas belongs to the screens; every other one to the world.
    std::vector<SpriteRenderer*> worldSprites = Object::FindObjectsOfType<SpriteRenderer>();
    std::vector<SpriteRenderer*> screenSprites;
    // The predicate also sorts: a sprite under a screen canvas is moved to screenSprites as it is
    // erased. Renderers that are disabled or have no sprite leave both lists, which is why
    // DrawSprite can use the sprite without a null check.
    std::erase_if(worldSprites, [&](SpriteRenderer* r) {
        if (!r->enabled() || !r->sprite()) return true;
        if (!ScreenCanvasOf(r->transform())) return false;
        screenSprites.push_back(r);
        return true;
    });
    // Sprite masks act on the sprites of their own space.
    screenMasks_.clear();
    worldMasks_.clear();
    for (const SpriteMask* mask : Object::FindObjectsOfType<SpriteMask>()) {
        if (!mask->isActiveAndEnabled()) continue;
        (ScreenCanvasOf(mask->transform()) ? screenMasks_ : worldMasks_).push_back(mask);
    }
    for (const Camera* camera : cameras) DrawCamera(*camera, worldSprites);
    // DrawCamera leaves its own rectangle as the clip, and that must not cut the canvases.
    SetClip(nullptr);

    Canvas::UpdateCanvasesIfStale();
    DrawCanvasesAndScreenSprites(screenSprites);
    // SetClip flushes only when the clip changes, so triangles queued with no clip set would
    // otherwise stay behind until the next frame.
    Flush();
    SetClip(nullptr);
}

// Merges two lists sorted bottom first, canvases and sprites, by comparing their ScreenSortKey.
void SceneRenderer::DrawCanvasesAndScreenSprites(const std::vector<SpriteRenderer*>& sprites) {
    std::vector<Canvas*> canvases = Canvas::SortedForRaycast();
    std::reverse(canvases.begin(), canvases.end());  // bottom first
    if (sprites.empty()) {
        for (Canvas* canvas : canvases) DrawCanvas(*canvas);
        return;
    }
    // `key` places the sprite among the canvases; `sorting` then decides between sprites whose
    // keys are equal.
    struct Placed {
        ScreenSortKey key;
        Renderer::SortingKey sorting;  // within a group
        const SpriteRenderer* sprite;
    };
    std::vector<Placed> placed;
    for (const SpriteRenderer* r : sprites) {
        const Canvas* canvas = ScreenCanvasOf(r->transform());
        // The same conditions as in DrawCanvas, so a sprite disappears together with the canvas it
        // belongs to.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->IsSeenByItsCamera()) continue;
        const Renderer::SortingKey sorting = Renderer::SortingOf(*r);
        // Screen class and camera depth come from the root canvas, but layer and order are the
        // sprite's own, so a sprite can land below or above its own canvas.
        placed.push_back(
            {SortKeyOf(*canvas->rootCanvas(), sorting.layer, sorting.order), sorting, r});
    }
    // Stable, so sprites that tie on both keys keep the order in which they were found and do not
    // swap from frame to frame by the sort's doing.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.sorting < b.sorting;
    });
    // The first sprite not drawn yet. It only moves forward, so no sprite is drawn twice.
    std::size_t next = 0;
    // Draws the waiting sprites strictly below `bound`, or all that are left when it is null. With
    // canvases of order 2 and 5 in the same layer, a sprite of order 2 is not below the first, so
    // it waits and is drawn between the two.
    const auto drawUpTo = [&](const ScreenSortKey* bound) {
        while (next < placed.size() && (!bound || placed[next].key < *bound)) {
            SDL_Rect masked;
            // The transforms are already in screen pixels here, so there is no camera to project
            // through and no outer rectangle to stay within.
            if (MaskedClip(placed[next].sorting, screenMasks_, nullptr, nullptr, masked))
                SetClip(&masked);
            else
                SetClip(nullptr);
            DrawSprite(*placed[next].sprite, nullptr);
            ++next;
        }
    };
    for (Canvas* canvas : canvases) {
        const ScreenSortKey key =
            SortKeyOf(*canvas->rootCanvas(), Renderer::SortingLayerRank(canvas->sortingLayerName()),
                      canvas->sortingOrder());
        drawUpTo(&key);
        DrawCanvas(*canvas);
    }
    // Sprites that sort level with the last canvas or above it are still waiting.
    drawUpTo(nullptr);
}

// --- world ---

void SceneRenderer::DrawCamera(const Camera& camera,
                               const std::vector<SpriteRenderer*>& worldSprites) {
    // The camera's rectangle counts from the bottom, so its top edge on the renderer is the screen
    // height minus yMax. On a screen 1080 high, a rectangle from y = 0 to 540 starts at 540, the
    // lower half.
    const Rect p = camera.pixelRect();
    const SDL_Rect clip{
        static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(screenHeight_ - p.yMax())),
        static_cast<int>(std::ceil(p.width)), static_cast<int>(std::ceil(p.height))};
    SetClip(&clip);

    // Keys first: a sorting group is looked up once per sprite, not once per comparison.
    std::vector<std::pair<Renderer::SortingKey, const SpriteRenderer*>> renderers;
    renderers.reserve(worldSprites.size());
    for (const SpriteRenderer* r : worldSprites)
        if (camera.Sees(r->gameObject()->layer()))
            renderers.emplace_back(Renderer::SortingOf(*r), r);
    // Only the keys are compared, not the pointers, so equal keys keep the order in which the
    // sprites were found.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, r] : renderers) {
        SDL_Rect masked;
        // The masked clip is cut to the camera's rectangle, so a mask reaching beyond it cannot
        // let a sprite spill into another camera's view. The camera's clip is put back straight
        // after for the sprites that follow.
        if (!worldMasks_.empty() && MaskedClip(key, worldMasks_, &camera, &clip, masked)) {
            SetClip(&masked);
            DrawSprite(*r, &camera);
            SetClip(&clip);
        } else {
            DrawSprite(*r, &camera);
        }
    }
    // Particles over the sprites, in the order of their systems' sorting.
    std::vector<ParticleSystem*> systems = Object::FindObjectsOfType<ParticleSystem>();
    // Systems without a sprite are dropped here, and DrawParticles depends on that when it reads
    // the sprite's size and key.
    std::erase_if(systems, [&](const ParticleSystem* ps) {
        return !ps->sprite || ps->particles().empty() || !camera.Sees(ps->gameObject()->layer());
    });
    std::stable_sort(systems.begin(), systems.end(),
                     [](const ParticleSystem* a, const ParticleSystem* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (const ParticleSystem* ps : systems) DrawParticles(*ps, camera);
    Flush();
}

// Each particle is a quad centred on its position and aligned with the world axes; the sprite's
// pivot plays no part. Size and texture coordinates are the same for all particles of a system, so
// they are worked out once.
void SceneRenderer::DrawParticles(const ParticleSystem& ps, const Camera& camera) {
    const Sprite* sprite = ps.sprite.get();
    const Vector2 size = sprite->size() * ps.startSize;
    const CachedTexture& tex = textures_.Get(sprite->textureKey());
    const SDL_FPoint uv[4] = {SpriteUv(sprite, tex, 0, 0), SpriteUv(sprite, tex, 0, 1),
                              SpriteUv(sprite, tex, 1, 1), SpriteUv(sprite, tex, 1, 0)};
    for (const auto& p : ps.particles()) {
        const float x0 = p.position.x - size.x / 2, x1 = x0 + size.x;
        const float y0 = p.position.y - size.y / 2, y1 = y0 + size.y;
        const Vector3 world[4] = {{x0, y0, p.position.z},
                                  {x0, y1, p.position.z},
                                  {x1, y1, p.position.z},
                                  {x1, y0, p.position.z}};
        SDL_FPoint pos[4];
        for (int i = 0; i < 4; ++i) pos[i] = ToRenderer(camera.WorldToScreenPoint(world[i]));
        const SDL_Color c = ToSdl(Color32::FromColor(p.color));
        const SDL_Color cols[4] = {c, c, c, c};
        ++stats_.sprites;
        // Missing pictures become plain tinted rectangles. They get no key label, unlike sprites
        // and images.
        if (!tex.texture) {
            const SDL_Color ph = Multiply(c, PlaceholderColor(sprite->textureKey()));
            const SDL_Color phs[4] = {ph, ph, ph, ph};
            AddQuad(nullptr, pos, phs, uv);
            continue;
        }
        AddQuad(tex.texture, pos, cols, uv, &tex);
    }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& sr, const Camera* camera) {
    const Sprite* sprite = sr.sprite().get();
    const Vector2 size = sprite->size();
    const Vector2 pivot = sprite->pivot();
    // The pivot is a fraction of the size and sits at the local origin. A 2 x 1 sprite with pivot
    // (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const Transform* t = sr.transform();
    // Bottom left, top left, top right, bottom right.
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    SDL_FPoint pos[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 world = t->TransformPoint(local[i]);
        pos[i] = ToRenderer(camera ? camera->WorldToScreenPoint(world) : world);
    }

    // Off-screen sprites cost nothing.
    float minX = pos[0].x, maxX = pos[0].x, minY = pos[0].y, maxY = pos[0].y;
    // A rotated or mirrored sprite can have any corner outermost, so the bounds are taken over all
    // four.
    for (const SDL_FPoint& q : pos) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // Returning before the texture lookup means that a sprite outside the screen does not ask the
    // cache for its picture either.
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(Screen::width()) || minY > screenHeight_)
        return;

    const CachedTexture& tex = textures_.Get(sprite->textureKey());
    SDL_Color tint = ToSdl(Color32::FromColor(sr.color()));
    // Flipping swaps texture coordinates and leaves the corners alone, so the sprite stays on its
    // pivot. DrawRect recognises the mirroring from the order of these coordinates.
    const float u0 = sr.flipX() ? 1.0f : 0.0f, u1 = 1 - u0;
    const float v0 = sr.flipY() ? 1.0f : 0.0f, v1 = 1 - v0;
    const SDL_FPoint uv[4] = {SpriteUv(sprite, tex, u0, v0), SpriteUv(sprite, tex, u0, v1),
                              SpriteUv(sprite, tex, u1, v1), SpriteUv(sprite, tex, u1, v0)};
    ++stats_.sprites;
    if (!tex.texture) {
        const SDL_Color c = Multiply(tint, PlaceholderColor(sprite->textureKey()));
        const SDL_Color cols[4] = {c, c, c, c};
        AddQuad(nullptr, pos, cols, uv);
        DrawLabel(sprite->textureKey(), pos, 4);
        return;
    }
    const SDL_Color cols[4] = {tint, tint, tint, tint};
    AddQuad(tex.texture, pos, cols, uv, &tex);
}

// --- UI ---

void SceneRenderer::DrawCanvas(Canvas& canvas) {
    if (!canvas.isActiveAndEnabled() || !canvas.IsSeenByItsCamera()) return;
    // Copied: drawing never changes the list, but a graphic's rebuild must not invalidate it.
    const std::vector<Graphic*> graphics = canvas.graphics();
    for (Graphic* g : graphics) {
        if (!g || g->IsDestroyed() || !g->isActiveAndEnabled()) continue;
        DrawGraphic(*g, canvas);
    }
}

// Works out the clip from the masks above, projects the mesh to the renderer's coordinates, and
// then draws it as text, as a quad or as general triangles.
void SceneRenderer::DrawGraphic(Graphic& graphic, Canvas& canvas) {
    GameObject* go = graphic.gameObject();
    // A mask hides its own picture when asked to.
    if (const Mask* m = go->GetComponent<Mask>();
        m && m->isActiveAndEnabled() && !m->showMaskGraphic())
        return;

    const Camera* camera = nullptr;
    // World-space canvases need a camera, their own or else the main one, and draw nothing without
    // either. For the other modes the corners are used as screen pixels as they are.
    if (canvas.renderMode() == RenderMode::WorldSpace) {
        camera = canvas.worldCamera() ? canvas.worldCamera() : Camera::main();
        if (!camera) return;
    }
    auto toScreen = [&](Vector3 world) {
        return ToRenderer(camera ? camera->WorldToScreenPoint(world) : world);
    };
    // The upright box around the projected corners, so a rotated mask clips to its bounding box
    // and not to its tilted shape. Edges are rounded outwards: 10.2 to 20.7 becomes x = 10 with a
    // width of 21 - 10 = 11.
    auto rectOnScreen = [&](const RectTransform& rt) {
        Vector3 c[4];
        rt.GetWorldCorners(c);
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vector3& w : c) {
            const SDL_FPoint p = toScreen(w);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return SDL_Rect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                        static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                        static_cast<int>(std::ceil(maxY) - std::floor(minY))};
    };

    // Masks above the graphic (up to its canvas) clip it to the overlap of their rectangles.
    bool clipped = false;
    SDL_Rect clip{};
    // The walk ends at the root canvas, so masks outside a nested canvas still clip its graphics.
    const GameObject* stop =
        canvas.rootCanvas() ? canvas.rootCanvas()->gameObject() : canvas.gameObject();
    // Starts at the parent, so a mask does not clip the graphic on its own object. The stop object
    // is examined before the loop ends, so a mask on the root canvas itself counts.
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        const GameObject* up = t->gameObject();
        const Mask* mask = up->GetComponent<Mask>();
        const RectTransform* rt = up->GetComponent<RectTransform>();
        if (mask && rt && mask->isActiveAndEnabled()) {
            const SDL_Rect r = rectOnScreen(*rt);
            if (!clipped)
                clip = r, clipped = true;
            else
                Intersect(clip, r);
        }
        if (up == stop) break;
    }
    if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
    // Set for every graphic that gets this far, also with null, because the clip of the graphic
    // before it may still be active.
    SetClip(clipped ? &clip : nullptr);

    const VertexHelper& mesh = graphic.mesh();
    if (mesh.vertices().empty()) return;
    const Transform* t = go->transform();
    std::vector<SDL_FPoint> screen;
    screen.reserve(mesh.vertices().size());
    for (const UIVertex& v : mesh.vertices())
        screen.push_back(toScreen(t->TransformPoint(v.position)));

    // The tint of selectables and the canvas groups' alpha on top of the vertex colours.
    Color f = graphic.tintColor();
    // The group alpha scales the tint before the conversion to 8 bits, so a group faded out
    // completely yields alpha 0 and the graphic is skipped below.
    f.a *= CanvasGroup::EffectiveAlpha(go);
    const SDL_Color factor = ToSdl(Color32::FromColor(f));
    if (factor.a == 0) return;
    ++stats_.graphics;

    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        DrawText(*text, screen, factor);
        return;
    }

    SDL_Texture* texture = nullptr;
    const CachedTexture* tex = nullptr;
    const Sprite* sprite = nullptr;
    // White leaves the vertex colours unchanged in vertexColor; it is replaced only when a picture
    // is missing.
    SDL_Color placeholder{255, 255, 255, 255};
    bool missing = false;
    // A graphic that is no image, or an image without a sprite, keeps a null texture and is drawn
    // in its vertex colours alone.
    if (auto* image = dynamic_cast<Image*>(&graphic); image && image->sprite()) {
        sprite = image->sprite().get();
        tex = &textures_.Get(sprite->textureKey());
        texture = tex->texture;
        if (!texture) {
            missing = true;
            placeholder = PlaceholderColor(sprite->textureKey());
        }
    }
    const auto& verts = mesh.vertices();
    auto vertexColor = [&](std::size_t i) {
        return Multiply(Multiply(ToSdl(verts[i].color), factor), placeholder);
    };
    // The mesh's uv0 runs from 0 to 1 across the sprite's rectangle, not the texture, so it is
    // mapped through SpriteUv.
    auto vertexUv = [&](std::size_t i) {
        return tex ? SpriteUv(sprite, *tex, verts[i].uv0.x, verts[i].uv0.y) : SDL_FPoint{0, 0};
    };
    // A simple quad goes through AddQuad for the chance of a plain copy. This counts on the
    // vertices running bottom left, top left, top right, bottom right.
    if (verts.size() == 4 && mesh.indices().size() == 6) {
        const SDL_FPoint pos[4] = {screen[0], screen[1], screen[2], screen[3]};
        const SDL_Color cols[4] = {vertexColor(0), vertexColor(1), vertexColor(2), vertexColor(3)};
        const SDL_FPoint uv[4] = {vertexUv(0), vertexUv(1), vertexUv(2), vertexUv(3)};
        AddQuad(texture, pos, cols, uv, missing ? nullptr : tex);
        if (missing) {
            ++stats_.placeholders;
            DrawLabel(sprite->textureKey(), screen.data(), 4);
        }
        return;
    }
    // A batch has one texture, so what is queued for another one must be drawn first.
    if (texture != batch_.texture) Flush();
    batch_.texture = texture;
    // Mesh indices count from 0 and have to be shifted past the vertices already queued: with 8 in
    // the batch, index 2 becomes 10.
    const int base = static_cast<int>(batch_.vertices.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        SDL_Vertex sv;
        sv.position = screen[i];
        sv.color = vertexColor(i);
        sv.tex_coord = vertexUv(i);
        batch_.vertices.push_back(sv);
    }
    for (int index : mesh.indices()) batch_.indices.push_back(base + index);
    if (missing) {
        ++stats_.placeholders;
        DrawLabel(sprite->textureKey(), screen.data(), static_cast<int>(screen.size()));
    }
}

// Takes the position, height, direction and colours from the text's mesh and the character and
// style from its layout, pairing the two by quad number.
void SceneRenderer::DrawText(Text& text, const std::vector<SDL_FPoint>& screen, SDL_Color factor) {
    if (!text_.hasFaces()) return;
    const auto& verts = text.mesh().vertices();
    const auto& runs = text.runs();
    std::vector<const LaidGlyph*> glyphs;
    // Spaces are left out of the pairing; counting them would shift every later quad to the wrong
    // character.
    for (const LaidGlyph& g : text.layout().glyphs)
        if (g.character != U' ') glyphs.push_back(&g);
    if (glyphs.empty()) return;
    const bool styleBold =
        text.fontStyle() == FontStyle::Bold || text.fontStyle() == FontStyle::BoldAndItalic;
    const bool styleItalic =
        text.fontStyle() == FontStyle::Italic || text.fontStyle() == FontStyle::BoldAndItalic;

    // One quad per glyph (bottom left, top left, top right, bottom right). A modifier that adds
    // copies of the quads (shadows, outlines) repeats the glyph order, hence the modulo.
    const std::size_t quads = verts.size() / 4;
    for (std::size_t q = 0; q < quads; ++q) {
        // With 5 glyphs and 10 quads, quad 7 is the second copy of glyph 2.
        const LaidGlyph& g = *glyphs[q % glyphs.size()];
        // A glyph whose run index is out of range falls back to the style of the whole text.
        const TextRun* run = g.run >= 0 && static_cast<std::size_t>(g.run) < runs.size()
                                 ? &runs[static_cast<std::size_t>(g.run)]
                                 : nullptr;
        const SDL_FPoint bl = screen[q * 4], tl = screen[q * 4 + 1], br = screen[q * 4 + 3];
        const float height = Length(bl, tl);
        // Skips quads too flat to show anything, and keeps a zero box height out of the division
        // that follows.
        if (height < 0.5f || g.box.height <= 0) continue;
        // Asks for the glyph at the size it has on screen instead of stretching one. A size of 20
        // in a box 24 high, shown 48 high, gives 20 * 48 / 24 = 40.
        const int pixelSize = static_cast<int>(std::lround(g.size * height / g.box.height));
        const TextRenderer::Glyph& glyph =
            text_.GetGlyph(g.character, pixelSize, styleBold || (run && run->bold),
                           styleItalic || (run && run->italic));
        if (!glyph.texture || glyph.height <= 0) continue;
        // The glyph picture keeps its own aspect along the quad's direction.
        const float across = Length(bl, br);
        // The unit vector along the quad's bottom edge, so rotated text stays rotated. A quad
        // without width has no direction and is taken as horizontal.
        SDL_FPoint right = across > 0 ? SDL_FPoint{(br.x - bl.x) / across, (br.y - bl.y) / across}
                                      : SDL_FPoint{1, 0};
        // The width follows from the glyph picture, not from the quad: a 12 x 24 picture shown 48
        // high is 24 wide. The quad's right edge gives the direction only.
        const float width =
            static_cast<float>(glyph.width) * height / static_cast<float>(glyph.height);
        const SDL_FPoint pos[4] = {bl,
                                   tl,
                                   {tl.x + right.x * width, tl.y + right.y * width},
                                   {bl.x + right.x * width, bl.y + right.y * width}};
        SDL_Color cols[4];
        for (int i = 0; i < 4; ++i)
            cols[i] = Multiply(ToSdl(verts[q * 4 + static_cast<std::size_t>(i)].color), factor);
        // The whole glyph texture, with v = 1 at the bottom corners because texture rows run
        // downwards.
        const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        AddQuad(glyph.texture, pos, cols, uv);
        ++stats_.glyphs;
    }
}

void SceneRenderer::DrawLabel(const std::string& key, const SDL_FPoint* corners, int count) {
    float minX = corners[0].x, minY = corners[0].y, maxX = corners[0].x, maxY = corners[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
    }
    const float h = maxY - minY;
    // Too small for a readable key. It also keeps the width passed below at 2 or more after the
    // margins are taken off.
    if (h < 6 || maxX - minX < 6) return;
    // The placeholder may still be queued as triangles, and drawn later it would cover its own
    // label.
    Flush();
    // A third of the height, held between 8 and 16: a box 30 high gets 10, one 90 high gets 16.
    const int size = static_cast<int>(std::clamp(h / 3, 8.0f, 16.0f));
    text_.DrawLine(key, minX + 2, minY + 2, maxX - minX - 4, size, SDL_Color{20, 20, 20, 255});
    ++stats_.drawCalls;
}

// --- batching ---

void SceneRenderer::AddQuad(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_Color col[4],
                            const SDL_FPoint uv[4], const CachedTexture* picture) {
    // True means the quad is dealt with, possibly by drawing nothing, and must not be queued as
    // well.
    if (DrawRect(texture, pos, col, uv, picture)) return;
    if (texture != batch_.texture) Flush();
    batch_.texture = texture;
    const int base = static_cast<int>(batch_.vertices.size());
    for (int i = 0; i < 4; ++i) batch_.vertices.push_back(SDL_Vertex{pos[i], col[i], uv[i]});
    // Two triangles that share the diagonal from bottom left to top right.
    for (int i : {0, 1, 2, 2, 3, 0}) batch_.indices.push_back(base + i);
}

// An upright quad of one colour is a plain fill or a texture copy: in the software renderer
// these are far cheaper than triangles.
bool SceneRenderer::DrawRect(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_Color col[4],
                             const SDL_FPoint uv[4], const CachedTexture* picture) {
    // Projection leaves small rounding errors, so edges within a hundredth of a pixel still count
    // as upright.
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    // Bottom left, top left, top right, bottom right.
    if (!same(pos[0].x, pos[1].x) || !same(pos[2].x, pos[3].x) || !same(pos[0].y, pos[3].y) ||
        !same(pos[1].y, pos[2].y))
        return false;
    // A fill or a copy takes a single colour, so a gradient between the corners needs triangles.
    for (int i = 1; i < 4; ++i)
        if (col[i].r != col[0].r || col[i].g != col[0].g || col[i].b != col[0].b ||
            col[i].a != col[0].a)
            return false;
    // This quad is drawn immediately, so everything queued earlier has to reach the renderer first
    // or it would end up on top.
    Flush();
    // A mirrored transform can swap left and right or top and bottom. The rectangle must have a
    // positive size, so the swap is dropped here and accounted for in the flip below.
    const float x0 = std::min(pos[0].x, pos[3].x), x1 = std::max(pos[0].x, pos[3].x);
    const float y0 = std::min(pos[0].y, pos[1].y), y1 = std::max(pos[0].y, pos[1].y);
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    ++stats_.drawCalls;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, col[0].r, col[0].g, col[0].b, col[0].a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = std::min(uv[0].x, uv[3].x), u1 = std::max(uv[0].x, uv[3].x);
    const float v0 = std::min(uv[0].y, uv[1].y), v1 = std::max(uv[0].y, uv[1].y);
    // Back from texture fractions to whole pixels: u from 0.5 to 0.75 of 128 gives x = 64 and a
    // width of 32. Rounding absorbs the float error of the way there.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                       static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    // A cut of less than half a pixel shows nothing; returning false would send it to the
    // triangles instead.
    if (src.w <= 0 || src.h <= 0) return true;
    int flip = SDL_FLIP_NONE;
    if (uv[0].x > uv[3].x) flip |= SDL_FLIP_HORIZONTAL;
    if (uv[0].y < uv[1].y) flip |= SDL_FLIP_VERTICAL;  // texture rows grow downwards
    // Toggled rather than set, because two mirrorings cancel out: a sprite with flipX under a
    // horizontally mirrored transform appears the right way round.
    if (pos[0].x > pos[3].x) flip ^= SDL_FLIP_HORIZONTAL;
    if (pos[0].y < pos[1].y) flip ^= SDL_FLIP_VERTICAL;
    // Stretching and blending cost the software renderer most of a frame; a graphics card does
    // both for free, and its batches stay whole when every copy blends.
    bool opaque = picture && picture->opaque && software_;
    const SDL_Rect* from = &src;
    if (picture && software_ && textures_.sizedCopies()) {
        // The size the renderer would stretch the cut to: made once, then copied as it is.
        float sx = 1, sy = 1;
        // dst is in logical units, while the copy must match the output's real pixels: a width of
        // 100 at a scale of 1.5 asks for 150.
        SDL_RenderGetScale(renderer_, &sx, &sy);
        const int outW = static_cast<int>(dst.w * sx), outH = static_cast<int>(dst.h * sy);
        // A cut already at its output size and not flipped gains nothing from a copy.
        if (outW != src.w || outH != src.h || flip != SDL_FLIP_NONE) {
            // Null is allowed and leaves the ordinary stretching copy in place.
            if (const SizedTexture* sized = textures_.Sized(*picture, src, outW, outH, flip)) {
                texture = sized->texture;
                opaque = sized->opaque;
                // The sized copy already contains the cut, the scaling and the flip, so it is used
                // whole; applying the flip again would undo it.
                from = nullptr;
                flip = SDL_FLIP_NONE;
            }
        }
    }
    // Blending costs a read of what is below: an opaque picture drawn fully opaque covers it.
    SDL_SetTextureBlendMode(texture,
                            opaque && col[0].a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, col[0].r, col[0].g, col[0].b);
    SDL_SetTextureAlphaMod(texture, col[0].a);
    SDL_RenderCopyExF(renderer_, texture, from, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    // Colour and alpha modulation stay with the texture, so they are put back to neutral for its
    // next use.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Draws the queued triangles in one call and empties the queue; with nothing queued it makes no
// call.
void SceneRenderer::Flush() {
    if (!batch_.vertices.empty()) {
        SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(),
                           static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                           static_cast<int>(batch_.indices.size()));
        ++stats_.drawCalls;
    }
    // Clearing keeps the vectors' memory for the next batch. The texture may stay as it is, since
    // whoever adds vertices sets it first.
    batch_.vertices.clear();
    batch_.indices.clear();
}

bool SceneRenderer::MaskedClip(const Renderer::SortingKey& key,
                               const std::vector<const SpriteMask*>& masks, const Camera* camera,
                               const SDL_Rect* within, SDL_Rect& out) const {
    if (masks.empty()) return false;
    const std::optional<Rect> shape = SpriteMask::ClipFor(key, masks);
    // False means the sprite is drawn unclipped and `out` is left untouched. That differs from
    // true with an empty rectangle, where the sprite is masked away entirely.
    if (!shape) return false;
    // The shape's corners on the screen (through the camera for the world's masks).
    Vector3 a{shape->xMin(), shape->yMin(), 0}, b{shape->xMax(), shape->yMax(), 0};
    if (camera) a = camera->WorldToScreenPoint(a), b = camera->WorldToScreenPoint(b);
    const SDL_FPoint p = ToRenderer(a), q = ToRenderer(b);
    // The corners are ordered again after the conversion, because turning y over makes the shape's
    // lower corner the larger y. Rounding outwards keeps partly covered pixels.
    const int x0 = static_cast<int>(std::floor(std::min(p.x, q.x)));
    const int y0 = static_cast<int>(std::floor(std::min(p.y, q.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(p.x, q.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(p.y, q.y)));
    out = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (within) Intersect(out, *within);
    return true;
}

// Sets the renderer's clip, or removes it when `clip` is null. An unchanged clip returns early,
// which lets graphics under the same mask share a batch.
void SceneRenderer::SetClip(const SDL_Rect* clip) {
    const bool same = clip ? (clipSet_ && SDL_RectEquals(clip, &clip_)) : !clipSet_;
    if (same) return;
    // The queued triangles belong to the old clip, so they must be drawn before it changes.
    Flush();
    clipSet_ = clip != nullptr;
    // Copied by value, since callers pass the address of a local rectangle.
    if (clip) clip_ = *clip;
    SDL_RenderSetClipRect(renderer_, clip);
}

}  // namespace engine::sdl
