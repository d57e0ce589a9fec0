// ContentManager.h -- the configuration tables, loaded once in a fixed order on first access.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "game/config/CameraViewConfigContent.h"
#include "game/config/CollectPropConfigContent.h"
#include "game/config/ContentTable.h"
#include "game/config/FxConfigContent.h"
#include "game/config/GuideExplainContent.h"
#include "game/config/ItemContent.h"
#include "game/config/JobEndlessPickPatientContent.h"
#include "game/config/JobPickPatientContent.h"
#include "game/config/MapIconContent.h"
#include "game/config/MedicalMiniGameConfigContent.h"
#include "game/config/MissionContent.h"
#include "game/config/ObjPoolContent.h"
#include "game/config/PatientPosContent.h"
#include "game/config/PlotContent.h"
#include "game/config/SoundContent.h"
#include "game/config/TaskContent.h"
#include "game/config/VehicleContent.h"
#include "game/core/BaseSinglton.h"

// Turns the rows of text resources into typed records and keeps them in one ContentTable per
// record type. Rows go from ReadTableRows to FromRows, where each record parses its own row
// through FormatTxtData before the table accepts it by id. A row that fails to parse or repeats an
// id stops the load with an engine::Error naming the resource. Readers take a table from its
// accessor, then search it with FindContent or list it with DataToList; both give addresses inside
// the table, not copies.
class ContentManager : public PlainSinglton<ContentManager> {
public:
    // Loads the sixteen tables; a failing table leaves it and the later ones empty and raises the error.
    void Init() override;

    // The resource's rows after the header, each turned into a T by its FormatTxtData, in file order.
    template <class T>
    static ContentTable<T> LoadData(const std::string& path);
    // The same from rows already read; path only names the table in errors.
    template <class T>
    static ContentTable<T> FromRows(const std::vector<std::vector<std::string>>& rows, const std::string& path);
    // The pointers aim into the table itself, so they are valid only while that table lives
    // unchanged; do not pass a temporary table.
    template <class T>
    static std::vector<const T*> DataToList(const ContentTable<T>& table);
    // For ids that must exist: a missing id throws instead of giving null. Use table.Find where
    // absence is a normal case.
    template <class T>
    static const T& FindContent(int id, const ContentTable<T>& table);

    // The rows of a text resource (header dropped), or the missing-table error.
    static std::vector<std::vector<std::string>> ReadTableRows(const std::string& path);

    // Bind the result to a reference: a plain auto copies the whole table, and pointers taken from
    // the copy die with it.
    const ContentTable<FxConfigContent>& DicFxConfigContents() const { return _fx; }
    const ContentTable<SoundContent>& DicSoundContents() const { return _sounds; }
    const ContentTable<VehicleContent>& DicVehicleContents() const { return _vehicles; }
    const ContentTable<TaskContent>& DicTaskConents() const { return _tasks; }
    const ContentTable<ItemContent>& DicItemContents() const { return _items; }
    const ContentTable<MissionContent>& DicMissionContents() const { return _missions; }
    const ContentTable<JobPickPatientContent>& DicJobPickPatientContents() const { return _jobPickPatient; }
    const ContentTable<ObjPoolContent>& DicObjPoolContents() const { return _objPools; }
    const ContentTable<MedicalMiniGameConfigContent>& DicMedicalMiniGameConfigContents() const { return _miniGames; }
    const ContentTable<CameraViewConfigContent>& DicCameraViewConfigContents() const { return _cameraViews; }
    const ContentTable<PatientPosContent>& DicPatientPosContents() const { return _patientPos; }
    const ContentTable<JobEndlessPickPatientContent>& DicJobEndlessPickPatientContents() const { return _jobEndless; }
    const ContentTable<PlotContent>& DicPlotContents() const { return _plots; }
    const ContentTable<GuideExplainContent>& DicGuideExplainContents() const { return _guideExplains; }
    const ContentTable<MapIconContent>& DicMapIconContents() const { return _mapIcons; }
    const ContentTable<CollectPropConfigContent>& DicCollectPropConfigContents() const { return _collectProps; }

private:
    // Assigning a new table to one of these members frees its old records, so pointers and
    // references handed out earlier would dangle.
    ContentTable<FxConfigContent> _fx;
    ContentTable<SoundContent> _sounds;
    ContentTable<VehicleContent> _vehicles;
    ContentTable<TaskContent> _tasks;
    ContentTable<ItemContent> _items;
    ContentTable<MissionContent> _missions;
    ContentTable<JobPickPatientContent> _jobPickPatient;
    ContentTable<ObjPoolContent> _objPools;
    ContentTable<MedicalMiniGameConfigContent> _miniGames;
    ContentTable<CameraViewConfigContent> _cameraViews;
    ContentTable<PatientPosContent> _patientPos;
    ContentTable<JobEndlessPickPatientContent> _jobEndless;
    ContentTable<PlotContent> _plots;
    ContentTable<GuideExplainContent> _guideExplains;
    ContentTable<MapIconContent> _mapIcons;
    ContentTable<CollectPropConfigContent> _collectProps;
};

template <class T>
ContentTable<T> ContentManager::LoadData(const std::string& path) {
    return FromRows<T>(ReadTableRows(path), path);
}

template <class T>
ContentTable<T> ContentManager::FromRows(const std::vector<std::vector<std::string>>& rows, const std::string& path) {
    ContentTable<T> table;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A fresh record for each row keeps one row's values out of the next when FormatTxtData
        // leaves a field unset.
        T record;
        try {
            // The error counts rows from 1 after the header, so index 0 is reported as 1. Only
            // engine::Error gets this suffix; other exceptions pass through unchanged.
            record.FormatTxtData(rows[i]);
        } catch (const engine::Error& e) {
            // The message stays first; where it happened follows for the table's editors.
            throw engine::Error(std::string(e.what()) + "（" + path + " 第" + std::to_string(i + 1) + "条数据）");
        }
        // Add takes the record by value, so it is moved from even when refused; the id has to be
        // saved first for the message.
        int id = record.Id;
        // With two rows of id 7, the second Add returns false and the throw discards the whole
        // local table, not just that row.
        if (!table.Add(std::move(record)))
            throw engine::Error(path + "存在重复的id:" + std::to_string(id));
    }
    return table;
}

template <class T>
std::vector<const T*> ContentManager::DataToList(const ContentTable<T>& table) {
    std::vector<const T*> list;
    list.reserve(table.size());
    // The reference matters: a by-value loop variable would yield pointers to a copy that dies
    // each turn.
    for (auto& r : table) list.push_back(&r);
    return list;
}

template <class T>
const T& ContentManager::FindContent(int id, const ContentTable<T>& table) {
    if (const T* r = table.Find(id)) return *r;
    throw engine::Error(std::string(T::kTypeName) + "不存在id:" + std::to_string(id) + "的数据条目！");
}
