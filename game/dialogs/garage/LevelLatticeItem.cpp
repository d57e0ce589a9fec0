// LevelLatticeItem.cpp -- the pip's light is its child "ImgLight".
#include "game/dialogs/garage/LevelLatticeItem.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"

// Init looks up the light once and throws if the asset lacks it; SetLight and IsLight then work on
// that node's active flag, which is written only when it changes.
void LevelLatticeItem::Init() {
    _imgLight = ComGo()->Find("ImgLight");
    if (!_imgLight) throw engine::Error("LevelLatticeItem: node ImgLight is missing");
}

void LevelLatticeItem::SetLight(bool isLight) {
    if (_imgLight && _imgLight->activeSelf() != isLight) _imgLight->SetActive(isLight);
}

bool LevelLatticeItem::IsLight() const { return _imgLight && _imgLight->activeSelf(); }
