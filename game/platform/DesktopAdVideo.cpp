// DesktopAdVideo.cpp -- a dark full-screen panel counting the video down in real time, then the reward message.
#include "game/platform/DesktopAdVideo.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/HostLink.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace {
// Anchors at the parent's two opposite corners with a zero size delta make the node stretch with
// its parent, whatever the screen size.
engine::Node* FullScreen(const char* name, engine::Node* parent) {
    engine::Node* n = engine::Node::Create(name, parent);
    auto* rt = n->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return n;
}
}  // namespace

void DesktopAdVideo::Play(const std::string& rewardKey) {
    engine::Node* canvas = UIManager::Instance()->CanvasNode();
    engine::Node* root = FullScreen("DesktopAdVideo", canvas);
    // Later siblings draw on top, so this puts the panel above what the canvas already holds.
    root->SetAsLastSibling();
    // The backdrop takes every touch, so the game cannot be played while the video runs.
    root->AddComponent<engine::Image>()->color = {0.02f, 0.02f, 0.05f, 0.94f};
    auto* txt = FullScreen("TxtVideo", root)->AddComponent<engine::Text>();
    txt->alignment = engine::TextAnchor::MiddleCenter;
    txt->SetFontSize(40);
    // The component sits on the panel's root, so destroying its own node at the end also removes
    // the backdrop and the text.
    auto* video = root->AddComponent<DesktopAdVideo>();
    video->_rewardKey = rewardKey;
    video->_txt = txt;
    engine::Log::Info("host", "playing a " + std::to_string(static_cast<int>(VIDEO_SECONDS)) + " s video for " + rewardKey);
}

void DesktopAdVideo::Update() {
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    _elapsed += engine::Time::unscaledDeltaTime();
    // Rounding up shows a started second as a whole one: at 0.2 s elapsed, 2.8 left reads 3. A
    // long frame can push the result below zero, which the text shows as 0.
    const int left = static_cast<int>(std::ceil(VIDEO_SECONDS - _elapsed));
    if (_txt) _txt->SetText("Video ad  -  reward in " + std::to_string(left > 0 ? left : 0) + " s");
    if (_elapsed < VIDEO_SECONDS) return;
    // The receiver matches this method name and passes the key on to the reward listener. The node
    // is destroyed straight after, so that the reward is not posted again on the next frame.
    engine::HostLink::Post("GetAndroidMsg", _rewardKey);
    engine::Destroy(node());
}
