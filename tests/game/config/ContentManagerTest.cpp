// ContentManagerTest.cpp -- loading order and failures, lookups and their messages, records with special columns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ContentChecks.h"

#include "tests/game/config/ConfigTestTables.h"
#include "game/config/UtilsTools.h"

using ::testing::HasSubstr;

namespace {
// Runs fn and hands back the message of the engine::Error it throws. Any other exception type
// passes through and fails the test, and the fixed text for a call that throws nothing makes a
// failed comparison readable.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "(no error)";
}
}  // namespace

class ContentManagerTest : public ConfigTestTables {};

// Only two tables are written, so the first access to the manager gets as far as Vehicle and
// throws there. The message is compared whole, path included.
TEST_F(ContentManagerTest, MissingTableNamesItsPathAndLeavesEarlierTablesLoaded) {
    WriteTable("FxConfig", "Id\tDes\tPath\tIsLoop\tMaxCount\n1001001\tw\tFx/W\t\t2\n");
    WriteTable("Sounds", "h\n1001001\tc\tSound/UI/Click\t1\t0\t\t0.5\n");
    EXPECT_EQ(errorOf([] { ContentManager::Instance(); }),
              "ConfigTable/Vehicle读取失败！检查路径Resources/ConfigTable/Vehicle");
    auto& cm = ContentManager::Instance();  // already made: the loaded tables stay, the rest is empty
    EXPECT_EQ(cm.DicSoundContents().size(), 1u);
    EXPECT_TRUE(cm.DicVehicleContents().empty());
}

TEST_F(ContentManagerTest, LoopColumnOfEffectsIsTrueUnlessZeroButSoundLoopNeedsOne) {
    // The first line of a table is skipped as its header whatever it says, so a bare h will do.
    // Row 1 leaves the loop cell empty, which counts as true for effects.
    WriteTable("FxConfig", "h\n1\tx\tFx/A\t\t2\n2\tx\tFx/B\t0\t2\n3\tx\tFx/C\ttrue\t2\n");
    // The cells after the path are type, loop, play on awake and volume, so row 2 reads as Music,
    // looping, playing on awake, at volume 0.5.
    WriteTable("Sounds", "h\n1\tx\tS/A\t1\t0\t\t1\n2\tx\tS/B\t2\t1\t1\t0.5\n");
    auto fx = ContentManager::LoadData<FxConfigContent>("ConfigTable/FxConfig");
    EXPECT_TRUE(fx.Find(1)->IsLoop);
    EXPECT_FALSE(fx.Find(2)->IsLoop);
    EXPECT_TRUE(fx.Find(3)->IsLoop);
    auto sounds = ContentManager::LoadData<SoundContent>("ConfigTable/Sounds");
    EXPECT_FALSE(sounds.Find(1)->IsLoop);
    EXPECT_TRUE(sounds.Find(2)->IsLoop);
    EXPECT_TRUE(sounds.Find(2)->IsPlayAwake);
    EXPECT_EQ(sounds.Find(2)->SoundType, SoundType::Music);
    EXPECT_FLOAT_EQ(sounds.Find(2)->Volume, 0.5f);
}

TEST_F(ContentManagerTest, DuplicateIdsShortRowsAndEmptyLinesFailLoading) {
    WriteTable("Item", "h\n1001001\tm\t1\tI/M\n1001001\tm\t1\tI/M\n");
    EXPECT_THAT(errorOf([] { ContentManager::LoadData<ItemContent>("ConfigTable/Item"); }),
                HasSubstr("ConfigTable/Item存在重复的id:1001001"));
    // The blank line is the second row after the header, and the message gives that number. The
    // newline that ends a table is not such a row, as the other tables here end with one and load.
    WriteTable("Item", "h\n1001001\tm\t1\tI/M\n\n2001001\tr\t2\tI/R\n");
    EXPECT_THAT(errorOf([] { ContentManager::LoadData<ItemContent>("ConfigTable/Item"); }), HasSubstr("第2条数据"));
    // This row stops before the icon path, so it has three cells where the rows above have four.
    WriteTable("Item", "h\n1001001\tm\t1\n");
    EXPECT_THAT(errorOf([] { ContentManager::LoadData<ItemContent>("ConfigTable/Item"); }), HasSubstr("列数不足"));
}

TEST_F(ContentManagerTest, MissionJobListAndItsShapeError) {
    // In the job cell ~ separates the jobs and | splits each into type and id, so this one gives
    // two jobs, 2001 and 2002.
    WriteTable("Mission", "h\n1\td\t1\t1|2001~1|2002\t90\n");
    auto missions = ContentManager::LoadData<MissionContent>("ConfigTable/Mission");
    auto& jobs = missions.Find(1)->ListJobDetails;
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].JobType, JobType::PickPatient);
    EXPECT_EQ(jobs[0].JobId, 2001);
    EXPECT_EQ(jobs[1].JobId, 2002);
    // The second job has no | and so no id. That must fail the whole load, not drop the job.
    WriteTable("Mission", "h\n1\td\t1\t1|2001~2\t90\n");
    EXPECT_THAT(errorOf([] { ContentManager::LoadData<MissionContent>("ConfigTable/Mission"); }),
                HasSubstr("不满足数据类型2"));
}

TEST_F(ContentManagerTest, ListsKeepFileOrderAndFirstIconOfATypeWins) {
    // The ids 30, 10, 20 are out of numeric order on purpose: a list sorted by id would give 10,
    // 20, 30 and fail. The fourth cell is the icon type, 1 for Target and 0 for Vehicle.
    WriteTable("MapIcon", "h\n30\ta\t1\t1\tI/T1\t0|0|0\t4\t4\n10\tb\t1\t1\tI/T2\t0|0|0\t4\t4\n20\tc\t1\t0\tI/V\t0|0|0\t4\t4\n");
    auto icons = ContentManager::LoadData<MapIconContent>("ConfigTable/MapIcon");
    std::vector<int> order;
    for (auto* r : ContentManager::DataToList(icons)) order.push_back(r->Id);
    EXPECT_EQ(order, (std::vector<int>{30, 10, 20}));
    auto byType = UtilsTools::GetMapIconContentsByType(icons);
    ASSERT_EQ(byType.size(), 2u);
    // Letting later rows overwrite earlier ones, or taking the lowest id, would give 10 here.
    EXPECT_EQ(byType[MapIconType::Target]->Id, 30);  // the first Target row, not the second
    EXPECT_EQ(byType[MapIconType::Target]->IconPath, "I/T1");
    EXPECT_EQ(byType[MapIconType::Vehicle]->Id, 20);
}

TEST_F(ContentManagerTest, CollectAreasOfOneKindInFileOrder) {
    // The second cell is the kind. Rows 5 and 4 are Repair (2) with another kind between them, so
    // the filter must skip row 3 and still keep 5 ahead of 4.
    WriteTable("CollectPropConfig", "h\n5\t2\t1|0|1\t3\n3\t1\t2|0|2\t3\n4\t2\t3|0|3\t2.5\n");
    auto areas = ContentManager::LoadData<CollectPropConfigContent>("ConfigTable/CollectPropConfig");
    auto repair = UtilsTools::GetCollectPropConfigList(CollectPropType::Repair, areas);
    ASSERT_EQ(repair.size(), 2u);
    EXPECT_EQ(repair[0]->Id, 5);
    EXPECT_EQ(repair[1]->Id, 4);
    EXPECT_FLOAT_EQ(repair[1]->Range, 2.5f);
    EXPECT_TRUE(UtilsTools::GetCollectPropConfigList(CollectPropType::Time, areas).empty());
}

// The shipped tables: every lookup works at every level and a missing id raises the record's message.
class ShippedContentTest : public ContentManagerTest {};

TEST_F(ShippedContentTest, LookupsAndMissingIdMessage) {
    auto& v = UtilsTools::FindVehicleContent(1001);
    EXPECT_EQ(v.Maxlv, 5);
    // Level 0 counts as well, so Maxlv 5 means six valid levels, 0 to 5, and 6 is the first index
    // that must throw.
    for (int lv = 0; lv <= v.Maxlv; ++lv) {
        EXPECT_NO_THROW(v.GetPowerUpGradeCost(lv));
        EXPECT_NO_THROW(v.GetTotalDurableCoef(lv));
    }
    EXPECT_GT(v.GetDriveForceValue(5), v.GetDriveForceValue(0));
    // Messages are compared whole, so joins without a space, such as 1001index:6, are part of what
    // is expected.
    EXPECT_EQ(errorOf([&] { v.GetPowerUpGradeCost(6); }), "Power升级消耗列表大小不足等级数量！Vehicle配置表ID：1001index:6");
    EXPECT_EQ(errorOf([&] { v.GetControlPreviewValue(6); }), "Control属性列表大小不足等级数量！Vehicle配置表ID：1001");
    EXPECT_EQ(errorOf([&] { v.GetDriveForceValue(6); }), "索引超出范围！ VehicleContent Id: 1001DriveForceList不存在Index:6");
    EXPECT_EQ(errorOf([&] { v.GetTireFirctionValue(-1); }), "索引超出范围！ VehicleContent Id: 1001TireFirctionList不存在Index:-1");
    EXPECT_EQ(errorOf([] { UtilsTools::FindTaskContent(4242); }), "TaskContent不存在id:4242的数据条目！");
    EXPECT_EQ(errorOf([] { UtilsTools::FindMapIconContent(1); }), "MapIconContent不存在id:1的数据条目！");
    EXPECT_EQ(UtilsTools::GetMapIconContentsByType().size(), 6u);
    for (auto* a : UtilsTools::GetCollectPropConfigList(CollectPropType::Time)) EXPECT_EQ(a->CollectPropType, CollectPropType::Time);
    EXPECT_FALSE(UtilsTools::GetCollectPropConfigList(CollectPropType::Money).empty());
    EXPECT_EQ(UtilsTools::MoneyIconPath(), "UITexture/Icon/Money");
}

TEST_F(ShippedContentTest, ContentChecksPass) {
    std::vector<std::string> problems = engine::ContentChecks::RunAll();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShippedContentTest, ContentChecksCatchPatientsInABlockOrACrossingAndAMissingText) {
    namespace fs = std::filesystem;
    auto root = dataDir() / "assets";
    // This also makes the root itself, which the copy below needs because fs::copy creates only
    // the last folder of its target.
    fs::create_directories(root / "City");
    fs::copy(RD_SOURCE_DIR "/assets/ConfigTable", root / "ConfigTable");
    fs::copy_file(RD_SOURCE_DIR "/assets/City/RoadGrid.json", root / "City" / "RoadGrid.json");
    // Nothing may load the tables between here and RunAll: they are read once, and the rows
    // appended below would be missed.
    engine::Resources::SetRoot(root);
    // Appending relies on the copied table ending in a newline, or the first new row would run on
    // into the last record. Row 999 stands inside a block and row 998 in a crossing; the messages
    // give x and z and leave out the height.
    std::ofstream(root / "ConfigTable" / "PatientPos.txt", std::ios::app) << "999\tbad\t-155|0.2|160\t1\n"
                                                                         << "998\tjunction\t-113|0.2|118\t1\n";
    std::ofstream(root / "ConfigTable" / "Item.txt", std::ios::app) << "3001001\tx\t5999999\tI/X\n";
    // Apart from their ids the two rows differ only in the third and fifth cells, 3 and 50 against
    // 1 and 0, and each must raise its own message.
    std::ofstream(root / "ConfigTable" / "MedicalMiniGameConfig.txt", std::ios::app) << "1998\t8\t3\t2\t50\t20\t30\t1\n"
                                                                                      << "1999\t8\t1\t2\t0\t20\t30\t1\n";
    fs::create_directories(root / "UIDialog");
    // This text id differs from the 5999999 used in Item, so each message can be traced to its own
    // source.
    std::ofstream(root / "UIDialog" / "SomePanel.json") << R"({"components": {"LocalizedText": {"textId": 5999998}}})";
    auto problems = engine::ContentChecks::RunAll();
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("UIDialog/SomePanel.json: text 5999998 missing")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("PatientPos 999: position (-155")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("PatientPos 998: position (-113.000000, 118.000000) is in a crossing")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("Item 3001001: text 5999999 missing")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("MedicalMiniGameConfig 1998: spots do not fit the dial or times are inverted")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("MedicalMiniGameConfig 1999: the pointer does not move")));
}

// A table damaged so far that it still loads must stop the start, not leave a first save without its records.
TEST_F(ShippedContentTest, StartupChecksCatchTablesThatLoadButLackTheStartRecords) {
    namespace fs = std::filesystem;
    // The text replaces the whole table, and want is a part of the message that must then appear.
    // A lone line such as garbage is taken as the header, so the table loads with no records.
    struct Case {
        const char* table;
        const char* text;
        const char* want;
    } cases[] = {
        {"Task", "garbage\n", "Task has no record 1001"},
        {"Item", "Id\tDes\tNameId\tIcon\n", "Item has no record 1001001"},
        {"Vehicle", "h\n", "Vehicle has no record 1001"},
        {"MapIcon", "h\n", "MapIcon: not every icon type has a record"},
    };
    for (auto& c : cases) {
        // Each case gets its own folder, because fs::copy throws when a target file already
        // exists.
        auto root = dataDir() / ("assets-" + std::string(c.table));
        fs::create_directories(root);
        fs::copy(RD_SOURCE_DIR "/assets/ConfigTable", root / "ConfigTable");
        // Opening without append empties the copied file first, so just this one table is damaged
        // and the rest stay as shipped.
        std::ofstream(root / "ConfigTable" / (std::string(c.table) + ".txt"), std::ios::binary) << c.text;
        engine::Resources::SetRoot(root);
        // Drops the tables loaded by the case before. Without it the second case would still see
        // the empty Task table and never read its own Item table.
        engine::Application::Reset();
        auto problems = engine::ContentChecks::RunStartup();
        EXPECT_THAT(problems, ::testing::Contains(HasSubstr(c.want))) << c.table;
    }
}
