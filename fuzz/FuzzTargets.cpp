// FuzzTargets.cpp -- save, table, script, host message, settings and node-tree readers under arbitrary input.
#include "fuzz/FuzzTargets.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "app/ScriptRunner.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/HostLink.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/config/ContentManager.h"
#include "game/config/CsvFileReader.h"
#include "game/platform/ReciveAndroidMsgUtil.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/NrbfReader.h"
#include "game/save/SaveDataManager.h"
#include "game/save/SaveDataSerializer.h"

namespace fuzz {
namespace {
std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Once per process: a quiet log, the shipped assets and an empty world.
void prepareWorld() {
    static const bool ready = [] {
        engine::Log::SetSink([](const std::string&) {});
        engine::Resources::SetRoot(RD_SOURCE_DIR "/assets");
        engine::Application::Reset();
        return true;
    }();
    (void)ready;
}

// A record that reads must also write and read back: the save is rewritten at every save point.
void readSaveBytes(const std::vector<uint8_t>& plain) {
    SaveDataContent record;
    try {
        record = SaveDataSerializer::Bytes2Object(plain);
    } catch (const SaveFormatError&) {
        return;
    }
    SaveDataSerializer::Bytes2Object(SaveDataSerializer::Object2Bytes(record));
}

void savePlain(const uint8_t* data, size_t size) { readSaveBytes(std::vector<uint8_t>(data, data + size)); }

void saveEncrypted(const uint8_t* data, size_t size) {
    if (size == 0) return;  // the save reader refuses an empty file before decrypting
    auto& keys = SaveDataManager::Settings();
    std::vector<uint8_t> plain;
    try {
        plain = AesEncryptTools::AesDecrypt(std::vector<uint8_t>(data, data + size), keys.AES_KEY, keys.AES_IV);
    } catch (const SaveFormatError&) {
        return;
    }
    readSaveBytes(plain);
}

template <class T>
void readTable(const std::vector<std::vector<std::string>>& rows) {
    try {
        ContentManager::FromRows<T>(rows, "fuzz");
    } catch (const engine::Error&) {
    }
}

// Every record type reads the same rows.
void tables(const uint8_t* data, size_t size) {
    auto rows = Brindle::CsvFileReader::ReadAll(std::string_view(reinterpret_cast<const char*>(data), size), 1).rows;
    readTable<FxConfigContent>(rows);
    readTable<SoundContent>(rows);
    readTable<VehicleContent>(rows);
    readTable<TaskContent>(rows);
    readTable<ItemContent>(rows);
    readTable<MissionContent>(rows);
    readTable<JobPickPatientContent>(rows);
    readTable<ObjPoolContent>(rows);
    readTable<MedicalMiniGameConfigContent>(rows);
    readTable<CameraViewConfigContent>(rows);
    readTable<PatientPosContent>(rows);
    readTable<JobEndlessPickPatientContent>(rows);
    readTable<PlotContent>(rows);
    readTable<GuideExplainContent>(rows);
    readTable<MapIconContent>(rows);
    readTable<CollectPropConfigContent>(rows);
}

void script(const uint8_t* data, size_t size) {
    std::string error;
    app::ScriptRunner::FromText(text(data, size), "fuzz.txt", error);
}

// Console lines as the host sends them, delivered to node Util; a reward that is not an amount is reported.
void hostMessages(const uint8_t* data, size_t size) {
    prepareWorld();
    if (!ReciveAndroidMsgUtil::Instance()) engine::Node::Create("Util")->AddComponent<ReciveAndroidMsgUtil>();
    std::istringstream lines(text(data, size));
    for (std::string line; std::getline(lines, line);) engine::HostLink::PostLine(line);
    engine::HostLink::Deliver();
}

void settings(const uint8_t* data, size_t size) { engine::PlayerPrefs::Parse(std::string_view(reinterpret_cast<const char*>(data), size)); }

// A node tree built and torn down again; a malformed file or field is an engine error.
void nodeTree(const uint8_t* data, size_t size) {
    prepareWorld();
    auto j = nlohmann::json::parse(text(data, size), nullptr, false);
    if (j.is_discarded()) return;
    try {
        engine::InstantiateJson(j, nullptr, "fuzz.json");
    } catch (const engine::Error&) {
    } catch (const nlohmann::json::exception&) {
    }
    engine::Application::Reset();
}
}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"save_plain", &savePlain},   {"save_encrypted", &saveEncrypted}, {"tables", &tables},
        {"script", &script},          {"host_messages", &hostMessages},   {"settings", &settings},
        {"node_tree", &nodeTree},
    };
    return targets;
}

const Target* Find(const std::string& name) {
    for (auto& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace fuzz
