// FilledHorizontalImgBar.h -- a progress bar shown by the width of its image's rectangle.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class FilledHorizontalImgBar {
public:
    // width: the rectangle's width at 100 %.
    FilledHorizontalImgBar(engine::Image* img, float width);

    // Width = clamp(per, 0, 1) x the full width; the height stays.
    void SetFillAmount(float per);
    float FillAmount() const;
    engine::Image* Img() const { return _img.get(); }
    engine::RectTransform* RectTransform() const { return _rect.get(); }

private:
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::RectTransform> _rect;
    float _width;
};
