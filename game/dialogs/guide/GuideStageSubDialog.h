// GuideStageSubDialog.h -- what every guide step's overlay does: a story after a short delay, then the step's
// own copy of a button, marked with a hint and kept over the real button it stands for.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/guide/GuideStage.h"
#include "game/ui/BaseSubDialog.h"

namespace engine {
class Button;
class Node;
class RectTransform;
}  // namespace engine
class DelayHandleInstance;
class GuideClickItem;

class GuideStageSubDialog : public BaseSubDialog {
public:
    GuideStageSubDialog(GuideStage stage, int plotId, float plotDelay);
    ~GuideStageSubDialog() override;

    GuideStage Stage() const { return _stage; }
    void AfterShow() override;
    void AfterHide() override;
    void RecycleCom() override;
    void Update() override;

protected:
    // Resolves the real widget a copy stands for; null while it does not exist.
    using TargetFinder = std::function<engine::RectTransform*()>;

    // The step's own start, before the story is scheduled.
    virtual void OnStageShow() {}
    virtual void OnPlotEnd() = 0;

    engine::Node* Find(const std::string& path) const;
    engine::Button* BindBtn(const std::string& path);
    // A hint item under <buttonPath>/GuideClickItemContent, given back when the step hides.
    void AddHint(const std::string& buttonPath);
    // Keeps the copy's centre on the real widget's while that one is on screen.
    void Mirror(const std::string& copyPath, TargetFinder target);
    // A delayed call that is dropped if the step hides first.
    void Delay(float seconds, std::function<void()> fn);
    void Done();

    // The node path under another dialog's panel, or null while that panel does not exist.
    template <class D>
    static TargetFinder Under(const char* path) {
        return [path]() -> engine::RectTransform* { return D::Exists() ? rectUnder(D::Instance().PanelGo(), path) : nullptr; };
    }

private:
    struct MirrorPair {
        engine::Ref<engine::RectTransform> copy;
        TargetFinder find;
        engine::Ref<engine::RectTransform> target;
    };
    static engine::RectTransform* rectUnder(engine::Node* panel, const char* path);
    static void align(engine::RectTransform& copy, const engine::RectTransform& target);

    GuideStage _stage;
    int _plotId;
    float _plotDelay;
    std::vector<std::unique_ptr<GuideClickItem>> _hints;
    std::vector<MirrorPair> _mirrors;
    std::vector<std::shared_ptr<DelayHandleInstance>> _delays;
};
