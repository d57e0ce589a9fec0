// UiParts.h -- a node's UI components, found once and kept on the node until its components change.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask2D;
class RectTransform;

// What the walks over the UI (drawing, hit tests, interactability) read of a node each frame, instead of
// casting every component of every node.
struct UiParts : Node::UiSlot {
    uint32_t version = 0;  // the node's componentsVersion() these were found at
    const RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    std::vector<Graphic*> graphics;  // in component order
};

// The node's parts, found again when a component joined or left the node since the last call. Filling them
// in place keeps a reference taken earlier valid.
const UiParts& UiPartsOf(const Node& node);

}  // namespace engine
