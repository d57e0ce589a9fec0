// Font.cpp -- fontconfig lookup, stb_truetype rasterising and the shelf-packed glyph atlas.
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include <map>
#include <mutex>

#include "engine/core/ContentChecks.h"
#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"

namespace engine {

namespace {
// Finds an installed font file by family name, rasterises its glyphs on demand and packs them into
// one square texture per font. Get goes through FindFile, reads the file and keeps the result per
// family. GetGlyph answers from glyphs_ or calls bake, which places the new bitmap at a pen
// position shared by all pixel sizes of that font. This constant is the texture size, the packing
// limit and the row stride in bake, so the three must stay equal.
constexpr int kAtlasSize = 2048;
}

// stb_truetype keeps a pointer into the file bytes instead of copying them, so data must live as
// long as info and must not be resized after stbtt_InitFont.
struct Font::Impl {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // Here px is the em size, not the height from ascent to descent. With 1000 units per em, 20 px
    // gives a scale of 0.02.
    float scaleFor(int px) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px)); }
};

// Defined here because the unique_ptr to Impl can only be destroyed where Impl is a complete type.
Font::~Font() = default;

std::string Font::FindFile(const std::string& family, int* faceIndex) {
    static std::once_flag once;
    std::call_once(once, [] { FcInit(); });
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pat) return {};
    // fontconfig expects both substitutions to have been applied to the pattern before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string file;
    if (match) {
        FcChar8* f = nullptr;
        FcChar8* fam = nullptr;
        // fontconfig always answers with some font: accept it only when it is the family asked for.
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(fam)) == family) {
            // Copied into the string before match is destroyed, as f points into storage owned by
            // that pattern.
            file = reinterpret_cast<char*>(f);
            int idx = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &idx);
            if (faceIndex) *faceIndex = idx;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

std::shared_ptr<Font> Font::Get(const std::string& family) {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    auto it = cache.find(family);
    if (it != cache.end()) return it->second;
    int face = 0;
    std::string file = FindFile(family, &face);
    std::shared_ptr<Font> font;
    if (!file.empty()) {
        auto bytes = FileIO::ReadAll(file);
        if (bytes) {
            auto impl = std::make_unique<Impl>();
            impl->data = std::move(*bytes);
            // A collection file holds several faces; this turns the face index into a byte offset,
            // negative when the file has no such face.
            int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), face);
            if (offset >= 0 && stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
                stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
                // The constructor is private, so make_shared could not reach it.
                font.reset(new Font());
                font->impl_ = std::move(impl);
                font->atlas_ = std::make_unique<Texture2D>(kAtlasSize, kAtlasSize);
                auto& px = font->atlas_->pixels();
                // Clears just the alpha byte of each four-byte pixel, so areas without a glyph
                // have zero coverage.
                for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
                font->atlas_->repeat = false;
            }
        }
    }
    if (!font) Log::Error("no font file for " + family + " (fontconfig)");
    // A failure is stored as null too: later calls for that family return null without another
    // lookup or log line.
    cache[family] = font;
    return font;
}

// Index 0 is the font's missing-glyph entry.
bool Font::HasGlyph(uint32_t cp) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp)) != 0; }

float Font::Ascent(int px) const { return impl_->ascent * impl_->scaleFor(px); }

float Font::LineHeight(int px) const {
    // descent is normally negative, so subtracting it adds height: (800 + 200 + 90) * 0.02 = 21.8
    // px.
    return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->scaleFor(px);
}

float Font::Kerning(uint32_t a, uint32_t b, int px) const {
    return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) * impl_->scaleFor(px);
}

const Glyph& Font::GetGlyph(uint32_t cp, int px) {
    // Size in the high half, code point in the low half, so the same character at two sizes gets
    // two entries.
    uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    bake(cp, px, g);
    // Stored even when bake fails, so a glyph that found no room is not tried again. References
    // into an unordered_map survive later inserts.
    return glyphs_.emplace(key, g).first->second;
}

bool Font::bake(uint32_t cp, int px, Glyph& g) {
    float scale = impl_->scaleFor(px);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
    g.advance = adv * scale;
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    g.valid = true;
    if (w <= 0 || h <= 0) return true;  // a space: advance only
    // Starts a new shelf when the glyph and its one-pixel gap do not fit: at penX_ 2030 a width of
    // 20 needs 2051, over 2048. The shelf just closed is as tall as its tallest glyph.
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // Must follow the shelf change, which may have raised penY_. The advance is already set, so a
    // refused glyph still takes up its width in a line.
    if (penY_ + h + 1 > kAtlasSize) {
        if (!fullReported_) Log::Warn("Font", "glyph atlas full; further glyphs are not drawn");
        fullReported_ = true;
        g.valid = false;
        return false;
    }
    std::vector<uint8_t> bmp(static_cast<size_t>(w) * h);
    stbtt_MakeCodepointBitmap(&impl_->info, bmp.data(), w, h, w, scale, scale, static_cast<int>(cp));
    // The atlas keeps row 0 at the bottom; stb writes top-down.
    auto& pixels = atlas_->pixels();
    for (int row = 0; row < h; ++row) {
        // With h = 10 and penY_ = 1, bitmap row 0 lands on atlas row 10 and row 9 on atlas row 1.
        int ay = penY_ + (h - 1 - row);
        for (int col = 0; col < w; ++col)
            pixels[(static_cast<size_t>(ay) * kAtlasSize + penX_ + col) * 4 + 3] = bmp[static_cast<size_t>(row) * w + col];
    }
    atlas_->MarkChanged();
    float inv = 1.0f / kAtlasSize;
    g.x0 = static_cast<float>(x0);
    g.x1 = static_cast<float>(x1);
    // stb's box has y pointing down, so the ends swap as the sign flips: -12..3 becomes -3..12.
    g.y0 = static_cast<float>(-y1);
    g.y1 = static_cast<float>(-y0);
    g.uvMin = {penX_ * inv, penY_ * inv};
    g.uvMax = {(penX_ + w) * inv, (penY_ + h) * inv};
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

namespace {
// Text cannot be drawn without the UI font: the game refuses to start without it.
const bool kFontCheck = [] {
    ContentChecks::Register(
        "fonts",
        [](std::vector<std::string>& problems) {
            // Uses FindFile instead of Get, so the check neither reads a font file nor allocates
            // an atlas.
            for (const char* family : {Font::kDefaultFamily, "FontAwesome"})
                if (Font::FindFile(family).empty())
                    problems.push_back(std::string("font ") + family + " not found through fontconfig");
        },
        true);
    return true;
}();
}  // namespace

}  // namespace engine
