// UiRenderer.h -- fills the frame's UI draw list from every canvas, in drawing order.
#pragma once

namespace engine {

class UiDrawList;

class UiRenderer {
public:
    // Clears the list and writes every visible graphic of every enabled root canvas, bottom canvas first.
    static void Build(UiDrawList& list);
};

}  // namespace engine
