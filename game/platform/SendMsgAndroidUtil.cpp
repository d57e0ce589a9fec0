// SendMsgAndroidUtil.cpp -- the outgoing bridge and the rewarded-video flow.
#include "game/platform/SendMsgAndroidUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/core/SingletonRegistry.h"
#include "game/platform/ReciveAndroidMsgUtil.h"

// Sends prefixed text messages to the host and keeps the reward callbacks that its answers
// trigger. A watched ad registers its callback under "Reward" plus the ad's name and sends that
// same key; the answer comes back through ReciveAndroidMsgUtil to DispatchRewardEvent, which runs
// the callback and drops it. All state is static, and creating the instance empties the listener
// map and makes the host object, so sending and registering go through Instance first.
SendMsgAndroidUtil* SendMsgAndroidUtil::Instance() {
    if (!instance) {
        engine::Node* n = engine::Node::Create("Util");
        instance = n->AddComponent<SendMsgAndroidUtil>();
        n->AddComponent<ReciveAndroidMsgUtil>();
        actDict.clear();
        n->DontDestroyOnLoad();
        SingletonRegistry::Note(n);
        javaObj = HostObject::Create(JavaClassStr);
    }
    return instance.get();
}

// Instance is called for its side effect of creating javaObj. When no host class has the
// configured name, the message is dropped silently.
void SendMsgAndroidUtil::send(const std::string& text) {
    Instance();
    if (!javaObj) return;
    javaObj->Call(methodNameStr, text);
}

void SendMsgAndroidUtil::ClickSelectBtn(const std::string& name) { send("Click" + name); }

void SendMsgAndroidUtil::ClickOpenUIBtn(const std::string& name, bool isOpen) {
    send((isOpen ? "Open" : "Close") + name);
}

void SendMsgAndroidUtil::LoadScene(const std::string& sceneName) { send("Load" + sceneName); }

void SendMsgAndroidUtil::ClickWatchAdBtn(const std::string& adName, std::function<void()> reward) {
    // Without a name nothing is registered or sent, and the reward callback is discarded.
    if (adName.empty()) return;
    std::string key = "Reward" + adName;
    // The listener goes in before the request, so even an immediate answer would find it.
    // "_btnRecharge" becomes "Reward_btnRecharge" for both.
    AddAdListener(key, std::move(reward));
    send(key);
}

namespace {
bool sameFunction(const std::function<void()>& a, const std::function<void()>& b) {
    auto* fa = a.target<void (*)()>();
    auto* fb = b.target<void (*)()>();
    return fa && fb && *fa == *fb;
}
}  // namespace

void SendMsgAndroidUtil::AddAdListener(const std::string& key, std::function<void()> callback) {
    Instance();
    // The same plain function registered again keeps its entry; any other callback is a new one and replaces
    // it. Closures have no identity to compare: two of one type hold other captured values (another reward).
    auto it = actDict.find(key);
    if (it != actDict.end() && sameFunction(it->second.callback, callback)) return;
    actDict[key] = {std::move(callback)};
}

void SendMsgAndroidUtil::RemoveAdListener(const std::string& key) { actDict.erase(key); }

bool SendMsgAndroidUtil::CheckRegister(const std::string& key) { return actDict.count(key) > 0; }

void SendMsgAndroidUtil::DispatchRewardEvent(const std::string& key) {
    auto it = actDict.find(key);
    if (it == actDict.end()) {
        engine::Log::Error("参数异常或未注册Action:" + key);
        return;
    }
    if (!it->second.callback) return;  // an empty entry stays registered
    // Runs a copy, so the callback may change or remove its own map entry without destroying the
    // function being executed.
    auto callback = it->second.callback;
    callback();
    // A registration pays out once; the key still counts as registered while the callback runs.
    RemoveAdListener(key);
}

void SendMsgAndroidUtil::DispatchCustomAdReward(int count) {
    if (custRewardAct) custRewardAct(count);
}
