// Text.cpp -- markup parsing, line breaking and alignment of UI text, cached until something changes.
#include "engine/ui/Text.h"

#include <cmath>
#include <cstring>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
// Turns a string into positioned glyph quads and draws them. Populate() calls layout() only when
// dirty_ is set or the rect or canvas scale differs from the last layout; otherwise it replays
// quads_. layout() has Parse() produce coloured characters, breaks them into line ranges, then
// places the glyphs by alignment. Final colours are worked out while drawing, so a new tint needs
// no new layout.
RD_REGISTER_COMPONENT(Text);

namespace {
// Same order as TextAnchor: Deserialize() casts the index of the matching name to the enum.
const char* kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Chinese, Japanese and Korean characters may break a line anywhere.
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Decodes the character at s[i], which must exist, and moves i past it. On a bad lead byte, a
// cut-off sequence or a wrong continuation byte it moves by one byte only, so a character starting
// right after is still found.
uint32_t decodeUtf8(const std::string& s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The lead byte holds 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes. E4 B8 AD gives 4, then
    // 0x138, then 0x4E2D.
    uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}
}  // namespace

void Text::Deserialize(const FieldReader& r) {
    Graphic::Deserialize(r);
    std::string t = text_;
    r.Get("text", t);
    SetText(t);
    int size = fontSize_;
    r.Get("fontSize", size);
    SetFontSize(size);
    std::string fam = family_;
    r.Get("font", fam);
    SetFont(fam);
    if (r.Has("alignment")) {
        std::string a;
        r.Get("alignment", a);
        bool found = false;
        for (int i = 0; i < 9; ++i)
            if (a == kAnchorNames[i]) {
                alignment = static_cast<TextAnchor>(i);
                found = true;
            }
        if (!found) throw Error("Text: unknown alignment " + a);
    }
    r.Get("wrap", wrap);
    r.Get("richText", richText);
    r.Get("lineSpacing", lineSpacing);
}

void Text::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    dirty_ = true;
}

void Text::SetFontSize(int s) {
    s = std::max(1, s);
    if (s == fontSize_) return;
    fontSize_ = s;
    dirty_ = true;
}

void Text::SetFont(const std::string& family) {
    if (family == family_) return;
    family_ = family;
    font_.reset();
    fontLooked_ = false;
    dirty_ = true;
}

void Text::Parse(const std::string& text, bool rich, std::vector<Char>& out) {
    out.clear();
    // Nested colours: the innermost open tag wins; a stray close tag is ignored.
    Color stack[16];
    int depth = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            if (text.compare(i, 8, "<color=#") == 0) {
                size_t close = text.find('>', i);
                Color c;
                // The hex text starts at i + 7 to include the '#', so #RRGGBBAA, at 9 characters,
                // is the longest form let through.
                if (close != std::string::npos && close - i - 7 <= 9) {
                    std::string hex = text.substr(i + 7, close - i - 7);
                    if (Color::FromHex(hex.c_str(), c)) {
                        // Levels past 16 are counted but not stored, so their close tags still
                        // pair up; text in a 17th level takes the 16th colour.
                        if (depth < 16) stack[depth] = c;
                        ++depth;
                        i = close + 1;
                        continue;
                    }
                }
            } else if (text.compare(i, 8, "</color>") == 0) {
                if (depth > 0) --depth;
                i += 8;
                continue;
            }
        }
        uint32_t cp = decodeUtf8(text, i);
        if (depth > 0)
            out.push_back({cp, stack[std::min(depth, 16) - 1], true});
        else
            out.push_back({cp, Color::white(), false});
    }
}

void Text::layout(const Rect& rect, float canvasScale) {
    dirty_ = false;
    laidRect_ = rect;
    laidScale_ = canvasScale;
    quads_.clear();
    lines_ = 0;
    // A failed lookup is remembered too, so a missing family is not searched for again at every
    // layout.
    if (!fontLooked_) {
        font_ = Font::Get(family_);
        fontLooked_ = true;
    }
    if (!font_ || text_.empty()) return;
    Parse(text_, richText, chars_);
    // Glyphs are measured at their size on screen and scaled back to rect units: size 14 at scale
    // 1.5 uses 21 px, with unit 1/1.5.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize_ * canvasScale)));
    const float unit = 1.0f / canvasScale;
    const float lineH = font_->LineHeight(px) * unit * lineSpacing;
    const float ascent = font_->Ascent(px) * unit;
    const float maxW = rect.width;

    // Pass 1: break into lines, kept as [begin, end) ranges of chars_ with their widths.
    auto& lines = lineRanges_;
    lines.clear();
    size_t lineStart = 0, lastSpace = SIZE_MAX;
    float x = 0, widthAtSpace = 0;
    for (size_t k = 0; k < chars_.size(); ++k) {
        uint32_t cp = chars_[k].codepoint;
        if (cp == '\n') {
            lines.push_back({lineStart, k, x});
            lineStart = k + 1;
            lastSpace = SIZE_MAX;
            x = 0;
            continue;
        }
        float adv = font_->GetGlyph(cp, px).advance * unit;
        // k > lineStart keeps a wrap from producing an empty line when a single glyph is wider
        // than the rect. A space never triggers a wrap but hangs past the edge, and 0.01 absorbs
        // float rounding.
        if (wrap && k > lineStart && x + adv > maxW + 0.01f && cp != ' ') {
            if (lastSpace != SIZE_MAX && !breaksAnywhere(cp)) {
                // The space is dropped and the characters after it move down, so their width is
                // added up again. With advances of 10 and maxW 45, "ab cd" breaks at d: the first
                // line is 20 wide and x restarts at 10 for the c.
                lines.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
                x = 0;
                for (size_t m = lineStart; m < k; ++m) x += font_->GetGlyph(chars_[m].codepoint, px).advance * unit;
            } else {
                // With no space to go back to, even a long word is split right before this
                // character.
                lines.push_back({lineStart, k, x});
                lineStart = k;
                x = 0;
            }
            lastSpace = SIZE_MAX;
        }
        if (cp == ' ') {
            lastSpace = k;
            widthAtSpace = x;
        }
        x += adv;
    }
    // The remainder is always added, so text ending in a newline counts one more, empty line.
    lines.push_back({lineStart, chars_.size(), x});
    lines_ = static_cast<int>(lines.size());

    // Pass 2: place the glyphs.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float total = lineH * lines.size();
    // y grows upwards and top is the upper edge of the text block: with height 100 and total 40,
    // the middle row puts it at rect.y + 70.
    float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + total) * 0.5f : rect.y + total;
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineRange& l = lines[li];
        float w = l.width;
        float penX = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w;
        float baseline = top - lineH * li - ascent;
        // Snap the baseline to whole pixels so glyphs stay crisp.
        baseline = std::round(baseline * canvasScale) * unit;
        penX = std::round(penX * canvasScale) * unit;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Glyph& g = font_->GetGlyph(chars_[k].codepoint, px);
            if (g.valid && g.x1 > g.x0)
                quads_.push_back({{penX + g.x0 * unit, baseline + g.y0 * unit},
                                  {penX + g.x1 * unit, baseline + g.y1 * unit},
                                  g.uvMin,
                                  g.uvMax,
                                  chars_[k].color,
                                  chars_[k].ownColor});
            penX += g.advance * unit;
        }
    }
}

void Text::Populate(UiGeometry& g, const Rect& rect) {
    if (dirty_ || !(rect == laidRect_) || g.canvasScale != laidScale_) layout(rect, g.canvasScale);
    if (!font_ || quads_.empty()) return;
    g.SetTexture(&font_->atlas(), true);
    Color base = drawColor();
    for (const Quad& q : quads_) {
        // A markup colour is still multiplied by the tint, and its alpha by that of the draw
        // colour.
        Color c = q.ownColor ? Color{q.color.r * tint().r, q.color.g * tint().g, q.color.b * tint().b, q.color.a * base.a}
                             : base;
        g.AddQuad(q.min, q.max, q.uvMin, q.uvMax, c);
    }
}

}  // namespace engine
