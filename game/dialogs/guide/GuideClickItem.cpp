// GuideClickItem.cpp -- restarts the hint clip the item's asset carries.
#include "game/dialogs/guide/GuideClickItem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"

void GuideClickItem::Init() {
    if (engine::Node* n = ComGo())
        if (auto* anim = n->GetComponent<engine::Animation>()) anim->Play();
}
