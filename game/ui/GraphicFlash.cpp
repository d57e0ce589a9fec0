// GraphicFlash.cpp -- the flashing half-cycles.
#include "game/ui/GraphicFlash.h"

#include <algorithm>

#include "engine/core/Time.h"

// Swings a graphic between two colours: Update eases towards one for _flashTime seconds, then
// flips dirFlag and heads for the other. OpenFlash and CloseFlash both restore the resting colour,
// and repeating either changes nothing.
void GraphicFlash::setColor(const engine::Color& c) {
    if (engine::Graphic* g = _target.get()) g->color = c;
}

void GraphicFlash::OpenFlash() {
    if (_isNeedFlash) return;
    _isNeedFlash = true;
    setColor(_colorPrimitive);
    ResetLerpTime();
}

void GraphicFlash::CloseFlash() {
    if (!_isNeedFlash) return;
    _isNeedFlash = false;
    setColor(_colorPrimitive);
}

void GraphicFlash::Update() {
    engine::Graphic* g = _target.get();
    if (!_isNeedFlash || !g) return;
    _curFlashLerpTime += engine::Time::deltaTime();
    // A zero period flips every frame instead of dividing by zero.
    float t = _flashTime > 0 ? std::clamp(_curFlashLerpTime / _flashTime, 0.0f, 1.0f) : 1.0f;
    const engine::Color& target = dirFlag == 1 ? _colorChange : _colorPrimitive;
    // Blends from the current colour, yet t reaches 1 in each half-cycle, so it lands on the
    // target before turning.
    g->color = engine::Color::Lerp(g->color, target, t);
    if (t >= 1) {
        dirFlag = -dirFlag;
        _curFlashLerpTime = 0;
    }
}
