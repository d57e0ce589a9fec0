// SaveDataManager.cpp -- the save file's life cycle (first start, read, write, recovery) and the progress operations.
#include "game/save/SaveDataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/DebugState.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDir.h"
#include "game/config/GameConfig.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/DatFileTools.h"

namespace {
std::function<LocalDate()>& dateSource() {
    static std::function<LocalDate()> source;
    return source;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A reset world (tests, another data directory) reads its own save on next use.
const bool kResetHook = [] {
    engine::Application::AddResetHook([] { SaveDataManager::ResetInstance(); });
    return true;
}();

const bool kDumpKeys = [] {
    engine::DebugState::Register("money", [](nlohmann::json& out) {
        auto& s = SaveDataManager::Instance();
        out["money"] = s.Money();
        out["vehicle"] = s.CurDriveVehicleId();
        out["controlMode"] = static_cast<int>(s.CurControlMode());
        out["language"] = static_cast<int>(LanguageManager::GetCurLanguage());
        nlohmann::json unlocked = nlohmann::json::array();
        for (auto* t : s.TaskInfoList())
            if (t->IsUnlock) unlocked.push_back(t->TaskId);
        out["unlockedTasks"] = unlocked;
    });
    return true;
}();
}  // namespace

SaveStoreSettings& SaveDataManager::Settings() {
    static SaveStoreSettings settings;
    return settings;
}

void SaveDataManager::SetLocalDateSource(std::function<LocalDate()> source) { dateSource() = std::move(source); }

LocalDate SaveDataManager::Today() {
    if (dateSource()) return dateSource()();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void SaveDataManager::Init() {
    _pathData = (engine::DataDir::Get() / kFileName).string();
    std::error_code ec;
    if (!std::filesystem::exists(_pathData, ec)) FirstCreateDat();
    try {
        ReadData();
    } catch (const std::exception& e) {
        RecoverFromUnreadableSave(e.what());
    }
    OnLoginDayChange.Bind(this, &SaveDataManager::RefreshTaskDayFinishTimes);
}

// An unreadable save is kept for inspection under a new name, never overwritten, and play starts afresh.
void SaveDataManager::RecoverFromUnreadableSave(const std::string& why) {
    std::string aside = _pathData + ".broken-" + timestamp();
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = _pathData + ".broken-" + timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(_pathData, aside, ec);
    if (ec) throw engine::Error("[Save] unreadable save (" + why + ") cannot be moved aside: " + ec.message());
    engine::Log::Info("Save", "SAVE.dat could not be read (" + why + "); kept as " +
                                  std::filesystem::path(aside).filename().string() + ", a new save was started");
    FirstCreateDat();
    ReadData();
    _recovered = true;
}

void SaveDataManager::ReadData() {
    auto cipher = DatFileTools::ReadFormDat(_pathData);
    auto plain = AesEncryptTools::AesDecrypt(cipher, Settings().AES_KEY, Settings().AES_IV);
    _content = DatFileTools::Bytes2Object(plain);
}

void SaveDataManager::SaveData() {
    auto plain = DatFileTools::Object2Bytes(_content);
    DatFileTools::SaveToDat(_pathData, AesEncryptTools::AesEncrypt(plain, Settings().AES_KEY, Settings().AES_IV));
}

// The whole first record is built in memory and written once: a kill or a failed write part-way through
// leaves no save at all (the next start begins again) rather than a valid but incomplete one.
void SaveDataManager::FirstCreateDat() {
    _content = SaveDataContent{};
    auto& tables = ContentManager::Instance();
    for (auto& v : tables.DicVehicleContents()) {
        VehicleInfo info;
        info.Id = v.Id;
        info.CurDurableCoef = v.GetTotalDurableCoef(0);
        info.IsUnlock = CheckVehicleUnlockState(info);
        _content.DicVehicleInfo.Add(v.Id, info);
    }
    for (auto& t : tables.DicTaskConents()) {
        TaskInfo info;
        info.TaskId = t.Id;
        info.PriorityWeight = t.PriorityWeight;
        info.TaskType = t.TaskType;
        _content.DicTaskInfo.Add(t.Id, info);
    }
    for (auto& i : tables.DicItemContents()) _content.DicItemInfo.Add(i.Id, ItemInfo{i.Id, 0});
    VehicleInfo& first = Vehicle(GameConfig::INIT_VEHICLE_ID);
    first.IsUnlock = true;
    first.IsOwn = true;
    _content.CurDriveVehicleId = GameConfig::INIT_VEHICLE_ID;
    _content.CurControlMode = GameConfig::INIT_CONTROL_MODE;
    UnlockTask(GameConfig::INIT_UNLOCK_TASK_ID);
    StoreToday();
    SaveData();
}

VehicleInfo& SaveDataManager::Vehicle(int id) {
    if (auto* v = _content.DicVehicleInfo.Find(id)) return *v;
    throw engine::Error("不存在Id：" + std::to_string(id) + "的车辆数据！");
}
TaskInfo& SaveDataManager::Task(int id) {
    if (auto* t = _content.DicTaskInfo.Find(id)) return *t;
    throw engine::Error("不存在Id：" + std::to_string(id) + "的关卡数据！");
}
ItemInfo& SaveDataManager::Item(int id) {
    if (auto* i = _content.DicItemInfo.Find(id)) return *i;
    throw engine::Error("不存在Id：" + std::to_string(id) + "的物品数据！");
}
const VehicleInfo& SaveDataManager::GetVehicleInfo(int id) const { return const_cast<SaveDataManager*>(this)->Vehicle(id); }
const TaskInfo& SaveDataManager::GetTaskInfo(int id) const { return const_cast<SaveDataManager*>(this)->Task(id); }
const ItemInfo& SaveDataManager::GetItemInfo(int id) const { return const_cast<SaveDataManager*>(this)->Item(id); }

std::vector<const TaskInfo*> SaveDataManager::TaskInfoList() const {
    std::vector<const TaskInfo*> list;
    for (auto& [id, t] : _content.DicTaskInfo) list.push_back(&t);
    return list;
}

std::vector<int> SaveDataManager::GetVehicleIdList() const {
    std::vector<int> ids;
    for (auto& [id, v] : _content.DicVehicleInfo) ids.push_back(id);
    return ids;
}

void SaveDataManager::Additem(int itemId, int value) {
    ItemInfo& item = Item(itemId);
    // Counts stay within [0, INT_MAX]: a huge reward must not wrap the money negative.
    int64_t count = static_cast<int64_t>(item.Count) + value;
    item.Count = static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT_MAX));
    if (itemId == SpecialItemId::Money) OnMoneyChangeEvent.Invoke();
    SaveData();
}
void SaveDataManager::AddMoney(int value) { Additem(SpecialItemId::Money, value); }
void SaveDataManager::CutMoney(int value) { Additem(SpecialItemId::Money, -value); }
void SaveDataManager::CollectPropToAddMoney() { Additem(SpecialItemId::Money, GameConfig::COLLECT_MONEY_ADDITION_COFF); }

void SaveDataManager::UnlockVehicle(int vehicleId) {
    Vehicle(vehicleId).IsUnlock = true;
    SaveData();
}
void SaveDataManager::OwnVehicle(int vehicleId) {
    Vehicle(vehicleId).IsOwn = true;
    SaveData();
}
void SaveDataManager::SetCurDriveVehicle(int vehicleId) {
    _content.CurDriveVehicleId = vehicleId;
    SaveData();
}
void SaveDataManager::SetControlMode(ControlMode mode) {
    _content.CurControlMode = mode;
    SaveData();
}

void SaveDataManager::UpGradeVehicle(int vehicleId, VehiclePropertyType property) {
    Vehicle(vehicleId).AddPropertyLv(1, property);
    RepairVehicle(vehicleId);
    SaveData();
}

void SaveDataManager::RepairVehicle(int vehicleId) {
    VehicleInfo& v = Vehicle(vehicleId);
    SaveDurableInfo(vehicleId, v.CurVehicleContent().GetTotalDurableCoef(v.DurableLv));
    SetDurableWarn(vehicleId, false);
}

int SaveDataManager::GetRepairCost(int vehicleId) const {
    const VehicleInfo& v = GetVehicleInfo(vehicleId);
    const double full = v.CurVehicleContent().GetTotalDurableCoef(v.DurableLv);
    if (full <= 0) return 0;
    double cost = std::ceil((full - v.CurDurableCoef) / full * v.CurVehicleContent().RepairCost);
    // Durability above full (restored past it) costs nothing rather than paying the player.
    return cost > 0 ? static_cast<int>(cost) : 0;
}

void SaveDataManager::SaveDurableInfo(int vehicleId, float curDurableCoef) {
    Vehicle(vehicleId).CurDurableCoef = curDurableCoef;
    SaveData();
}
void SaveDataManager::SetDurableWarn(int vehicleId, bool isWarned) {
    Vehicle(vehicleId).IsLowDurableWarn = isWarned;
    SaveData();
}
bool SaveDataManager::GetDurableWarn(int vehicleId) const { return GetVehicleInfo(vehicleId).IsLowDurableWarn; }

bool SaveDataManager::CheckVehicleUnlockState(const VehicleInfo& info) const {
    return info.IsUnlock || info.CurVehicleContent().UnlockCondition == UnlockCondition::None;
}
void SaveDataManager::RefreshAllVehicleUnlockState() {
    for (auto& [id, v] : _content.DicVehicleInfo) v.IsUnlock = CheckVehicleUnlockState(v);
    SaveData();
}

void SaveDataManager::UnlockTask(int taskId) {
    Task(taskId).IsUnlock = true;
    OnUnlockTaskEvent.Invoke(taskId);
}
void SaveDataManager::UnlockTask(const std::vector<int>& taskIds) {
    for (int id : taskIds) UnlockTask(id);
}

void SaveDataManager::InitiativeUnlockTask(int taskId, int costMoney) {
    if (Money() < costMoney) return;
    Additem(SpecialItemId::Money, -costMoney);
    UnlockTask(taskId);
    SaveData();
}

void SaveDataManager::EnterTask(int taskId) {
    Task(taskId).EnterCount += 1;
    SaveData();
}

bool SaveDataManager::CheckRecordIsNewBest(int taskId, int record) const {
    const TaskInfo& t = GetTaskInfo(taskId);
    if (!t.HaveFinish()) return true;
    if (t.TaskType == TaskType::Normal) return record < t.Record;
    if (t.TaskType == TaskType::Endless) return record > t.Record;
    return false;
}

void SaveDataManager::RefreshRecord(const TaskInfo& info, int record) {
    if (CheckRecordIsNewBest(info.TaskId, record)) Task(info.TaskId).Record = record;
    SaveData();
}

int SaveDataManager::GetTaskAwardItemCount(const TaskContent& content, int record) {
    if (content.TaskRewardType == TaskRewardType::FixedMoney) return content.RewardParam;
    if (content.TaskRewardType != TaskRewardType::ScoreConversion) return 0;
    // record × param / 100 rounded up, in integers: a float product would turn an exact 15 into 16.
    int64_t product = static_cast<int64_t>(record) * content.RewardParam;
    int64_t reward = product >= 0 ? (product + 99) / 100 : -((-product) / 100);
    return static_cast<int>(std::clamp<int64_t>(reward, INT_MIN, INT_MAX));
}

void SaveDataManager::SaveCurVehicleDurable() {
    if (_saveCurVehicleDurable) _saveCurVehicleDurable();
}

void SaveDataManager::NromalTaskFinishSettle(int taskId, int record) {
    SaveCurVehicleDurable();
    RefreshRecord(GetTaskInfo(taskId), record);
    const TaskContent& content = UtilsTools::FindTaskContent(taskId);
    if (GetTaskInfo(taskId).HaveAward() && content.TaskRewardType == TaskRewardType::FixedMoney)
        Additem(SpecialItemId::Money, GetTaskAwardItemCount(content, record));
    UnlockTask(content.FinishUnlockITaskIdList);
    TaskInfo& t = Task(taskId);
    t.FinishCount += 1;
    t.DayFinishCount += 1;
    SaveData();
}

void SaveDataManager::EndlessPickPatientTaskFinishSettle(int taskId, int record) {
    SaveCurVehicleDurable();
    RefreshRecord(GetTaskInfo(taskId), record);
    const TaskContent& content = UtilsTools::FindTaskContent(taskId);
    if (content.TaskRewardType == TaskRewardType::ScoreConversion)
        Additem(SpecialItemId::Money, GetTaskAwardItemCount(content, record));
    UnlockTask(content.FinishUnlockITaskIdList);
    Task(taskId).FinishCount += 1;
    SaveData();
}

void SaveDataManager::GetTaskStat(int& curProc, int& totalProc, int& totalFinishTimes) const {
    curProc = totalProc = totalFinishTimes = 0;
    for (auto& [id, t] : _content.DicTaskInfo) {
        if (!t.Content().IsNeedStatProc) continue;
        ++totalProc;
        if (t.HaveFinish()) ++curProc;
        totalFinishTimes += t.FinishCount;
    }
}

bool SaveDataManager::IsNewLoginDay() {
    LocalDate today = Today();
    if (today.Year == _content.LastLoginYear && today.Month == _content.LastLoginMonth && today.Day == _content.LastLoginDay)
        return false;
    OnLoginDayChange.Invoke();
    UpdateLoginDate();
    return true;
}

void SaveDataManager::UpdateLoginDate() {
    StoreToday();
    SaveData();
}

void SaveDataManager::StoreToday() {
    LocalDate today = Today();
    _content.LastLoginYear = today.Year;
    _content.LastLoginMonth = today.Month;
    _content.LastLoginDay = today.Day;
}

void SaveDataManager::RefreshTaskDayFinishTimes() {
    for (auto& [id, t] : _content.DicTaskInfo) t.DayFinishCount = 0;
}
