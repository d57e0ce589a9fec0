// UiGeometry.cpp -- vertex packing and batching for the UI draw list.
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiTree.h"

namespace engine {

// Writes vertices, indices, batches and covers into the UI draw list. AddQuad() packs its colour
// once, adds four vertices mapped to the screen, then two triangles, and may note a cover.
// SetTransform() and SetTexture() only set state that later calls read, so they must come before
// the vertices and triangles they apply to.
uint32_t PackColor(const Color& c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Color UnpackColor(uint32_t v) {
    return {(v & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 24) & 0xff) / 255.0f};
}

uint32_t UiGeometry::AddVertexPacked(Vec2 pos, Vec2 uv, uint32_t rgba) {
    Vec2 p = m_.Apply(pos);
    list_.vertices.push_back({p.x, p.y, uv.x, uv.y, rgba});
    return static_cast<uint32_t>(list_.vertices.size() - 1);
}

void UiGeometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    auto& batches = list_.batches;
    // Only the last batch can grow. Going back to an earlier texture or clip starts a new batch,
    // which keeps the drawing order.
    if (batches.empty() || batches.back().texture != texture_ || batches.back().alphaTexture != alphaTexture_ ||
        !(batches.back().clip == clip_)) {
        UiBatch batch;
        batch.texture = texture_;
        batch.alphaTexture = alphaTexture_;
        batch.clip = clip_;
        batch.firstIndex = static_cast<uint32_t>(list_.indices.size());
        batches.push_back(batch);
    }
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
    batches.back().indexCount += 3;
}

void UiGeometry::AddQuad(Vec2 mn, Vec2 mx, Vec2 uvMin, Vec2 uvMax, const Color& c) {
    const uint32_t rgba = pack(c);
    uint32_t i0 = AddVertexPacked(mn, uvMin, rgba);
    uint32_t i1 = AddVertexPacked({mn.x, mx.y}, {uvMin.x, uvMax.y}, rgba);
    uint32_t i2 = AddVertexPacked(mx, uvMax, rgba);
    uint32_t i3 = AddVertexPacked({mx.x, mn.y}, {uvMax.x, uvMin.y}, rgba);
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
    // Tests the packed alpha, so group alpha and rounding are already in it. The triangles must be
    // added first, because the cover refers to the last batch.
    if (rgba >> 24 == 255 && m_.b == 0 && m_.c == 0 && !alphaTexture_) noteCover(list_.vertices[i0], list_.vertices[i2]);
}

void UiGeometry::noteCover(const UiVertex& a, const UiVertex& b) {
    const auto* pixels = dynamic_cast<const Texture2D*>(texture_);
    // Only a Texture2D can be asked about its pixels here; a texture of another type is stored
    // with the cover instead.
    if (pixels && !pixels->OpaqueIn(a.u, a.v, b.u, b.v)) return;
    const Rect quad{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // Set beforehand because intersect() leaves the flag alone when there is no clip.
    bool empty = !(quad.width > 0 && quad.height > 0);
    const Rect seen = detail::intersect(clip_, quad, empty);
    if (empty) return;
    list_.covers.push_back({seen, list_.batches.size() - 1, pixels ? nullptr : texture_});
}

}  // namespace engine
