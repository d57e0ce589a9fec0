// UiGeometry.h -- how graphics write their triangles into the frame's UI draw list.
#pragma once
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Affine2.h"

namespace engine {

uint32_t PackColor(const Color& c);
Color UnpackColor(uint32_t rgba);

// Positions are given in the graphic's rect space; the writer maps them to screen pixels, applies the
// group alpha, and batches consecutive triangles of the same texture and clip.
class UiGeometry {
public:
    explicit UiGeometry(UiDrawList& list) : list_(list) {}
    void SetTransform(const Affine2& toScreen, float alpha, const Rect& clip) {
        m_ = toScreen;
        alpha_ = alpha;
        clip_ = clip;
    }
    void SetTexture(const TextureBase* texture, bool alphaTexture) {
        texture_ = texture;
        alphaTexture_ = alphaTexture;
    }
    uint32_t AddVertex(Vec2 pos, Vec2 uv, const Color& c) { return AddVertexPacked(pos, uv, pack(c)); }
    // With the colour already packed by pack() (group alpha applied): quads pack once for four corners.
    uint32_t AddVertexPacked(Vec2 pos, Vec2 uv, uint32_t rgba);
    uint32_t pack(const Color& c) const { return PackColor({c.r, c.g, c.b, c.a * alpha_}); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned quad in rect space.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& c);
    UiDrawList& list() { return list_; }
    // Screen pixels per canvas unit of the canvas being drawn (text bakes its glyphs at that size).
    float canvasScale = 1;

private:
    // A quad's opposite corners, already on screen: noted as a cover when nothing of the view shows through it.
    void noteCover(const UiVertex& a, const UiVertex& b);
    UiDrawList& list_;
    Affine2 m_;
    float alpha_ = 1;
    Rect clip_{};
    const TextureBase* texture_ = nullptr;
    bool alphaTexture_ = false;
};

}  // namespace engine
