// MapIconItem.cpp -- fills a legend entry from the icon record of its kind.
#include "game/map/MapIconItem.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/MapIconContent.h"
#include "game/map/MiniMapManager.h"
#include "game/ui/UITools.h"

// Fills one legend entry from a kind's icon record. Init looks up the two child parts and
// tolerates either being absent, so the setter tests each before use. Setting by kind asks the
// minimap manager for the record, and a null result leaves the entry unchanged.
void MapIconItem::Init() {
    if (!_comGo) return;
    if (engine::Node* n = _comGo->Find("Icon")) _imgIcon = n->GetComponent<engine::Image>();
    if (engine::Node* n = _comGo->Find("Des")) _txtDes = n->GetComponent<engine::Text>();
}

void MapIconItem::SetCom(MapIconType type) { SetCom(MiniMapManager::Instance()->FindMapIconContent(type)); }

void MapIconItem::SetCom(const MapIconContent* content) {
    if (!content) return;
    if (_imgIcon) {
        engine::Node* icon = _imgIcon->node();
        if (auto* rt = engine::RectTransform::Of(icon))
            rt->SetSizeWithCurrentAnchors({static_cast<float>(content->Width), static_cast<float>(content->Height)});
        // Size and position come from the record because the icon kinds differ in both.
        icon->SetLocalPosition(content->LocalPosition);
        _imgIcon->SetSprite(UITools::LoadSprite(content->IconPath));
    }
    if (_txtDes) _txtDes->SetText(LanguageManager::Instance().GetValue(content->NameId));
}
