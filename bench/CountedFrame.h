// CountedFrame.h -- one more frame, untimed, drawn with the renderer's counters on: the 3D view's and the UI's
// fragments per window pixel and the 3D view's vertices and triangles, as benchmark counters.
#pragma once
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

inline void CountedFrame(benchmark::State& state, engine::Renderer& renderer) {
    renderer.CountFragments(true);
    engine::Application::Frame(1.0f / 60.0f);
    renderer.CountFragments(false);
    const auto& st = renderer.stats();
    const double pixels = static_cast<double>(engine::Screen::width()) * engine::Screen::height();
    state.counters["scene_fragments_per_pixel"] = static_cast<double>(st.sceneFragments) / pixels;
    state.counters["scene_shaded_per_pixel"] = static_cast<double>(st.sceneShaded) / pixels;
    state.counters["ui_fragments_per_pixel"] = static_cast<double>(st.uiFragments) / pixels;
    state.counters["scene_vertices"] = static_cast<double>(st.sceneVertices);
    state.counters["scene_triangles"] = static_cast<double>(st.sceneTriangles);
    state.counters["scene_triangles_kept"] = static_cast<double>(st.sceneTrianglesKept);
}
