// FlashTxt.h -- a text that flashes between its resting colour and a flash colour.
#pragma once
#include "engine/ui/Text.h"
#include "game/ui/GraphicFlash.h"

class FlashTxt : public GraphicFlash {
public:
    FlashTxt(engine::Text* txt, engine::Color colorPrimitive, engine::Color colorChange, float flashTime)
        : GraphicFlash(txt, colorPrimitive, colorChange, flashTime) {}
};
