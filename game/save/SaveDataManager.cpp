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
#include "engine/platform/FileIO.h"
#include "game/config/GameConfig.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/DatFileTools.h"
#include "game/save/NrbfReader.h"

namespace {
// Keeps the player's progress in one record, _content, and mirrors it to an encrypted file. Init
// calls Load, which reads the file, starts a first record, sets a damaged file aside or falls back
// to memory; HealAgainstTables then adds what the config tables have and the record lacks. The
// progress operations change the record and mostly end in SaveData, which rewrites the whole file.
// UnlockTask, StoreToday and RefreshTaskDayFinishTimes do not save and rely on their callers for
// it. _keepFileAsIs switches writing off, and _notSavedWhy holds the latest reason that progress
// is not on disk.
std::function<LocalDate()>& dateSource() {
    static std::function<LocalDate()> source;
    return source;
}

// A reset world (tests, another data directory) reads its own save on next use.
const bool kResetHook = [] {
    engine::Application::AddResetHook([] { SaveDataManager::ResetInstance(); });
    return true;
}();

// The constant exists for its initialiser, which registers the dump entry at program start without
// a call from elsewhere.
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

// ReadData and SaveData fetch the key and IV from here at each call, so both values must stay the
// same for as long as a written save is to be read back.
SaveStoreSettings& SaveDataManager::Settings() {
    static SaveStoreSettings settings;
    return settings;
}

void SaveDataManager::SetLocalDateSource(std::function<LocalDate()> source) { dateSource() = std::move(source); }

LocalDate SaveDataManager::Today() {
    // An empty source means the system clock, so passing an empty function to SetLocalDateSource
    // switches back to it.
    if (dateSource()) return dateSource()();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0: a tm_year of 100 and a tm_mon of 0 become year
    // 2000, month 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void SaveDataManager::Init() {
    _pathData = (engine::DataDir::Get() / kFileName).string();
    // The path has to be set first, since both this clean-up and Load work from it.
    RemoveLeftoverTempFile();
    Load();
    OnLoginDayChange.Bind(this, &SaveDataManager::RefreshTaskDayFinishTimes);
}

// A damaged save is set aside and play begins anew; a save the system will not let us read is left as it is
// and this run plays from a first-start record kept in memory, so that nothing overwrites it.
void SaveDataManager::Load() {
    std::error_code ec;
    // Only a confirmed absence starts a first save. If the check itself fails, ec is set and the
    // read below decides by its exception what to do.
    if (!std::filesystem::exists(_pathData, ec) && !ec) {
        FirstCreateDat();
        return;
    }
    try {
        ReadData();
    } catch (const SaveFormatError& e) {
        // Only a SaveFormatError leads to the file being moved aside. This handler has to stay
        // ahead of the general one, because handlers are tried in order.
        RecoverFromUnreadableSave(e.what());
        return;
    } catch (const std::exception& e) {
        PlayInMemory(e.what());
        return;
    }
    auto healed = HealAgainstTables();
    // An empty list means that the record already matched the tables, so a normal start writes
    // nothing here.
    if (healed.empty()) return;
    std::string list;
    for (auto& h : healed) list += (list.empty() ? "" : ", ") + h;
    engine::Log::Info("Save", "the save was brought up to the tables: " + list);
    SaveData();
}

// A killed write leaves its temporary file beside the save; the save itself is whole either way.
void SaveDataManager::RemoveLeftoverTempFile() {
    const auto temp = engine::FileIO::TempFileFor(_pathData);
    std::error_code ec;
    // symlink_status does not follow links, so a link or a directory of that name is left alone,
    // as is the usual case of no file at all.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, ec))) return;
    if (std::filesystem::remove(temp, ec))
        engine::Log::Info("Save", "removed " + temp.filename().string() + " left by an interrupted write");
}

// An unreadable save is kept for inspection under a new name, never overwritten, and play starts afresh.
void SaveDataManager::RecoverFromUnreadableSave(const std::string& why) {
    std::string whyNot;
    auto aside = engine::FileIO::SetAside(_pathData, &whyNot);
    // The damaged file still holds the save's name here, and a first save would replace it, so the
    // run goes on in memory instead.
    if (!aside) return PlayInMemory(why + "; it cannot be set aside: " + whyNot);
    engine::Log::Info("Save", "SAVE.dat could not be read (" + why + "); kept as " + aside->filename().string() +
                                  ", a new save was started");
    // The old file has left the path by now, so the first record can be written there.
    FirstCreateDat();
    _recovered = true;
}

void SaveDataManager::PlayInMemory(const std::string& why) {
    engine::Log::Error("[Save] progress is kept in memory only and the save left untouched: " + why);
    _notSavedWhy = why;
    // Must be set before FirstCreateDat, which ends in SaveData and would otherwise write the
    // fresh record over the file being kept.
    _keepFileAsIs = true;
    FirstCreateDat();
}

void SaveDataManager::ReadData() {
    auto cipher = DatFileTools::ReadFormDat(_pathData);
    // Checked before decrypting, because AesDecrypt reports empty input as an argument error; as a
    // SaveFormatError the empty file is set aside and play can be saved again.
    if (cipher.empty()) throw SaveFormatError("[Save] " + _pathData + " is empty");
    auto plain = AesEncryptTools::AesDecrypt(cipher, Settings().AES_KEY, Settings().AES_IV);
    _content = DatFileTools::Bytes2Object(plain);
}

// A failed write keeps the progress in memory and is tried again at the next save point.
void SaveDataManager::SaveData() {
    if (_keepFileAsIs) return;
    auto plain = DatFileTools::Object2Bytes(_content);
    try {
        DatFileTools::SaveToDat(_pathData, AesEncryptTools::AesEncrypt(plain, Settings().AES_KEY, Settings().AES_IV));
    } catch (const engine::Error& e) {
        // Saves happen after nearly each change, so a lasting failure is logged once and again
        // only when its message differs.
        if (_notSavedWhy != e.what()) engine::Log::Error(std::string("[Save] progress is kept in memory: ") + e.what());
        _notSavedWhy = e.what();
        return;
    }
    // A reason left over from before means that the last write failed, and this one has ended the
    // outage.
    if (!_notSavedWhy.empty()) engine::Log::Info("Save", "progress is saved again");
    _notSavedWhy.clear();
}

// The whole first record is built in memory and written once: a kill or a failed write part-way through
// leaves no save at all (the next start begins again) rather than a valid but incomplete one.
void SaveDataManager::FirstCreateDat() {
    _content = SaveDataContent{};
    _content.CurControlMode = GameConfig::INIT_CONTROL_MODE;
    StoreToday();
    // The list of healed entries is dropped, as everything in a first record is new; the single
    // write follows.
    HealAgainstTables();
    SaveData();
}

// The first-start state of every record the save lacks, and the first-start unlocks it misses. An empty
// record becomes the first-start record; an older save gains the vehicles, tasks and items added since.
std::vector<std::string> SaveDataManager::HealAgainstTables() {
    std::vector<std::string> healed;
    auto& tables = ContentManager::Instance();
    for (auto& v : tables.DicVehicleContents()) {
        if (_content.DicVehicleInfo.Find(v.Id)) continue;
        VehicleInfo info;
        info.Id = v.Id;
        // Level 0 is the state without upgrades, so a new vehicle starts with its full durability.
        info.CurDurableCoef = v.GetTotalDurableCoef(0);
        _content.DicVehicleInfo.Add(v.Id, info);
        healed.push_back("vehicle " + std::to_string(v.Id));
    }
    for (auto& t : tables.DicTaskConents()) {
        if (_content.DicTaskInfo.Find(t.Id)) continue;
        TaskInfo info;
        info.TaskId = t.Id;
        info.PriorityWeight = t.PriorityWeight;
        info.TaskType = t.TaskType;
        _content.DicTaskInfo.Add(t.Id, info);
        healed.push_back("task " + std::to_string(t.Id));
    }
    for (auto& i : tables.DicItemContents()) {
        if (_content.DicItemInfo.Find(i.Id)) continue;
        _content.DicItemInfo.Add(i.Id, ItemInfo{i.Id, 0});
        healed.push_back("item " + std::to_string(i.Id));
    }
    for (auto& [id, v] : _content.DicVehicleInfo) {
        // This pass follows the one that adds vehicles, so a vehicle added just now can be
        // unlocked at once. Contains comes before the unlock check, which reads the vehicle's
        // content: a saved vehicle that the tables lack is skipped.
        if (v.IsUnlock || !tables.DicVehicleContents().Contains(id) || !CheckVehicleUnlockState(v)) continue;
        v.IsUnlock = true;
        healed.push_back("vehicle " + std::to_string(id) + " unlocked");
    }
    // Throws when the starting vehicle is in neither the save nor the tables. It is given to the
    // player whatever its unlock condition says.
    VehicleInfo& first = Vehicle(GameConfig::INIT_VEHICLE_ID);
    if (!first.IsUnlock || !first.IsOwn) {
        first.IsUnlock = first.IsOwn = true;
        healed.push_back("vehicle " + std::to_string(first.Id) + " owned");
    }
    // Comes after the starting vehicle was made owned, so the fallback is a vehicle the player
    // has. A missing record and one not owned are treated alike.
    const VehicleInfo* drive = _content.DicVehicleInfo.Find(_content.CurDriveVehicleId);
    if (!drive || !drive->IsOwn) {
        _content.CurDriveVehicleId = GameConfig::INIT_VEHICLE_ID;
        healed.push_back("drives vehicle " + std::to_string(first.Id));
    }
    // UnlockTask raises its event at each call, so it is called only when the task is still
    // locked.
    if (!Task(GameConfig::INIT_UNLOCK_TASK_ID).IsUnlock) {
        UnlockTask(GameConfig::INIT_UNLOCK_TASK_ID);
        healed.push_back("task " + std::to_string(GameConfig::INIT_UNLOCK_TASK_ID) + " unlocked");
    }
    return healed;
}

// An unknown id throws instead of adding an entry, so a wrong id cannot create a record in the
// save. Task and Item follow the same rule.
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
// The cast reuses the throwing lookup, which changes nothing, and the result goes out as const
// again.
const VehicleInfo& SaveDataManager::GetVehicleInfo(int id) const { return const_cast<SaveDataManager*>(this)->Vehicle(id); }
const TaskInfo& SaveDataManager::GetTaskInfo(int id) const { return const_cast<SaveDataManager*>(this)->Task(id); }
const ItemInfo& SaveDataManager::GetItemInfo(int id) const { return const_cast<SaveDataManager*>(this)->Item(id); }

// The pointers lead into _content and not to copies, so later changes to a task show through them.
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
    // Taking 80 from a count of 50 stores 0 and not -30. A caller that needs the full price
    // compares it with Money() first, as InitiativeUnlockTask does.
    item.Count = static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT_MAX));
    // Raised after the count is stored, so a listener that reads the money sees the new amount.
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
    // The repair follows the level change because it computes full durability from the current
    // DurableLv; the other way round, a durability upgrade would leave the vehicle at its former
    // full value.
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
    // Guards the division below.
    if (full <= 0) return 0;
    // The cost is the missing share of RepairCost, rounded up: with full 200, current 149 and
    // RepairCost 100 it is 51 / 200 * 100 = 25.5, so 26.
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
    // An unlocked vehicle stays unlocked, so RefreshAllVehicleUnlockState can open vehicles but
    // not lock them again. For a locked one, only the condition None passes.
    return info.IsUnlock || info.CurVehicleContent().UnlockCondition == UnlockCondition::None;
}
void SaveDataManager::RefreshAllVehicleUnlockState() {
    for (auto& [id, v] : _content.DicVehicleInfo) v.IsUnlock = CheckVehicleUnlockState(v);
    SaveData();
}

// The event is raised even if the task was already unlocked. The settlements rely on saving once
// after a whole list of unlocks.
void SaveDataManager::UnlockTask(int taskId) {
    Task(taskId).IsUnlock = true;
    OnUnlockTaskEvent.Invoke(taskId);
}
void SaveDataManager::UnlockTask(const std::vector<int>& taskIds) {
    for (int id : taskIds) UnlockTask(id);
}

void SaveDataManager::InitiativeUnlockTask(int taskId, int costMoney) {
    // Exactly enough money is accepted: 500 held against a cost of 500 unlocks the task and leaves
    // 0. With less, nothing changes and no event is raised.
    if (Money() < costMoney) return;
    Additem(SpecialItemId::Money, -costMoney);
    UnlockTask(taskId);
    // Additem has saved the payment already, but the unlock came after it and needs this save.
    SaveData();
}

void SaveDataManager::EnterTask(int taskId) {
    Task(taskId).EnterCount += 1;
    SaveData();
}

bool SaveDataManager::CheckRecordIsNewBest(int taskId, int record) const {
    const TaskInfo& t = GetTaskInfo(taskId);
    // A first finish counts as the best whatever its value, since there is no earlier result to
    // compare with.
    if (!t.HaveFinish()) return true;
    // Lower is better in a normal task and higher in an endless one: 90 replaces 100 in the first,
    // 110 replaces 100 in the second. An equal result is not a new best.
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
    // 301 * 5 = 1505 gives 1604 / 100 = 16, while an exact 1500 gives 1599 / 100 = 15. Integer
    // division cuts toward zero, so a negative -150 becomes -1, which is rounded up as well.
    int64_t reward = product >= 0 ? (product + 99) / 100 : -((-product) / 100);
    return static_cast<int>(std::clamp<int64_t>(reward, INT_MIN, INT_MAX));
}

void SaveDataManager::SaveCurVehicleDurable() {
    // The callback is optional; with none set, the settlements go on with the durability already
    // in the record.
    if (_saveCurVehicleDurable) _saveCurVehicleDurable();
}

void SaveDataManager::NromalTaskFinishSettle(int taskId, int record) {
    SaveCurVehicleDurable();
    // Runs before FinishCount is raised below, so the comparison sees the task as it stood before
    // this finish.
    RefreshRecord(GetTaskInfo(taskId), record);
    const TaskContent& content = UtilsTools::FindTaskContent(taskId);
    // HaveAward is asked before the finish counts change, so it judges the state before this
    // finish. Reward types other than FixedMoney pay nothing here.
    if (GetTaskInfo(taskId).HaveAward() && content.TaskRewardType == TaskRewardType::FixedMoney)
        Additem(SpecialItemId::Money, GetTaskAwardItemCount(content, record));
    UnlockTask(content.FinishUnlockITaskIdList);
    TaskInfo& t = Task(taskId);
    t.FinishCount += 1;
    t.DayFinishCount += 1;
    // Covers the unlocks and both counters, which do not save themselves.
    SaveData();
}

void SaveDataManager::EndlessPickPatientTaskFinishSettle(int taskId, int record) {
    SaveCurVehicleDurable();
    RefreshRecord(GetTaskInfo(taskId), record);
    const TaskContent& content = UtilsTools::FindTaskContent(taskId);
    // Pays by score at each finish, without the HaveAward test of the normal settlement.
    if (content.TaskRewardType == TaskRewardType::ScoreConversion)
        Additem(SpecialItemId::Money, GetTaskAwardItemCount(content, record));
    UnlockTask(content.FinishUnlockITaskIdList);
    Task(taskId).FinishCount += 1;
    SaveData();
}

void SaveDataManager::GetTaskStat(int& curProc, int& totalProc, int& totalFinishTimes) const {
    curProc = totalProc = totalFinishTimes = 0;
    for (auto& [id, t] : _content.DicTaskInfo) {
        // A task left out of the statistics adds to none of the three figures, not even to the
        // total of finishes.
        if (!t.Content().IsNeedStatProc) continue;
        ++totalProc;
        if (t.HaveFinish()) ++curProc;
        totalFinishTimes += t.FinishCount;
    }
}

bool SaveDataManager::IsNewLoginDay() {
    LocalDate today = Today();
    // A day is new when it differs from the stored one in year, month or day, so a clock set back
    // counts too.
    if (today.Year == _content.LastLoginYear && today.Month == _content.LastLoginMonth && today.Day == _content.LastLoginDay)
        return false;
    // Listeners run while the old login date is still stored, and the save in UpdateLoginDate then
    // writes their changes, such as the cleared daily counts, together with the new date.
    OnLoginDayChange.Invoke();
    UpdateLoginDate();
    return true;
}

void SaveDataManager::UpdateLoginDate() {
    StoreToday();
    SaveData();
}

// Leaves the write to the caller, so that FirstCreateDat can store the date without saving a
// record that is still incomplete.
void SaveDataManager::StoreToday() {
    LocalDate today = Today();
    _content.LastLoginYear = today.Year;
    _content.LastLoginMonth = today.Month;
    _content.LastLoginDay = today.Day;
}

void SaveDataManager::RefreshTaskDayFinishTimes() {
    for (auto& [id, t] : _content.DicTaskInfo) t.DayFinishCount = 0;
}
