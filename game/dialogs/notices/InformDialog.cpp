// InformDialog.cpp -- restarts the fade for every message; hiding recycles any stacked items.
#include "game/dialogs/notices/InformDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/dialogs/notices/Messageitem.h"
#include "game/ui/UIContent.h"

RD_REGISTER_DIALOG(InformDialog, UIDialogType::Inform);

InformDialog::InformDialog() = default;
InformDialog::~InformDialog() = default;

void InformDialog::Init() {
    _onlyGroup = GetCom<engine::CanvasGroup>("MessageItemOnly");
    _onlyAnim = GetCom<engine::Animation>("MessageItemOnly");
    _txtOnly = GetCom<engine::Text>("MessageItemOnly/TxtMessage");
}

void InformDialog::AfterShow() { _onlyGroup->alpha = 0; }

void InformDialog::ShowInformOnly(const std::string& message, bool playEffect) {
    Show(true, 0);
    _onlyGroup->alpha = 0;
    _txtOnly->SetText(message);
    _onlyAnim->Stop();
    _onlyAnim->Play("MessageItemShowOnly");
    // The money effect belongs to the effects pool, which this build does not have yet.
    if (playEffect) engine::Log::Info("InformDialog", "effect 2001001 is not part of this build yet");
}

std::string InformDialog::Message() const { return _txtOnly ? _txtOnly->text() : std::string(); }

void InformDialog::RecycleCom() {
    for (auto& item : _messageItems) item->Recycle();
    _messageItems.clear();
}
