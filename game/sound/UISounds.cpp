// UISounds.cpp -- interface sound types to sound ids.
#include "game/sound/UISounds.h"

#include "engine/core/Node.h"
#include "game/sound/SoundLoader.h"

namespace {
// Maps interface sound types to sound ids by using the enum value as an index into this table, so
// its order must follow UISoundType. Init orders every id on one loader, which play and stop then
// share.
constexpr int kIds[] = {1001001, 1001002, 1001003, 1001004, 1001005};
}

int UISounds::SoundId(UISoundType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kIds)) ? kIds[i] : 0;
}

void UISounds::Init() {
    _soundLoader = SoundLoader::BuildBind(node());
    for (int id : kIds) _soundLoader->OrderSound(id);
}

void UISounds::PlaySound(UISoundType type, float delay) {
    int id = SoundId(type);
    // Id 0 marks an unknown type, so it never reaches the loader.
    if (id && _soundLoader) _soundLoader->Play(id, delay);
}

void UISounds::StopSound(UISoundType type) {
    int id = SoundId(type);
    if (id && _soundLoader) _soundLoader->Stop(id);
}
