// GraphicFlash.h -- eases a graphic's colour to a flash colour and back, half a cycle at a time.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class GraphicFlash : public engine::LifeOwner {
public:
    GraphicFlash(engine::Graphic* target, engine::Color colorPrimitive, engine::Color colorChange, float flashTime)
        : _target(target), _colorPrimitive(colorPrimitive), _colorChange(colorChange), _flashTime(flashTime) {}

    // Starts flashing from the resting colour (the direction stays as it was); nothing if already flashing.
    void OpenFlash();
    // Stops and shows the resting colour at once.
    void CloseFlash();
    // Called each frame by the owner's per-frame handler.
    void Update();
    void ChangeDirFlag() { dirFlag = -dirFlag; }
    void ResetLerpTime() { _curFlashLerpTime = 0; }
    bool IsFlashing() const { return _isNeedFlash; }

    int dirFlag = 1;

private:
    void setColor(const engine::Color& c);

    engine::Ref<engine::Graphic> _target;
    engine::Color _colorPrimitive, _colorChange;
    bool _isNeedFlash = false;
    float _flashTime;
    float _curFlashLerpTime = 0;
};
