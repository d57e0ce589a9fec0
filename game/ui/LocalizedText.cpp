// LocalizedText.cpp -- a static text of a scene in the current language.
#include "game/ui/LocalizedText.h"

#include "engine/assets/Prefab.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"

// Shows the table's text for textId and follows language changes while enabled. A disabled node is
// unbound and misses changes, then catches up through the Refresh in OnEnable.
RD_REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Deserialize(const engine::FieldReader& r) { r.Get("textId", textId); }

void LocalizedText::OnEnable() {
    Refresh();
    LanguageManager::Instance().OnLanguageChangeEvent.Bind(this, &LocalizedText::Refresh);
}

void LocalizedText::OnDisable() {
    // Once the manager is gone there is no event left to unbind from.
    if (LanguageManager::Exists()) LanguageManager::Instance().OnLanguageChangeEvent.Unbind(this, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() {
    if (auto* t = GetComponent<engine::Text>()) t->SetText(LanguageManager::Instance().GetValue(textId));
}
