// Messageitem.cpp -- a message line from the item pool; recycling stops its clip and frees it.
#include "game/dialogs/notices/Messageitem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

void Messageitem::Init() {
    if (engine::Node* n = _comGo ? _comGo->Find("TxtMessage") : nullptr) _txtMessage = n->GetComponent<engine::Text>();
    if (_comGo) _anim = _comGo->GetComponent<engine::Animation>();
}

void Messageitem::ShowMessage(const std::string& message) {
    IsCanUse = false;
    if (_txtMessage) _txtMessage->SetText(message);
    if (_anim) _anim->Play("MessageItemShow");
}

void Messageitem::Recycle() {
    if (_anim) _anim->Stop();
    IsCanUse = false;
    BaseComponet::Recycle();
}
