// MissionBackFreeDrive.cpp -- the way back from any mission: the vehicle parked at a show position, the
// mission gone, the driving screen and the menu music when the loading screen lifts.
#include "engine/core/Node.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/mission/MissionManager.h"
#include "game/save/PlayerData.h"
#include "game/sound/BgmSounds.h"
#include "game/ui/LoadingResDialog.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleManager.h"
#include "game/vehicle/VehicleShowPos.h"

using CitySimulation::VehicleManager;

void UtilsTools::MissionBackFreeDrive() {
    auto point = LoadingResDialog::Instance().PaddingLodingPoint();
    VehicleManager* vm = VehicleManager::Instance();
    if (CityConfig* city = PlayerData::Instance()->GetCityConfig()) {
        if (VehicleShowPos* pos = city->RandomVehiclePos(); pos && vm->CurDriveVehicleObj())
            pos->SetVehiclePos(vm->CurDriveVehicleObj());
        city->RecoverImpactItem();
    }
    vm->MissionBackFreeDriver();
    MissionManager::Instance()->DestroyCurMission();
    vm->SaveCurVehicleDurableInfo();
    point->CompeletePoint([] {
        UIManager::Instance()->HideAllDialog();
        ControlDialog::Instance().Show(true, 0);
        BgmSounds::Instance()->PlayMainMenuBgm();
        GuideEventManager::InvokeGuideMissionBackFreeDriveHandle();
    });
}
