// BaseComponet.cpp -- taking list items from the UI pool and giving them back.
#include "game/ui/BaseComponet.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"

// Borrows a node from UIManager at construction and gives it back in Recycle. A pooled node may
// carry state from earlier use, so activation, parent, scale and position are all set again here.
// SetVisble only toggles the node and does not return it.
BaseComponet::BaseComponet(UIComType type, engine::Node* parent) : _comType(type) {
    engine::Node* n = UIManager::Instance()->CreateCom(type);
    _comGo = n;
    n->SetActive(true);
    _isVisble = true;
    n->SetParent(parent, false);
    n->SetLocalScale({1, 1, 1});
    n->SetLocalPosition({0, 0, 0});
    if (auto* rt = n->GetComponent<engine::RectTransform>()) rt->SetLocalPosition({0, 0});
}

engine::RectTransform* BaseComponet::ComTran() const {
    engine::Node* n = _comGo.get();
    return n ? n->GetComponent<engine::RectTransform>() : nullptr;
}

void BaseComponet::Recycle() {
    // _comGo is not cleared, so the item should not be used after this.
    if (engine::Node* n = _comGo.get()) UIManager::Instance()->RecycleCom(_comType, n);
}

void BaseComponet::SetVisble(bool v) {
    if (v == _isVisble) return;
    if (engine::Node* n = _comGo.get()) n->SetActive(v);
    _isVisble = v;
}
