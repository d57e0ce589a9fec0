// SaveDataManager.h -- the player's progress in memory and in the encrypted save file, and every change to it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/GameEnums.h"
#include "game/core/BaseSinglton.h"
#include "game/save/SaveDataContent.h"

class TaskContent;

// Settings of the save store. The key and IV must stay the same from build to build, or older saves are lost.
struct SaveStoreSettings {
    std::string AES_KEY = "Zq7Lm2Vx9Rt4Ws1Pk8Jd3Hf6Gb0Nc5Ya2Eu7Io4Tr8w=";
    std::string AES_IV = "Hn4Rk9Tz2Xc7Vb5Mq1Ls8w==";
};

struct LocalDate {
    int Year = 0, Month = 0, Day = 0;
};

class SaveDataManager : public PlainSinglton<SaveDataManager> {
public:
    static constexpr const char* kFileName = "SAVE.dat";
    // Told to the player when an unreadable save was set aside and a new one begun.
    static constexpr int SAVE_RECOVERED_TEXT_ID = 7001001;

    static SaveStoreSettings& Settings();
    // Today's local date; tests replace it.
    static void SetLocalDateSource(std::function<LocalDate()> source);
    static LocalDate Today();

    engine::Event<> OnMoneyChangeEvent;
    engine::Event<int> OnUnlockTaskEvent;
    engine::Event<> OnLoginDayChange;

    // Creates the first-start save when there is none, reads the file, and listens for the day change.
    void Init() override;
    void ReadData();
    void SaveData();
    void FirstCreateDat();
    const std::string& PATH_DATA() const { return _pathData; }
    // True when this run found the save unreadable, kept it aside and started a new one.
    bool WasRecoveredFromBrokenSave() const { return _recovered; }
    // Why the progress is not reaching the disk (the path and the reason); empty while it is.
    const std::string& NotSavedWhy() const { return _notSavedWhy; }
    // Adds in their first-start state the records the tables have and the save lacks, applies the missing
    // first-start unlocks and moves the drive to an owned vehicle; what it changed, one entry each.
    std::vector<std::string> HealAgainstTables();
    const SaveDataContent& Content() const { return _content; }

    // Lookups; an unknown id is an error.
    const VehicleInfo& GetVehicleInfo(int vehicleId) const;
    const TaskInfo& GetTaskInfo(int taskId) const;
    const ItemInfo& GetItemInfo(int itemId) const;
    int CurDriveVehicleId() const { return _content.CurDriveVehicleId; }
    ControlMode CurControlMode() const { return _content.CurControlMode; }
    int Money() const { return GetItemInfo(SpecialItemId::Money).Count; }
    std::vector<const TaskInfo*> TaskInfoList() const;
    std::vector<int> GetVehicleIdList() const;

    // Items and money.
    void Additem(int itemId, int value);
    void AddMoney(int value);
    void CutMoney(int value);
    void CollectPropToAddMoney();

    // Vehicles.
    void UnlockVehicle(int vehicleId);
    void OwnVehicle(int vehicleId);
    void SetCurDriveVehicle(int vehicleId);
    void SetControlMode(ControlMode mode);
    void UpGradeVehicle(int vehicleId, VehiclePropertyType property);
    void RepairVehicle(int vehicleId);
    int GetRepairCost(int vehicleId) const;
    void SaveDurableInfo(int vehicleId, float curDurableCoef);
    void SetDurableWarn(int vehicleId, bool isWarned);
    bool GetDurableWarn(int vehicleId) const;
    bool CheckVehicleUnlockState(const VehicleInfo& info) const;
    void RefreshAllVehicleUnlockState();

    // Tasks.
    void UnlockTask(int taskId);
    void UnlockTask(const std::vector<int>& taskIds);
    void InitiativeUnlockTask(int taskId, int costMoney);
    void EnterTask(int taskId);
    bool CheckRecordIsNewBest(int taskId, int record) const;
    void RefreshRecord(const TaskInfo& info, int record);
    static int GetTaskAwardItemCount(const TaskContent& content, int record);
    void NromalTaskFinishSettle(int taskId, int record);
    void EndlessPickPatientTaskFinishSettle(int taskId, int record);
    void GetTaskStat(int& curProc, int& totalProc, int& totalFinishTimes) const;

    // Day change.
    void TryRefreshLoginDate() { IsNewLoginDay(); }
    bool IsNewLoginDay();
    void UpdateLoginDate();
    void RefreshTaskDayFinishTimes();

    // Settlements first store the driven vehicle's durability; the vehicle manager provides how.
    void SetCurVehicleDurableSaver(std::function<void()> saver) { _saveCurVehicleDurable = std::move(saver); }

private:
    VehicleInfo& Vehicle(int vehicleId);
    TaskInfo& Task(int taskId);
    ItemInfo& Item(int itemId);
    void SaveCurVehicleDurable();
    void StoreToday();  // the last-login date, without a write
    void RecoverFromUnreadableSave(const std::string& why);
    void Load();
    void PlayInMemory(const std::string& why);  // for this run only; the save on disk is left as it is
    void RemoveLeftoverTempFile();

    SaveDataContent _content;
    std::string _pathData;
    bool _recovered = false;
    bool _keepFileAsIs = false;  // the save could not be read for a reason of the system: never overwrite it
    std::string _notSavedWhy;
    std::function<void()> _saveCurVehicleDurable;
};
