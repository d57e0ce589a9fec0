// FlashImg.h -- an image that flashes between its resting colour and a flash colour.
#pragma once
#include "engine/ui/Image.h"
#include "game/ui/GraphicFlash.h"

class FlashImg : public GraphicFlash {
public:
    FlashImg(engine::Image* img, engine::Color colorPrimitive, engine::Color colorChange, float flashTime)
        : GraphicFlash(img, colorPrimitive, colorChange, flashTime) {}
};
