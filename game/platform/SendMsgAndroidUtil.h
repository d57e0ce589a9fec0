// SendMsgAndroidUtil.h -- outgoing messages to the host app and the reward listeners by key.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/platform/HostObject.h"

class SendMsgAndroidUtil : public engine::Component {
public:
    // The host class outgoing messages go to (a setting of this build) and the method called on it.
    static inline std::string JavaClassStr = "com.rescuedrive.host.DesktopHost";
    static constexpr const char* methodNameStr = "invoke";

    // The one instance; the first access creates the node "Util" with both bridge components.
    static SendMsgAndroidUtil* Instance();

    static void ClickSelectBtn(const std::string& name);
    static void ClickOpenUIBtn(const std::string& name, bool isOpen);
    static void ClickWatchAdBtn(const std::string& adName, std::function<void()> reward);
    static void LoadScene(const std::string& sceneName);

    static void AddAdListener(const std::string& key, std::function<void()> callback);
    static void RemoveAdListener(const std::string& key);
    static bool CheckRegister(const std::string& key);
    static void DispatchRewardEvent(const std::string& key);
    static void DispatchCustomAdReward(int count);

    // The custom-amount reward listener; the game registers none.
    static inline std::function<void(int)> custRewardAct;

private:
    static void send(const std::string& text);
    static inline engine::Ref<SendMsgAndroidUtil> instance;
    static inline std::unique_ptr<HostObject> javaObj;
    struct Listener {
        std::function<void()> callback;
    };
    static inline std::map<std::string, Listener> actDict;
};
