// Messageitem.h -- a pooled message line of the information dialog: its text and its show clip.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseComponet.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

class Messageitem : public BaseComponet {
public:
    using BaseComponet::BaseComponet;
    bool IsCanUse = true;

    void Init() override;
    // Shows the message with the item's clip; the item is taken until it is recycled.
    void ShowMessage(const std::string& message);
    void Recycle() override;

private:
    engine::Ref<engine::Text> _txtMessage;
    engine::Ref<engine::Animation> _anim;
};
