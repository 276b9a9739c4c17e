#pragma once
// Draws a frame of the scene: the world camera by camera (by depth; each camera's sprites that
// its culling mask sees, by sorting layer and order), then the UI canvases by sorting order
// (each canvas's graphics back to front: images with their fills and colours, texts glyph by
// glyph, masks as clip rectangles, canvas-group alpha and the vertex colours left by mesh
// modifiers; a canvas drawn through a camera only when that camera sees the canvas's layer).
// A sprite that a sprite mask covers is clipped to the mask's rectangle.
// A sprite whose picture is missing is drawn as a tinted rectangle with its key.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class SpriteMask;
class SpriteRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace engine::sdl {

class TextureCache;
class TextRenderer;
struct CachedTexture;

struct DrawStats {
    int sprites = 0;
    int graphics = 0;
    int placeholders = 0;
    int glyphs = 0;
    int drawCalls = 0;
};

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text);

    // Draws everything into the renderer's logical area (Screen::width x Screen::height).
    void Draw();
    const DrawStats& lastFrame() const { return stats_; }

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // The world sprites (those under no screen canvas) the camera sees, then its particles.
    void DrawCamera(const Camera& camera, const std::vector<SpriteRenderer*>& worldSprites);
    // Through the camera; none: the transform is in screen pixels (a screen canvas's sprite).
    void DrawSprite(const SpriteRenderer& sr, const Camera* camera);
    // The screen canvases bottom first, each screen sprite drawn among them by its sorting layer
    // and order (after a canvas of the same sorting).
    void DrawCanvasesAndScreenSprites(const std::vector<SpriteRenderer*>& screenSprites);
    void DrawParticles(const ParticleSystem& ps, const Camera& camera);
    void DrawCanvas(Canvas& canvas);
    void DrawGraphic(Graphic& graphic, Canvas& canvas);
    void DrawText(Text& text, const std::vector<SDL_FPoint>& screen, SDL_Color factor);
    void DrawLabel(const std::string& key, const SDL_FPoint* corners, int count);

    // Adds a quad (four corners in order around it) to the batch of its texture.
    // `picture`: the sprite picture the texture is of, when it is one (it may then be drawn from
    // a copy at its on-screen size, and without blending where it is opaque).
    void AddQuad(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_Color col[4],
                 const SDL_FPoint uv[4], const CachedTexture* picture = nullptr);
    bool DrawRect(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_Color col[4],
                  const SDL_FPoint uv[4], const CachedTexture* picture);
    void Flush();
    void SetClip(const SDL_Rect* clip);
    // The clip of a sprite sorted by `key` that one of `masks` covers (renderer coordinates,
    // within `within` when given); false when none covers it.
    bool MaskedClip(const Renderer::SortingKey& key, const std::vector<const SpriteMask*>& masks,
                    const Camera* camera, const SDL_Rect* within, SDL_Rect& out) const;

    // Screen pixels (origin bottom left) to the renderer's logical coordinates (origin top left).
    SDL_FPoint ToRenderer(Vector3 screen) const;

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& text_;
    Batch batch_;
    // This frame's enabled sprite masks: those under a screen canvas, and the world's.
    std::vector<const SpriteMask*> screenMasks_, worldMasks_;
    bool clipSet_ = false;
    SDL_Rect clip_{};
    DrawStats stats_;
    float screenHeight_ = 0;
    bool software_ = false;
};

}  // namespace engine::sdl
