// GuideEventManager.cpp -- firing a slot: the callback runs once, the slot is emptied after it.
#include "game/guide/GuideEventManager.h"

#include "game/guide/GuideManager.h"

namespace {
// Fires, tests and lists the guide's hooks through pointers to members, so one routine serves
// every slot. GuideManager leaves a callback in a slot when a stage ends; the matching Invoke
// function later runs it and empties the slot, so firing again does nothing until the slot is
// armed anew. This struct pairs a slot with the name shown in the dump.
struct SlotName {
    GuideEventHandle GuideEventManager::*slot;
    const char* name;
};
// A slot added to the class needs a row here too, or ArmedSlotNames will not report it.
const SlotName kSlots[] = {
    {&GuideEventManager::AfterShowMainMenuHandle, "AfterShowMainMenuHandle"},
    {&GuideEventManager::AfterStartGuideMissionHandle, "AfterStartGuideMissionHandle"},
    {&GuideEventManager::BeforePlayMiniGameHandle, "BeforePlayMiniGameHandle"},
    {&GuideEventManager::StartMiniGameHandle, "StartMiniGameHandle"},
    {&GuideEventManager::AfterMiniGameCompleteHandle, "AfterMiniGameCompleteHandle"},
    {&GuideEventManager::GuideMissionBackFreeDriveHandle, "GuideMissionBackFreeDriveHandle"},
    {&GuideEventManager::AfterShowGarageHandle, "AfterShowGarageHandle"},
    {&GuideEventManager::GarageBackToFreeDriveHandle, "GarageBackToFreeDriveHandle"},
};
}  // namespace

// The flag is tested before Instance(), so a hook fired in a run without a guide does not create
// the event manager.
void GuideEventManager::invoke(GuideEventHandle GuideEventManager::*slot) {
    if (!GuideManager::IsInstantiate) return;
    GuideEventManager* self = Instance();
    // The callback runs from a copy: it may arm other slots, and this one is emptied after it, as designed
    // (a callback re-arming its own slot loses that new callback).
    if (GuideEventHandle handle = self->*slot) handle();
    self->*slot = nullptr;
}

// The checks run left to right: Exists() comes before Instance(), so that merely asking never
// creates the manager.
bool GuideEventManager::IsArmed(GuideEventHandle GuideEventManager::*slot) {
    return GuideManager::IsInstantiate && Exists() && static_cast<bool>(Instance()->*slot);
}

std::vector<const char*> GuideEventManager::ArmedSlotNames() const {
    std::vector<const char*> names;
    // An empty std::function tests false, so only armed slots are listed, in table order.
    for (const SlotName& s : kSlots)
        if (this->*s.slot) names.push_back(s.name);
    return names;
}

void GuideEventManager::InvokeAfterShowMainMenuEvent() { invoke(&GuideEventManager::AfterShowMainMenuHandle); }
void GuideEventManager::InvokeAfterStartGuideMissionHandle() { invoke(&GuideEventManager::AfterStartGuideMissionHandle); }
void GuideEventManager::InvokeBeforePlayMiniGameHandle() { invoke(&GuideEventManager::BeforePlayMiniGameHandle); }
void GuideEventManager::InvokeStartMinGameHandle() { invoke(&GuideEventManager::StartMiniGameHandle); }
void GuideEventManager::InvokeAfterMiniGameCompleteHandle() { invoke(&GuideEventManager::AfterMiniGameCompleteHandle); }
void GuideEventManager::InvokeGuideMissionBackFreeDriveHandle() { invoke(&GuideEventManager::GuideMissionBackFreeDriveHandle); }
void GuideEventManager::InvokeAfterShowGarageHandle() { invoke(&GuideEventManager::AfterShowGarageHandle); }
void GuideEventManager::InvokeGarageBackToFreeDriveHandle() { invoke(&GuideEventManager::GarageBackToFreeDriveHandle); }
