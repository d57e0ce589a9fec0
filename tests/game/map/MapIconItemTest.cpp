// MapIconItemTest.cpp -- a legend entry takes its icon and name from the record of its kind; no record, no change.
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/map/MapIconItem.h"
#include "game/ui/UIManager.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Creates a legend entry under the UI canvas, fills it by icon kind and reads its Icon and Des
// children.
class MapIconItemTest : public TestWorld {};
}  // namespace

TEST_F(MapIconItemTest, FillsFromTheRecordOfItsKind) {
    Node* legend = Node::Create("Legend", UIManager::Instance()->CanvasNode());
    legend->AddComponent<RectTransform>();
    auto item = BaseComponet::Make<MapIconItem>(UIComType::MapIconItem, legend);
    item->SetCom(MapIconType::Target);
    Node* go = item->ComGo();
    // 5003002 is the name id in the Target record, so the label must equal the language table's
    // text for that id.
    EXPECT_EQ(go->Find("Des")->GetComponent<Text>()->text(), LanguageManager::Instance().GetValue(5003002));
    EXPECT_NE(go->Find("Icon")->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_EQ(RectTransform::Of(go->Find("Icon"))->size(), Vec2(40, 40));
    // A null record must leave the entry as it was, so the label is still the one set for Target.
    item->SetCom(nullptr);
    EXPECT_EQ(go->Find("Des")->GetComponent<Text>()->text(), LanguageManager::Instance().GetValue(5003002));
}
