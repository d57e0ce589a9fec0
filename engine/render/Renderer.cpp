// Renderer.cpp -- camera passes (clear, cull, opaque by material, transparent far to near, particles), then the UI.
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NormalMatrix.h"
#include "engine/render/Occluder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/UiDrawList.h"

namespace engine {
bool Renderer::Init(std::string& whyNot) {
    for (int v = 0; v < kSurfaceVariants; ++v) {
        const std::string defines = std::string("#version 330 core\n#define TEXTURED ") + (v & kTextured ? "1" : "0") +
                                    "\n#define DOUBLE_SIDED " + (v & kDoubleSided ? "1" : "0") + "\n";
        GlProgram& s = surface_[v];
        if (!s.Build((defines + Shaders::kSurfaceVertex).c_str(), (defines + Shaders::kSurfaceFragment).c_str(), whyNot))
            return false;
        u_[v] = {s.Uniform("uModel"),    s.Uniform("uNormalMat"), s.Uniform("uViewProj"), s.Uniform("uColor"),
                 s.Uniform("uTex"),      s.Uniform("uTiling"),    s.Uniform("uLit"),      s.Uniform("uEmission"),
                 s.Uniform("uSunDir"),   s.Uniform("uSunColor"),  s.Uniform("uAmbient"),  s.Uniform("uCameraPos"),
                 s.Uniform("uFogMode"),  s.Uniform("uFogColor"),  s.Uniform("uFogParams"), s.Uniform("uOffset")};
    }
    if (!sky_.Build(Shaders::kSkyVertex, Shaders::kSkyFragment, whyNot)) return false;
    if (!sprites_.Init(whyNot)) return false;
    skyInvViewProj_ = sky_.Uniform("uInvViewProj");
    skySky_ = sky_.Uniform("uSky");
    skyHorizon_ = sky_.Uniform("uHorizon");
    skyCorners_ = sky_.Uniform("uCorners");
    glGenVertexArrays(1, &skyVao_);
    return true;
}

Renderer::~Renderer() {
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneColor_) glDeleteRenderbuffers(1, &sceneColor_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (queries_[0]) glDeleteQueries(kQueries, queries_);
}

uint32_t Renderer::sceneTarget(int width, int height) {
    if (sceneFbo_ && sceneW_ == width && sceneH_ == height) return sceneFbo_;
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenRenderbuffers(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    sceneW_ = width;
    sceneH_ = height;
    return sceneFbo_;
}

namespace {
// The 3D view's counts in a measured frame: the queries' targets and the stats they fill.
struct SceneCount {
    GLenum target;
    long long Renderer::Stats::*into;
};
constexpr SceneCount kSceneCounts[] = {{GL_FRAGMENT_SHADER_INVOCATIONS_ARB, &Renderer::Stats::sceneFragments},
                                       {GL_SAMPLES_PASSED, &Renderer::Stats::sceneShaded},
                                       {GL_VERTEX_SHADER_INVOCATIONS_ARB, &Renderer::Stats::sceneVertices},
                                       {GL_CLIPPING_INPUT_PRIMITIVES_ARB, &Renderer::Stats::sceneTriangles},
                                       {GL_CLIPPING_OUTPUT_PRIMITIVES_ARB, &Renderer::Stats::sceneTrianglesKept}};
}  // namespace

void Renderer::RenderFrame(int width, int height) {
    stats_ = {};
    const auto& renderers = ActiveSet<MeshRenderer>::items();
    statics_.Update(renderers);

    // Render-texture cameras first (their images are used by the others and the UI), then by depth.
    const auto& all = Camera::allCameras();
    cameras_.assign(all.begin(), all.end());
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    // Below full scale the window's cameras draw into the corner of an offscreen target, stretched over the
    // window afterwards; at full scale straight into the window, with no copy.
    const float scale = resolution_.scale();
    const bool scaled = scale < 1 && width > 0 && height > 0;
    const int viewW = scaled ? std::max(1, static_cast<int>(static_cast<float>(width) * scale + 0.5f)) : width;
    const int viewH = scaled ? std::max(1, static_cast<int>(static_cast<float>(height) * scale + 0.5f)) : height;
    const uint32_t target = scaled ? sceneTarget(width, height) : 0;
    stats_.scale = scaled ? scale : 1;
    // Under a camera's picture over the whole window the window's own cameras would not be seen: that camera
    // draws into the window in the picture's place, at the 3D view's scale, and the UI starts above it.
    const UiDrawList& ui = UiDrawList::Frame();
    Camera* pictured = nullptr;
    const int picture = windowPicture(ui, width, height, pictured);
    gatherUiCovers(ui, picture, width, height, viewW, viewH);
    const bool count = countFragments_ && epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query");
    static_assert(std::size(kSceneCounts) + 1 == kQueries, "a query for each of the 3D view's counts and the UI's");
    if (count && !queries_[0]) glGenQueries(kQueries, queries_);
    if (count)
        for (size_t i = 0; i < std::size(kSceneCounts); ++i) glBeginQuery(kSceneCounts[i].target, queries_[i]);
    // Where no camera draws, the window shows black rather than an old frame.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, viewW, viewH);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // left-handed space: front faces wind clockwise
    const int64_t frame = Time::frameCount();
    for (Camera* cam : cameras_) {
        const bool intoTexture = cam->targetTexture && cam != pictured;
        if (intoTexture && !cam->DueToRender(frame)) continue;  // its texture keeps the last picture
        if (!intoTexture && pictured && cam != pictured) continue;
        drawCamera(*cam, cam == pictured, target, viewW, viewH);
        if (intoTexture) cam->RenderedIn(frame);
    }

    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, viewW, viewH, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    constexpr size_t uiQuery = std::size(kSceneCounts);
    if (count) {
        for (const SceneCount& c : kSceneCounts) glEndQuery(c.target);
        glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries_[uiQuery]);
    }
    stats_.drawCalls += sprites_.DrawUi(ui, static_cast<size_t>(picture + 1), width, height, cache_);
    if (count) {
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
        auto result = [&](size_t i) {
            GLuint64 n = 0;
            glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &n);
            return static_cast<long long>(n);
        };
        for (size_t i = 0; i < uiQuery; ++i) stats_.*kSceneCounts[i].into = result(i);
        stats_.uiFragments = result(uiQuery);
    }
}

int Renderer::windowPicture(const UiDrawList& ui, int width, int height, Camera*& camera) const {
    camera = nullptr;
    for (size_t k = 0; k < ui.batches.size(); ++k) {
        const UiBatch& b = ui.batches[k];
        if (!b.texture || b.indexCount != 6 || b.clip.width > 0 || b.firstIndex + 6 > ui.indices.size() ||
            b.texture->width() != width || b.texture->height() != height)
            continue;
        const auto cam = std::find_if(cameras_.begin(), cameras_.end(), [&](const Camera* c) {
            const Rect& r = c->rect;
            const bool whole = r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
            return c->targetTexture.get() == b.texture && whole && c->ClearsOpaque();
        });
        if (cam == cameras_.end()) continue;
        // Two triangles, each vertex white at a corner of the window with the same corner of the picture, and
        // each triangle three corners leaving out the one opposite the other's (corners numbered by bit 0
        // right, bit 1 top; as bits, the two left out are 1001 or 0110 together).
        unsigned used[2] = {0, 0};
        bool corners = true;
        for (uint32_t i = 0; i < 6 && corners; ++i) {
            const UiVertex& v = ui.vertices[ui.indices[b.firstIndex + i]];
            const bool right = std::abs(v.x - static_cast<float>(width)) < 0.5f, top = std::abs(v.y - static_cast<float>(height)) < 0.5f;
            corners = (right || std::abs(v.x) < 0.5f) && (top || std::abs(v.y) < 0.5f) && v.u == (right ? 1.0f : 0.0f) &&
                      v.v == (top ? 1.0f : 0.0f) && v.rgba == 0xffffffffu;
            used[i / 3] |= 1u << ((right ? 1 : 0) + (top ? 2 : 0));
        }
        const unsigned out = (used[0] ^ 15u) | (used[1] ^ 15u);
        if (corners && std::popcount(used[0]) == 3 && std::popcount(used[1]) == 3 && (out == 9u || out == 6u)) {
            camera = *cam;
            return static_cast<int>(k);
        }
    }
    return -1;
}

void Renderer::drawCamera(Camera& cam, bool intoWindow, uint32_t windowFramebuffer, int windowW, int windowH) {
    ++stats_.cameras;
    Rect pr = cam.pixelRect();
    if (cam.targetTexture && !intoWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, cache_.FramebufferFor(*cam.targetTexture));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        pr = {cam.rect.x * static_cast<float>(windowW), cam.rect.y * static_cast<float>(windowH),
              cam.rect.width * static_cast<float>(windowW), cam.rect.height * static_cast<float>(windowH)};
    }
    auto x = static_cast<GLint>(pr.x), y = static_cast<GLint>(pr.y);
    auto w = static_cast<GLsizei>(pr.width + 0.5f), h = static_cast<GLsizei>(pr.height + 0.5f);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);

    const Mat4 view = cam.worldToCameraMatrix();
    const Mat4 viewProj = cam.projectionMatrix() * view;
    clear(cam);
    const bool intoTarget = cam.targetTexture && !intoWindow;
    if (!intoTarget && cam.clearFlags != Camera::ClearFlags::Nothing) coverUi(x, y, w, h);
    collect(cam, viewProj, static_cast<float>(h));
    setFrameUniforms(cam, viewProj);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Near to far: the depth test then rejects hidden pixels before they are shaded.
    std::sort(opaque_.begin(), opaque_.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
    drawList(opaque_);
    if (cam.clearFlags == Camera::ClearFlags::Skybox) drawSky(viewProj);

    std::sort(transparent_.begin(), transparent_.end(), [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawList(transparent_);
    glDepthMask(GL_TRUE);

    stats_.drawCalls += sprites_.DrawParticles(cam, view, viewProj, cache_);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::gatherUiCovers(const UiDrawList& ui, int picture, int width, int height, int viewW, int viewH) {
    uiCovers_.clear();
    if (width <= 0 || height <= 0) return;
    const float sx = static_cast<float>(viewW) / static_cast<float>(width), sy = static_cast<float>(viewH) / static_cast<float>(height);
    // Scaled up to the window, a scene pixel is blended into its neighbours: one more is left at each edge.
    const float margin = viewW != width || viewH != height ? 1.0f : 0.0f;
    // Each rect costs a draw of its own: small ones save less than that.
    constexpr int kMinPixels = 32 * 32;
    // Along one axis, the pixels whose centres lie inside [from, to] scaled, not on its edge: rounded inwards.
    auto inside = [margin](float from, float to, float scale, int pixels) {
        return std::pair{std::max(std::floor(from * scale - 0.5f) + 1 + margin, 0.0f),
                         std::min(std::ceil(to * scale - 0.5f) - margin, static_cast<float>(pixels))};
    };
    for (const UiCover& c : ui.covers) {
        if (static_cast<int>(c.batch) <= picture) continue;
        if (c.picture && std::none_of(cameras_.begin(), cameras_.end(), [&](const Camera* cam) {
                return cam->targetTexture.get() == c.picture && cam->ClearsOpaque();
            }))
            continue;
        const auto [x0, x1] = inside(c.rect.x, c.rect.x + c.rect.width, sx, viewW);
        const auto [y0, y1] = inside(c.rect.y, c.rect.y + c.rect.height, sy, viewH);
        if (!(x1 > x0 && y1 > y0) || (x1 - x0) * (y1 - y0) < kMinPixels) continue;
        uiCovers_.push_back({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
    }
}

void Renderer::coverUi(int x, int y, int w, int h) {
    if (uiCovers_.empty()) return;
    glClearDepth(0);
    for (const PixelRect& r : uiCovers_) {
        const int x0 = std::max(r.x, x), y0 = std::max(r.y, y), x1 = std::min(r.x + r.w, x + w), y1 = std::min(r.y + r.h, y + h);
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepth(1);
    glScissor(x, y, w, h);
}

void Renderer::clear(const Camera& cam) {
    switch (cam.clearFlags) {
        case Camera::ClearFlags::SolidColor: {
            const Color& c = cam.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::ClearFlags::Skybox: {  // to the horizon's colour; the sky above it is drawn after the opaque geometry
            const Color& h = RenderSettings::current().horizonColor;
            glClearColor(h.r, h.g, h.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }
}

int SkyAboveHorizon(const Mat4& invViewProj, Vec2 out[5]) {
    // The view ray's height through a point of the view, as the sky shader finds it: far point minus near.
    auto rise = [&](float x, float y) {
        const Vec4 a = invViewProj * Vec4{x, y, -1, 1}, b = invViewProj * Vec4{x, y, 1, 1};
        return b.y / b.w - a.y / a.w;
    };
    // Linear across the view (far minus near is the ray scaled by a constant), so it is known from three
    // points; the square of the view is cut along where it is zero.
    const float c = rise(0, 0), dx = rise(1, 0) - c, dy = rise(0, 1) - c;
    const Vec2 square[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = square[i], q = square[(i + 1) % 4];
        const float fp = c + dx * p.x + dy * p.y, fq = c + dx * q.x + dy * q.y;
        if (fp > 0) out[n++] = p;
        if ((fp > 0) != (fq > 0)) out[n++] = p + (q - p) * (fp / (fp - fq));
    }
    return n;
}

void Renderer::drawSky(const Mat4& viewProj) {
    // At the far plane, after the opaque geometry: only the pixels nothing covers are shaded. Below the
    // horizon the sky is the horizon's colour, which the camera cleared to, so only the part above is drawn.
    const auto& rs = RenderSettings::current();
    Mat4 inv = viewProj.Inverse();
    Vec2 corners[5];
    const int n = SkyAboveHorizon(inv, corners);
    if (n < 3) return;
    glUseProgram(sky_.id());
    glUniformMatrix4fv(skyInvViewProj_, 1, GL_FALSE, inv.m);
    glUniform2fv(skyCorners_, n, &corners[0].x);
    glUniform3f(skySky_, rs.skyColor.r, rs.skyColor.g, rs.skyColor.b);
    glUniform3f(skyHorizon_, rs.horizonColor.r, rs.horizonColor.g, rs.horizonColor.b);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLE_FAN, 0, n);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

void Renderer::collect(const Camera& cam, const Mat4& viewProj, float pixelsHigh) {
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum = Frustum::FromViewProjection(viewProj);
    const Vec3 eye = cam.node()->position();
    // Past the linear fog's end a surface is pure fog colour: what lies wholly beyond it is not drawn.
    const auto& rs = RenderSettings::current();
    const float reach = rs.fog && rs.fogMode == RenderSettings::FogMode::Linear ? rs.fogEndDistance : cam.farClipPlane;
    auto outOfReach = [&](const Bounds& b, float limit) {
        const Vec3 nearest{std::clamp(eye.x, b.min.x, b.max.x), std::clamp(eye.y, b.min.y, b.max.y),
                           std::clamp(eye.z, b.min.z, b.max.z)};
        return (nearest - eye).SqrLength() > limit * limit;
    };
    auto add = [&](Mesh* mesh, const Material* mat, const Mat4* model, Mesh::SubMesh sub, const Bounds& world) {
        float d = Vec3::Distance(world.center(), eye);
        (mat->transparent ? transparent_ : opaque_).push_back({mesh, mat, model, sub, d});
    };
    // Draw ranges measure in the reference view's metres, an affine function of the distance (constant when
    // orthographic): worked out once a camera rather than a cell.
    const float rangeAt0 = cam.DrawRangeDistance(0, pixelsHigh), rangePerMetre = cam.DrawRangeDistance(1, pixelsHigh) - rangeAt0;
    auto rangeDistance = [&](const Vec3& p) { return rangeAt0 + rangePerMetre * Vec3::Distance(p, eye); };
    // The buildings in view first, into a small depth buffer: what lies wholly behind them is not sent.
    occlusion_.Begin(viewProj);
    for (const Occluder* o : ActiveSet<Occluder>::items()) {
        if (!(cam.cullingMask & Layers::Mask(o->node()->layer()))) continue;
        const Mat4& model = o->node()->localToWorld();
        const Bounds all = Frustum::Transform(o->bounds(), model);
        if (!frustum.Intersects(all) || outOfReach(all, reach)) continue;
        const Vec3 eyeLocal = model.Inverse().MultiplyPoint(eye);
        for (const Bounds& box : o->boxes()) {
            const Bounds world = Frustum::Transform(box, model);
            if (frustum.Intersects(world) && !outOfReach(world, reach)) occlusion_.AddBox(box, model, eyeLocal);
        }
    }
    occlusion_.Finish();
    auto hidden = [&](const Bounds& b) {
        if (!occlusion_.Hides(b)) return false;
        ++stats_.occluded;
        return true;
    };
    // A block of static geometry, a cell of it or a part of a cell: in the view, within the fog and not hidden.
    auto seen = [&](const Bounds& b) { return frustum.Intersects(b) && !outOfReach(b, reach) && !hidden(b); };
    for (const auto& b : statics_.batches()) {
        if (!(cam.cullingMask & Layers::Mask(b->layer))) continue;
        const Bounds& block = b->mesh.bounds();
        if (!seen(block)) {
            stats_.culled += static_cast<int>(b->cells.size());
            continue;
        }
        // Far off, the cells next to each other in a batch draw at once: there the count of draws matters
        // more than their order near to far.
        const bool merge = outOfReach(block, kMergeReach);
        StaticBatches::ForEachRange(
            *b, merge,
            [&](const StaticBatches::Cell& c) {
                const bool kept = b->InDrawRange(rangeDistance(c.centre)) && seen(c.bounds);
                if (!kept) ++stats_.culled;
                return kept;
            },
            [&](const StaticBatches::Cluster& c) { return seen(c.bounds); },
            [&](Mesh::SubMesh range, const Bounds& bounds) {
                ++stats_.staticBatchesDrawn;
                add(&b->mesh, b->material.get(), nullptr, range, bounds);
            });
    }
    for (MeshRenderer* r : ActiveSet<MeshRenderer>::items()) {
        Mesh* mesh = r->sharedMesh().get();
        if (!mesh || StaticBatches::Covers(r) || r->materialCount() == 0) continue;
        if (!(cam.cullingMask & Layers::Mask(r->node()->layer()))) continue;
        const Mat4& model = r->node()->localToWorld();
        Bounds world = Frustum::Transform(mesh->bounds(), model);
        // Small things (street furniture, pick-ups) are a few pixels far off: dropped sooner.
        const bool small = world.extents().SqrLength() < kSmallRadius * kSmallRadius;
        if (!r->InDrawRange(rangeDistance(world.center())) || !frustum.Intersects(world) ||
            outOfReach(world, small ? std::min(reach, kSmallReach) : reach) || hidden(world)) {
            ++stats_.culled;
            continue;
        }
        ++stats_.renderersDrawn;
        for (size_t s = 0; s < mesh->subMeshCount(); ++s) {
            const Material* mat = r->sharedMaterial(std::min(s, r->materialCount() - 1));
            if (mat) add(mesh, mat, &model, mesh->subMesh(s), world);
        }
    }
}

void Renderer::setFrameUniforms(const Camera& cam, const Mat4& viewProj) {
    const auto& rs = RenderSettings::current();
    Light* sun = Light::sun();
    const Vec3 dir = sun ? sun->direction().Normalized() : Vec3{0, -1, 0};
    const Color sc = sun ? sun->color * sun->intensity : Color::black();
    const Vec3 eye = cam.node()->position();
    for (int v = 0; v < kSurfaceVariants; ++v) {
        const SurfaceUniforms& u = u_[v];
        glUseProgram(surface_[v].id());
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, viewProj.m);
        glUniform1i(u.tex, 0);
        glUniform3f(u.ambient, rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
        glUniform3f(u.sunDir, dir.x, dir.y, dir.z);
        glUniform3f(u.sunColor, sc.r, sc.g, sc.b);
        glUniform3f(u.cameraPos, eye.x, eye.y, eye.z);
        glUniform1i(u.fogMode, !rs.fog ? 0 : (rs.fogMode == RenderSettings::FogMode::Linear ? 1 : 2));
        glUniform3f(u.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
        glUniform3f(u.fogParams, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
    }
}

void Renderer::drawList(std::vector<Draw>& list) {
    if (list.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    // Meshes without tints or emissions read these constants (context state, not the vertex array's).
    glVertexAttrib3f(GpuCache::kTint, 1, 1, 1);
    glVertexAttrib3f(GpuCache::kEmission, 0, 0, 0);
    const Material* bound = nullptr;
    int program = -1;
    // Each program keeps its own uniforms: the model a program last got in this list, if any.
    const Mat4* programModel[kSurfaceVariants] = {};
    bool programHasModel[kSurfaceVariants] = {};
    bool frontCcw = false;
    int culling = -1;  // unknown at first
    uint32_t texture = 0;
    static const Mat4 identity;
    for (const Draw& d : list) {
        if (d.material != bound) {
            bound = d.material;
            const Material& m = *bound;
            const int variant = (m.mainTexture ? kTextured : 0) | (m.doubleSided ? kDoubleSided : 0);
            if (variant != program) {
                program = variant;
                glUseProgram(surface_[program].id());
            }
            // Merged static geometry draws with few materials that differ in little: only what changed is sent.
            const MaterialUniforms values{m.color, m.emission, m.tiling, m.offset, m.lit};
            if (!sent_[program] || *sent_[program] != values) {
                const SurfaceUniforms& u = u_[program];
                glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
                glUniform2f(u.tiling, m.tiling.x, m.tiling.y);
                glUniform2f(u.offset, m.offset.x, m.offset.y);
                glUniform1i(u.lit, m.lit ? 1 : 0);
                glUniform3f(u.emission, m.emission.r, m.emission.g, m.emission.b);
                sent_[program] = values;
            }
            if (m.mainTexture) {
                const uint32_t id = cache_.TextureFor(*m.mainTexture);
                if (id != texture) {
                    texture = id;
                    glBindTexture(GL_TEXTURE_2D, id);
                }
            }
            const int cull = m.doubleSided ? 0 : 1;
            if (cull != culling) {
                culling = cull;
                if (cull) glEnable(GL_CULL_FACE);
                else glDisable(GL_CULL_FACE);
            }
        }
        if (!programHasModel[program] || d.model != programModel[program]) {
            programHasModel[program] = true;
            programModel[program] = d.model;
            const Mat4& model = d.model ? *d.model : identity;
            float nm[9];
            NormalMatrix(model, nm);
            // A mirroring model turns the winding over: its front faces wind the other way on screen.
            const bool mirrored = Mirrors(model);
            if (mirrored != frontCcw) {
                frontCcw = mirrored;
                glFrontFace(mirrored ? GL_CCW : GL_CW);
            }
            glUniformMatrix4fv(u_[program].model, 1, GL_FALSE, model.m);
            glUniformMatrix3fv(u_[program].normalMat, 1, GL_FALSE, nm);
        }
        GpuMesh gm = cache_.MeshFor(*d.mesh);
        glBindVertexArray(gm.vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(d.sub.firstIndex) * sizeof(uint32_t)));
        ++stats_.drawCalls;
        // A software rasteriser sets draws up (vertices, binning) on this thread and rasterises them only when
        // flushed: flushed every so many triangles, its threads rasterise the first while the rest are set up.
        unflushedIndices_ += d.sub.indexCount;
        if (unflushedIndices_ >= kFlushIndices) {
            glFlush();
            unflushedIndices_ = 0;
        }
    }
    if (frontCcw) glFrontFace(GL_CW);
}

}  // namespace engine
