// Text.h -- a UI text: UTF-8 with <color=#RRGGBBAA> markup, aligned and wrapped in its rectangle.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {


enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Fields in asset files: "text", "font" (a fontconfig family, default WenQuanYi Micro Hei; "FontAwesome"
//   for icons), "fontSize", "alignment" ("UpperLeft" ... "LowerRight"), "wrap", "richText", "lineSpacing",
//   "color", "raycastTarget" (default false for texts).
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    void Deserialize(const FieldReader& r) override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    const std::string& fontFamily() const { return family_; }
    void SetFont(const std::string& family);

    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;        // false: lines run past the right edge
    bool richText = true;
    float lineSpacing = 1;

    void Populate(UiGeometry& g, const Rect& rect) override;
    // Lines of the last layout (tests and measuring).
    int lineCount() const { return lines_; }

    // A character of the text after markup, with its colour (markup colours replace the text colour).
    struct Char {
        uint32_t codepoint;
        Color color;
        bool ownColor;
    };
    // Decodes UTF-8 and the colour markup; malformed tags stay as text, malformed UTF-8 becomes U+FFFD.
    static void Parse(const std::string& text, bool rich, std::vector<Char>& out);

private:
    struct Quad {
        Vec2 min, max, uvMin, uvMax;
        Color color;
        bool ownColor;
    };
    struct LineRange {
        size_t begin, end;
        float width;
    };
    void layout(const Rect& rect, float canvasScale);

    std::string text_, family_ = Font::kDefaultFamily;
    int fontSize_ = 14;
    std::shared_ptr<Font> font_;
    bool fontLooked_ = false;
    // Layout cache: rebuilt only when the text, the size, the rect or the canvas scale changes.
    bool dirty_ = true;
    Rect laidRect_{};
    float laidScale_ = 0;
    int lines_ = 0;
    std::vector<Char> chars_;
    std::vector<Quad> quads_;
    std::vector<LineRange> lineRanges_;
};

}  // namespace engine
