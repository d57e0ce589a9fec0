// LocalizedText.h -- fills the node's text from the language table by text id when the node comes up, and
// again whenever the language changes while it is up.
#pragma once
#include "engine/core/Component.h"

class LocalizedText : public engine::Component {
public:
    int textId = 0;
    void Deserialize(const engine::FieldReader& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};
