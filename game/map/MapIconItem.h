// MapIconItem.h -- a legend entry of the full map: the icon of a map icon kind and its localized name.
#pragma once
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"
#include "game/ui/BaseComponet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MapIconContent;

class MapIconItem : public BaseComponet {
public:
    using BaseComponet::BaseComponet;

    void Init() override;
    using BaseComponet::SetCom;
    void SetCom(MapIconType type);
    // Nothing for a kind without a record: the entry stays as it was.
    void SetCom(const MapIconContent* content);

private:
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _txtDes;
};
