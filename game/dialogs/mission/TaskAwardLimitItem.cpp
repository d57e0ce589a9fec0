// TaskAwardLimitItem.cpp -- a segment turned to its start angle and filled over its range.
#include "game/dialogs/mission/TaskAwardLimitItem.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

// Finds the two overlapping images of an arc segment once, then lets SetCom turn and fill them
// from angles in degrees.
void TaskAwardLimitItem::Init() {
    _imgAward = _comGo->GetComponent<engine::Image>();
    engine::Node* on = _comGo->Find("ImgAwardOn");
    if (!_imgAward || !on) throw engine::Error("TaskAwardLimitItem: the item needs its image and ImgAwardOn");
    _imgAwardOn = on->GetComponent<engine::Image>();
}

void TaskAwardLimitItem::SetCom(const TaskAwardLimitItemConfig& config) {
    SetCom(config.StartAngle, config.AngleRange, config.IsTwinkle);
}

void TaskAwardLimitItem::SetCom(float startAngle, float angleRange, bool isTwinkle) {
    _startAngle = startAngle;
    _angleRange = angleRange;
    _isTwinkle = isTwinkle;
    _comGo->SetLocalEulerAngles({0, 0, startAngle});
    // Fill is a share of the full circle: a 28 degree segment gives 28 / 360, about 0.078. Both
    // images get the same fill, so the lit one covers exactly the same segment.
    _imgAward->SetFillAmount(angleRange / 360.0f);
    _imgAwardOn->SetFillAmount(angleRange / 360.0f);
    _imgAwardOn->node()->SetActive(isTwinkle);
}
