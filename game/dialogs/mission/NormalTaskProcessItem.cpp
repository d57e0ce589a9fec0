// NormalTaskProcessItem.cpp -- the item's tint: full for a patient picked up, half transparent before.
#include "game/dialogs/mission/NormalTaskProcessItem.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

void NormalTaskProcessItem::Init() {
    _img = _comGo->GetComponent<engine::Image>();
    if (!_img) throw engine::Error("NormalTaskProcessItem: the item has no image");
}

void NormalTaskProcessItem::FinishShow() {
    _img->color = engine::Color(1, 1, 1, 1);
    _isFinish = true;
}

void NormalTaskProcessItem::UnFinishShow() {
    _img->color = engine::Color(1, 1, 1, 0.5f);
    _isFinish = false;
}
