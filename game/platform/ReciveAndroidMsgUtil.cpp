// ReciveAndroidMsgUtil.cpp -- turns host messages into reward dispatches; the desktop's host link feeds it.
#include "game/platform/ReciveAndroidMsgUtil.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/HostLink.h"
#include "game/platform/SendMsgAndroidUtil.h"

namespace {
// Returns the first match in root order, or null when the scene is null or holds none.
ReciveAndroidMsgUtil* search(engine::Scene* s) {
    for (size_t i = 0; s && i < s->rootCount(); ++i)
        if (auto* r = s->root(i)->GetComponentInChildren<ReciveAndroidMsgUtil>(true)) return r;
    return nullptr;
}

// The host addresses node "Util"; without it the message has nowhere to go, as on the phone.
const bool kReceiver = [] {
    // Installed during static initialization, before any scene exists. The component is therefore
    // looked up when a message arrives and not captured here.
    engine::HostLink::SetReceiver([](const std::string& method, const std::string& text) {
        ReciveAndroidMsgUtil* r = ReciveAndroidMsgUtil::Instance();
        if (!r) {
            engine::Log::Error("[host] no node Util to receive " + method);
            return;
        }
        if (method == "GetAndroidMsg")
            r->GetAndroidMsg(text);
        else if (method == "CustomReward")
            r->CustomReward(text);
        else
            engine::Log::Error("[host] Util has no method " + method);
    });
    return true;
}();
}  // namespace

// The persistent scene is searched first, because SendMsgAndroidUtil moves its "Util" node there.
// A failed search is not remembered, so the next call looks again.
ReciveAndroidMsgUtil* ReciveAndroidMsgUtil::Instance() {
    if (!instance) {
        ReciveAndroidMsgUtil* found = search(engine::SceneManagerEngine::persistentScene());
        if (!found) found = search(engine::SceneManagerEngine::activeScene());
        instance = found;
    }
    return instance.get();
}

// The key must equal the one the listener was registered under, "Reward" prefix included.
void ReciveAndroidMsgUtil::GetAndroidMsg(const std::string& key) { SendMsgAndroidUtil::DispatchRewardEvent(key); }

void ReciveAndroidMsgUtil::CustomReward(const std::string& msg) {
    // "item20" gives "20"; text without an "m" is taken whole, and text ending in "m" leaves
    // nothing and is only logged.
    size_t m = msg.rfind('m');
    std::string amount = m == std::string::npos ? msg : msg.substr(m + 1);
    if (amount.empty()) {
        engine::Log::Error("未添加数量!");
        return;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    long v = std::strtol(amount.c_str(), &end, 10);
    // Rejects text without digits, trailing characters such as "12x", and values outside int. The
    // explicit limits matter where long is wider than int, since strtol reports no error there for
    // 3000000000. Malformed text throws, while a well-formed amount below 1 is logged and dropped.
    if (end == amount.c_str() || *end != '\0' || errno == ERANGE || v > INT_MAX || v < INT_MIN)
        throw engine::Error("数量格式错误:" + amount);
    if (v < 1) {
        engine::Log::Error("数量异常:" + std::to_string(v));
        return;
    }
    SendMsgAndroidUtil::DispatchCustomAdReward(static_cast<int>(v));
}
