// ReciveAndroidMsgUtil.h -- incoming host messages on node "Util": reward keys and custom amounts.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ReciveAndroidMsgUtil : public engine::Component {
public:
    // Found by searching the loaded scenes the first time it is asked for.
    static ReciveAndroidMsgUtil* Instance();
    void GetAndroidMsg(const std::string& key);
    // The amount is the text after the last "m", as a decimal integer.
    void CustomReward(const std::string& msg);

private:
    static inline engine::Ref<ReciveAndroidMsgUtil> instance;
};
