// ConfigContentChecks.h -- the content checks of the tables: ids that exist, texts in both languages, road positions.
#pragma once
#include <string>
#include <vector>

class ConfigContentChecks {
public:
    // The tables and the language table load (run at every start).
    static void CheckTablesLoad(std::vector<std::string>& problems);
    // The records the first start and the city start need exist and are usable (run at every start).
    static void CheckStartRecords(std::vector<std::string>& problems);
    // Every id a table names exists and the records are usable.
    static void CheckReferences(std::vector<std::string>& problems);
    // Every text id in use has a Chinese and an English text.
    static void CheckTexts(std::vector<std::string>& problems);
    // Every position in the tables lies on a road.
    static void CheckPositions(std::vector<std::string>& problems);
    // Text ids the game's screens show by fixed id.
    static const std::vector<int>& ScreenTextIds();
};
