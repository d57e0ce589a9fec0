// RectTransformSetting.cpp -- recording and applying stored rectangle layouts.
#include "game/ui/RectTransformSetting.h"

#include "engine/assets/PrefabJson.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITools.h"

// Turns a node's rectangle into stored records and back. Deserialize appends records from the
// asset, RecordRectTransformData appends one read from the live node, and LoadtSettingData hands a
// chosen one to SetRectTransformProperty. A record's index is its place in the list, so it depends
// on the order of appending.
RD_REGISTER_COMPONENT(RectTransformSetting);

void RectTransformSetting::Deserialize(const engine::FieldReader& r) {
    if (!r.Has("datas")) return;
    for (const auto& dj : r.json()["datas"]) {
        engine::FieldReader d(dj, nullptr);
        // A new record for each entry keeps one entry's values from carrying over into the next.
        RectTransformData data;
        d.Get("DataDes", data.DataDes);
        d.Get("Pos", data.Pos);
        d.Get("Width", data.Width);
        d.Get("Height", data.Height);
        d.GetEnum("AnchorPresets", data.AnchorPresets_);
        d.Get("AnchoredPosition", data.AnchoredPosition);
        d.GetEnum("PivotPresets", data.PivotPresets_);
        d.Get("Rotation", data.Rotation);
        d.Get("Scale", data.Scale);
        RectTransformDatas.push_back(data);
    }
}

void RectTransformSetting::RecordRectTransformData() {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) {
        engine::Log::Error("不存在RectTransform组件！");
        return;
    }
    RectTransformData d;
    // The size is taken before the append, so with two records held the new one is "Setting2",
    // which matches its index.
    d.DataDes = "Setting" + std::to_string(RectTransformDatas.size());
    engine::Vec2 lp = rt->localPosition();
    d.Pos = {lp.x, lp.y, node()->localPosition().z};
    d.Width = rt->rect().width;
    d.Height = rt->rect().height;
    d.AnchorPresets_ = UITools::GetAnchorPresets(*rt);
    d.AnchoredPosition = {rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
    d.PivotPresets_ = UITools::GetPivotPresets(*rt);
    d.Rotation = node()->localEulerAngles();
    d.Scale = node()->localScale();
    RectTransformDatas.push_back(d);
}

void RectTransformSetting::LoadtSettingData(int index) {
    // Negative indices are ignored too; with two records, only 0 and 1 apply anything.
    if (index >= 0 && index < static_cast<int>(RectTransformDatas.size())) SetRectTransformProperty(RectTransformDatas[index]);
}

void RectTransformSetting::SetRectTransformProperty(const RectTransformData& data) {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Anchors go before the size because SetSizeWithCurrentAnchors works from the anchors in force
    // when it is called.
    UITools::SetAnchor(*rt, data.AnchorPresets_, data.AnchoredPosition.x, data.AnchoredPosition.y);
    UITools::SetPivot(*rt, data.PivotPresets_);
    rt->SetLocalPosition({data.Pos.x, data.Pos.y});
    // x and y are read back after the rectangle is placed, so this step changes only z.
    engine::Vec3 p = node()->localPosition();
    node()->SetLocalPosition({p.x, p.y, data.Pos.z});
    rt->SetSizeWithCurrentAnchors({data.Width, data.Height});
    node()->SetLocalEulerAngles(data.Rotation);
    node()->SetLocalScale(data.Scale);
}
