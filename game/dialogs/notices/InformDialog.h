// InformDialog.h -- a one-line notice that fades in and out by itself; the dialog stays up, faded, afterwards.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class CanvasGroup;
class Text;
}  // namespace engine
class Messageitem;

class InformDialog : public BaseDialog<InformDialog> {
public:
    InformDialog();
    ~InformDialog() override;

    void Init() override;
    void AfterShow() override;
    void RecycleCom() override;

    // The line a button shows while what it leads to is not in the game yet.
    static constexpr int TXT_NOT_AVAILABLE = 1027008;

    void ShowInformOnly(const std::string& message, bool playEffect);
    std::string Message() const;

private:
    engine::Ref<engine::CanvasGroup> _onlyGroup;
    engine::Ref<engine::Animation> _onlyAnim;
    engine::Ref<engine::Text> _txtOnly;
    std::vector<std::unique_ptr<Messageitem>> _messageItems;
};
