// Gradient.h -- tints a graphic's vertices from bottomColor at its lowest point to topColor at its highest.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

class Gradient : public engine::Component, public engine::UiMeshModifier {
public:
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::black();

    void Deserialize(const engine::FieldReader& r) override;
    void ModifyMesh(engine::UiVertex* begin, engine::UiVertex* end) override;
};
