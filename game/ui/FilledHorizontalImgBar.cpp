// FilledHorizontalImgBar.cpp -- the bar's width.
#include "game/ui/FilledHorizontalImgBar.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"

// Shows progress by resizing the image's rectangle, and reads it back from the actual width
// instead of a stored value.
FilledHorizontalImgBar::FilledHorizontalImgBar(engine::Image* img, float width) : _img(img), _width(width) {
    if (!img || !img->GetComponent<engine::RectTransform>())
        throw engine::Error("FilledHorizontalImgBar: the image needs a UI rectangle");
    _rect = img->GetComponent<engine::RectTransform>();
}

void FilledHorizontalImgBar::SetFillAmount(float per) {
    engine::RectTransform* rt = _rect.get();
    if (!rt) return;
    // With a full width of 200, 0.25 gives 50 and 1.5 is held at 200.
    rt->SetSizeWithCurrentAnchors({engine::Mathf::Clamp01(per) * _width, rt->rect().height});
}

float FilledHorizontalImgBar::FillAmount() const {
    engine::RectTransform* rt = _rect.get();
    // The width check also prevents a division by zero.
    return rt && _width > 0 ? rt->rect().width / _width : 0;
}
