// GpuCache.cpp -- vertex buffers, textures and render targets behind the CPU resources.
#include "engine/render/GpuCache.h"

#include <epoxy/gl.h>

namespace engine {

// Owns the GL objects behind meshes, textures and render textures, creating them when they are
// first asked for. A resource carries an id that indexes entries_, and id 0 means it has no slot
// yet. MeshFor and TextureFor upload again when a resource's version differs from the one last
// uploaded, while FramebufferFor builds its objects once. Ids come back through the static
// GpuSlot::release hook, which finds the cache in live_. Creating, uploading and freeing make GL
// calls, so the context must be current, in the destructor too.
GpuCache::GpuCache() {
    live_ = this;
    GpuSlot::release = &GpuCache::releaseHook;
    entries_.resize(1);  // id 0 means "none"
}

GpuCache::~GpuCache() {
    for (uint32_t id = 1; id < entries_.size(); ++id)
        if (entries_[id].used) free(id);
    // Resources that outlive the context keep stale ids; nothing may free them now.
    GpuSlot::release = nullptr;
    live_ = nullptr;
}

// A static function has no object of its own, so it goes through live_. The cache built last is
// the one that receives releases.
void GpuCache::releaseHook(uint32_t id) {
    if (live_) live_->free(id);
}

// Reuses the id freed last, or else appends a slot. Appending can move the contents of entries_,
// so a reference to an Entry must be taken after this call, as the callers here do.
uint32_t GpuCache::allocate() {
    if (!freeIds_.empty()) {
        uint32_t id = freeIds_.back();
        freeIds_.pop_back();
        entries_[id] = Entry{};
        entries_[id].used = true;
        return id;
    }
    entries_.push_back(Entry{});
    entries_.back().used = true;
    return static_cast<uint32_t>(entries_.size() - 1);
}

// Skips ids out of range and slots not in use, so a second release of the same free slot cannot
// put its id on freeIds_ twice and hand one slot to two resources.
void GpuCache::free(uint32_t id) {
    if (id >= entries_.size() || !entries_[id].used) return;
    Entry& e = entries_[id];
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    if (e.texture) glDeleteTextures(1, &e.texture);
    if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    e = Entry{};
    freeIds_.push_back(id);
}

GpuMesh GpuCache::MeshFor(Mesh& mesh) {
    if (!mesh.gpu.id) {
        mesh.gpu.id = allocate();
        Entry& e = entries_[mesh.gpu.id];
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        // The vertex array object remembers this index buffer binding, which is why the upload
        // below binds the array object and not the index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    }
    Entry& e = entries_[mesh.gpu.id];
    if (mesh.gpu.version != mesh.version()) {
        // Interleaved position, normal, uv and, when the mesh has them, tint and emission; missing normals or
        // uvs upload as zero. Without tints or emissions the attribute reads its constant white or black
        // (Renderer::drawList sets them).
        const size_t n = mesh.positions.size();
        const bool tinted = !mesh.tints.empty(), emissive = !mesh.emissions.empty();
        // Counted in floats. With both extras, tint is at 8, emission at 11 and a vertex takes 14
        // (56 bytes); emission alone moves to 8 and makes 11; with neither, a vertex takes 8 (32
        // bytes).
        const size_t tintAt = 8, emissionAt = tinted ? 11 : 8, floats = emissionAt + (emissive ? 3 : 0);
        // The buffer is shared by all uploads; zeroing it keeps an earlier mesh's values from
        // showing where normals, uvs or emissions run short.
        scratch_.assign(n * floats, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            float* v = &scratch_[i * floats];
            v[0] = mesh.positions[i].x, v[1] = mesh.positions[i].y, v[2] = mesh.positions[i].z;
            if (i < mesh.normals.size()) v[3] = mesh.normals[i].x, v[4] = mesh.normals[i].y, v[5] = mesh.normals[i].z;
            if (i < mesh.uvs.size()) v[6] = mesh.uvs[i].x, v[7] = mesh.uvs[i].y;
            if (tinted) {
                const Vec3 t = i < mesh.tints.size() ? mesh.tints[i] : Vec3{1, 1, 1};
                v[tintAt] = t.x, v[tintAt + 1] = t.y, v[tintAt + 2] = t.z;
            }
            if (emissive && i < mesh.emissions.size())
                v[emissionAt] = mesh.emissions[i].x, v[emissionAt + 1] = mesh.emissions[i].y, v[emissionAt + 2] = mesh.emissions[i].z;
        }
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(floats * sizeof(float));
        auto attribute = [&](GLuint location, GLint size, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
        };
        attribute(kPosition, 3, 0);
        attribute(kNormal, 3, 3);
        attribute(kUv, 2, 6);
        // The vertex array object keeps its enabled attributes between uploads, so a mesh that has
        // lost its tints must have the attribute switched off, or it would go on reading with the
        // old layout. The same holds for emission.
        if (tinted) attribute(kTint, 3, tintAt);
        else glDisableVertexAttribArray(kTint);
        if (emissive) attribute(kEmission, 3, emissionAt);
        else glDisableVertexAttribArray(kEmission);
        mesh.gpu.version = mesh.version();
    }
    return {e.vao, e.vbo, e.ibo};
}

// A render texture gets its whole framebuffer built here if it has none. Whatever is not a
// RenderTexture is cast to Texture2D unchecked, so a new kind of texture needs its own branch
// before the cast.
uint32_t GpuCache::TextureFor(const TextureBase& texture) {
    if (auto* rt = dynamic_cast<const RenderTexture*>(&texture)) {
        FramebufferFor(*rt);
        return entries_[rt->gpu.id].texture;
    }
    auto& t = static_cast<const Texture2D&>(texture);
    if (!t.gpu.id) {
        t.gpu.id = allocate();
        glGenTextures(1, &entries_[t.gpu.id].texture);
        t.gpuHandle = entries_[t.gpu.id].texture;
    }
    Entry& e = entries_[t.gpu.id];
    if (t.uploadedVersion != t.version()) {
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
        // Repeating surfaces (roads, walls) are seen at a slant: mipmaps keep them calm in the distance. One
        // level a pixel, not a blend of two: half the texture reads of a software rasteriser, the same to the eye.
        const bool mips = t.repeat && !t.filterPoint;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        // GL's initial minifying filter expects mipmaps, so a texture without them is incomplete
        // until another filter is set. Filter and wrap are applied only together with an upload.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        t.filterPoint ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.filterPoint ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        t.uploadedVersion = t.version();
    }
    return e.texture;
}

// The size is fixed by the first call; later calls just look the framebuffer up. Only the first
// call leaves it bound, so a caller that means to draw into it must bind the returned id itself.
uint32_t GpuCache::FramebufferFor(const RenderTexture& rt) {
    if (rt.gpu.id) return entries_[rt.gpu.id].framebuffer;
    rt.gpu.id = allocate();
    Entry& e = entries_[rt.gpu.id];
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt.width(), rt.height());
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    // These are copies of the GL names; free deletes by the entry, which remains the owner.
    rt.gpuHandle = e.texture;
    rt.gpuFramebuffer = e.framebuffer;
    rt.gpuDepth = e.depth;
    return e.framebuffer;
}

}  // namespace engine
