// UtilsTools.cpp -- lookups through ContentManager and the small helpers.
#include "game/config/UtilsTools.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/config/LanguageManager.h"

namespace {
// Gives the rest of the game short static calls for reading configuration records and for a few
// engine chores. The find calls hand an id and one of ContentManager's tables to
// ContentManager::FindContent and return a reference. The two list operations come in pairs: the
// short form passes the loaded table to the form that does the work. The name and icon helpers go
// through FindItemContent, and names then pass through LanguageManager. The class keeps no state
// of its own, but pausing changes the global time scale.
const ContentManager& content() { return ContentManager::Instance(); }
}  // namespace

const TaskContent& UtilsTools::FindTaskContent(int id) { return ContentManager::FindContent(id, content().DicTaskConents()); }
const SoundContent& UtilsTools::FindSoundContent(int id) {
    return ContentManager::FindContent(id, content().DicSoundContents());
}
const VehicleContent& UtilsTools::FindVehicleContent(int id) {
    return ContentManager::FindContent(id, content().DicVehicleContents());
}
const ItemContent& UtilsTools::FindItemContent(int id) { return ContentManager::FindContent(id, content().DicItemContents()); }
const MissionContent& UtilsTools::FindMissionContent(int id) {
    return ContentManager::FindContent(id, content().DicMissionContents());
}
const JobPickPatientContent& UtilsTools::FindJobPickPatientContent(int id) {
    return ContentManager::FindContent(id, content().DicJobPickPatientContents());
}
const MedicalMiniGameConfigContent& UtilsTools::FindMedicalMiniGameConfigContent(int id) {
    return ContentManager::FindContent(id, content().DicMedicalMiniGameConfigContents());
}
const CameraViewConfigContent& UtilsTools::FindCameraViewConfigContent(int id) {
    return ContentManager::FindContent(id, content().DicCameraViewConfigContents());
}
const JobEndlessPickPatientContent& UtilsTools::FindJobEndlessPickPatientContent(int id) {
    return ContentManager::FindContent(id, content().DicJobEndlessPickPatientContents());
}
const PlotContent& UtilsTools::FindPlotContent(int id) { return ContentManager::FindContent(id, content().DicPlotContents()); }
const GuideExplainContent& UtilsTools::FindGuideExplainContent(int id) {
    return ContentManager::FindContent(id, content().DicGuideExplainContents());
}
const MapIconContent& UtilsTools::FindMapIconContent(int id) {
    return ContentManager::FindContent(id, content().DicMapIconContents());
}

// Passes the loaded table on; the overload below works on whatever table it is given and does not
// touch ContentManager.
std::vector<const CollectPropConfigContent*> UtilsTools::GetCollectPropConfigList(CollectPropType type) {
    return GetCollectPropConfigList(type, content().DicCollectPropConfigContents());
}

// The pointers refer to the records inside table, so the list must not outlive it. With no record
// of the type the list is empty.
std::vector<const CollectPropConfigContent*> UtilsTools::GetCollectPropConfigList(
    CollectPropType type, const ContentTable<CollectPropConfigContent>& table) {
    std::vector<const CollectPropConfigContent*> list;
    for (auto& r : table)
        if (r.CollectPropType == type) list.push_back(&r);
    return list;
}

std::map<MapIconType, const MapIconContent*> UtilsTools::GetMapIconContentsByType() {
    return GetMapIconContentsByType(content().DicMapIconContents());
}

std::map<MapIconType, const MapIconContent*> UtilsTools::GetMapIconContentsByType(const ContentTable<MapIconContent>& table) {
    std::map<MapIconType, const MapIconContent*> byType;
    // emplace leaves an existing key alone, which is what makes the first record win; assigning
    // through the index operator would let the last one win. A type without a record gets no
    // entry, so callers have to expect a missing key.
    for (auto& r : table) byType.emplace(r.MapIconType, &r);
    return byType;
}

std::string UtilsTools::MoneyName() {
    // Nothing is cached here: each call asks LanguageManager again for the text of the item's
    // NameId.
    return LanguageManager::Instance().GetValue(FindItemContent(SpecialItemId::Money).NameId);
}
std::string UtilsTools::RepairName() {
    return LanguageManager::Instance().GetValue(FindItemContent(SpecialItemId::Repair).NameId);
}
// Returns a reference to the string inside the item record, not a copy.
const std::string& UtilsTools::MoneyIconPath() { return FindItemContent(SpecialItemId::Money).IconPath; }
const std::string& UtilsTools::RepairIconPath() { return FindItemContent(SpecialItemId::Repair).IconPath; }

// Pauses are not counted, so one ResumeGame undoes several PauseGame calls.
void UtilsTools::PauseGame() { engine::Time::SetTimeScale(0); }
// Sets the scale to 1 whatever it was before the pause; a scale of 0.5 is not restored.
void UtilsTools::ResumeGame() { engine::Time::SetTimeScale(1); }

// Both strings go in unescaped: "red" and "5" give "<color=red>5</color>".
std::string UtilsTools::SetTxtColor(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

void UtilsTools::SetLayer(engine::Node* node, int layer, const std::vector<const engine::Node*>& excluded) {
    if (!node) return;
    node->SetLayer(layer);
    for (size_t i = 0; i < node->childCount(); ++i) {
        engine::Node* c = node->child(i);
        if (std::find(excluded.begin(), excluded.end(), c) != excluded.end()) continue;
        // The excluded list is not passed down, so it is compared with direct children alone. If
        // node has child B and B has child C, listing C has no effect and C gets the layer too.
        SetLayer(c, layer);
    }
}

engine::Node* UtilsTools::FindRootParentTransform(engine::Node* node) { return node ? node->root() : nullptr; }
