// SceneNames.h -- indices of the scenes in the build's scene list.
#pragma once

struct SceneNames {
    static constexpr int FirstIn = 0;
    static constexpr int Loading = 1;
    static constexpr int City = 2;
    static constexpr int GamePlay = 3;  // defined, never loaded
    static constexpr int Practice = 4;  // defined, never loaded
};
