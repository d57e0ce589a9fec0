// MiniMapSubDialog.h -- the minimap inside the driving screen: the map picture, its mode buttons, fold and unfold.
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "game/ui/BaseSubDialog.h"

namespace engine {
class Animation;
class RawImage;
class RenderTexture;
class Text;
}  // namespace engine

// Owns the texture that the minimap is drawn into and remembers whether it is folded, while the
// mode itself lives in MiniMapManager. Rendering has to be closed on both folding and hiding.
class MiniMapSubDialog : public BaseSubDialog {
public:
    // Both names must match clips in the panel's Animation component.
    static constexpr const char* ANIM_NAME_SHRINK = "UI_MiniMapShrink";
    static constexpr const char* ANIM_NAME_UNFOLD = "UI_MiniMapUnflod";

    void Init() override;
    void AfterShow() override;
    void AfterHide() override;
    void OnBtnClick(engine::Button* btn) override;

    std::string ModeText() const;

private:
    void SetMiniMapRender();
    engine::Button* Bind(const char* path);

    engine::Ref<engine::RawImage> _rawMiniMap;
    std::shared_ptr<engine::RenderTexture> _miniMapRenderTex;
    engine::Ref<engine::Text> _txtCameraMode;
    engine::Ref<engine::Button> _btnLeftMode, _btnRightMode, _btnOpenGobalMiniMap, _btnShrink, _btnUnfold;
    engine::Ref<engine::Node> _miniMapBlock;
    // Outlives hiding: AfterShow reads it to restore the nodes and to decide whether to render.
    bool _isUnfold = true;
    engine::Ref<engine::Animation> _anim;
};
