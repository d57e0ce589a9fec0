// FireHydrant.cpp -- the water effect at the hydrant's place, stopped after its time.
#include "game/props/FireHydrant.h"

#include "game/core/TimerManager.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"

void FireHydrant::Crash(const engine::Collision&) {
    engine::Ref<FxObject> water = FxControlManager::Instance()->PlayFx(WATER_FX_ID, OriginalPosition);
    TimerManager::Instance()->AddDelayInvoke(WATER_TIME, [water] {
        if (water && water->IsInUse()) water->Stop();
    });
}
