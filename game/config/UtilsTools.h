// UtilsTools.h -- record lookups by id, the two list operations, item shortcuts and small shared helpers.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/config/ContentManager.h"

namespace engine {
class Node;
}

class UtilsTools {
public:
    // Each is ContentManager::FindContent on one table: a missing id is a configuration error.
    static const TaskContent& FindTaskContent(int taskId);
    static const SoundContent& FindSoundContent(int soundId);
    static const VehicleContent& FindVehicleContent(int vehicleId);
    static const ItemContent& FindItemContent(int itemId);
    static const MissionContent& FindMissionContent(int missionId);
    static const JobPickPatientContent& FindJobPickPatientContent(int jobId);
    static const MedicalMiniGameConfigContent& FindMedicalMiniGameConfigContent(int medicalMiniGameId);
    static const CameraViewConfigContent& FindCameraViewConfigContent(int cameraConfigId);
    static const JobEndlessPickPatientContent& FindJobEndlessPickPatientContent(int jobId);
    static const PlotContent& FindPlotContent(int plotId);
    static const GuideExplainContent& FindGuideExplainContent(int guideExplainId);
    static const MapIconContent& FindMapIconContent(int mapIconId);

    // The spawn areas of one kind, in file order (a new list each call).
    static std::vector<const CollectPropConfigContent*> GetCollectPropConfigList(CollectPropType type);
    static std::vector<const CollectPropConfigContent*> GetCollectPropConfigList(
        CollectPropType type, const ContentTable<CollectPropConfigContent>& table);
    // The first record of each icon type in file order; later ones of a type are ignored.
    static std::map<MapIconType, const MapIconContent*> GetMapIconContentsByType();
    static std::map<MapIconType, const MapIconContent*> GetMapIconContentsByType(const ContentTable<MapIconContent>& table);

    // Localized names and icon paths of the money and the repair kit.
    static std::string MoneyName();
    static std::string RepairName();
    static const std::string& MoneyIconPath();
    static const std::string& RepairIconPath();

    static void PauseGame();   // time scale 0
    static void ResumeGame();  // time scale 1
    // "<color=" + color + ">" + text + "</color>"
    static std::string SetTxtColor(const std::string& color, const std::string& text);
    // Sets the layer on node and its subtree; direct children listed in excluded keep theirs, with their subtrees.
    static void SetLayer(engine::Node* node, int layer, const std::vector<const engine::Node*>& excluded = {});
    static engine::Node* FindRootParentTransform(engine::Node* node);
    // Ends the current mission and returns to free driving under the loading screen (game/mission).
    static void MissionBackFreeDrive();
};
