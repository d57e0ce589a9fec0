// RectTransformSetting.h -- stored layouts of a node's UI rectangle, re-applied by index from scene events.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/AnchorPresets.h"

struct RectTransformData {
    std::string DataDes;
    engine::Vec3 Pos;
    float Width = 0, Height = 0;
    AnchorPresets AnchorPresets_ = AnchorPresets::MiddleCenter;
    engine::Vec3 AnchoredPosition;
    PivotPresets PivotPresets_ = PivotPresets::MiddleCenter;
    engine::Vec3 Rotation;
    engine::Vec3 Scale{1, 1, 1};
};

// Fields in asset files: "datas": [ { "DataDes": "Setting0", "Pos": [x,y,z], "Width": w, "Height": h,
//   "AnchorPresets": 4, "AnchoredPosition": [x,y,z], "PivotPresets": 4, "Rotation": [x,y,z], "Scale": [x,y,z] } ]
class RectTransformSetting : public engine::Component {
public:
    std::vector<RectTransformData> RectTransformDatas;

    void Deserialize(const engine::FieldReader& r) override;
    // Appends the current layout as "Setting<count>"; without a UI rectangle it only logs.
    void RecordRectTransformData();
    void ClearAllRectTransformData() { RectTransformDatas.clear(); }
    // Applies stored layout index; an index past the list changes nothing.
    void LoadtSettingData(int index);
    void SetRectTransformProperty(const RectTransformData& data);
};
