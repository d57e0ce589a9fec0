// ConfigTestTables.h -- fixture: a temporary asset root holding hand-written tables (the world reset gives fresh tables).
#pragma once
#include <fstream>

#include "tests/TestWorld.h"
#include "game/config/ContentManager.h"
#include "game/config/LanguageManager.h"

class ConfigTestTables : public TestWorld {
protected:
    // Switches the asset root to a temporary folder and writes ConfigTable/<name>.txt there.
    void WriteTable(const std::string& name, const std::string& text) {
        auto root = dataDir() / "assets";
        std::filesystem::create_directories(root / "ConfigTable");
        std::ofstream(root / "ConfigTable" / (name + ".txt"), std::ios::binary) << text;
        engine::Resources::SetRoot(root);
    }
};
