// ICamera.h -- what every scene camera of the game offers: its camera, rendering on and off, visibility.
#pragma once

namespace engine {
class Camera;
}

class ICamera {
public:
    virtual ~ICamera() = default;
    virtual engine::Camera* Camera() const = 0;
    virtual void OpenRender() = 0;
    virtual void CloseRender() = 0;
    virtual void SetVisble(bool isVisble) = 0;
};
