// CameraManager.h -- creates the start-screen, driving and showroom cameras once and hands them out.
#pragma once
#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"

// Keeps a Ref to each of three cameras and gives callers the plain pointer inside it. Build adds
// nothing, so setup belongs to Init. The accessors neither check nor create, so a caller depends
// on the Ref being filled first.
class CameraChooseVehicle;
class CameraExhibitionVehicle;
class CameraFollowDrive;

class CameraManager : public BaseSinglton<CameraManager> {
public:
    static constexpr std::string_view kFullTypeName = "CameraManager";

    void Init() override;
    void Build() override {}

    ::CameraChooseVehicle* CameraChooseVehicle() const { return _cameraChooseVehicle.get(); }
    ::CameraFollowDrive* CameraFollowDrive() const { return _cameraFollowDrive.get(); }
    ::CameraExhibitionVehicle* CameraExhibitionVehicle() const { return _cameraExhibitionVehicle.get(); }

private:
    // The leading :: is needed because inside the class each type's name is also an accessor's
    // name.
    engine::Ref<::CameraChooseVehicle> _cameraChooseVehicle;
    engine::Ref<::CameraFollowDrive> _cameraFollowDrive;
    engine::Ref<::CameraExhibitionVehicle> _cameraExhibitionVehicle;
};
