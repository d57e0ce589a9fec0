// ImageFileTest.cpp -- PNG round trip with row 0 at the bottom, texture and sprite resources.
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Small PNG files are written into a temporary asset folder and loaded back through Resources as
// textures and sprites. The path is the same in both tests: create the folder, write the files,
// set the root, then load by a name without extension.
class ImageFileTest : public TestWorld {
protected:
    std::filesystem::path Assets() {
        auto dir = dataDir() / "assets";
        std::filesystem::create_directories(dir / "UI");
        return dir;
    }
};
}  // namespace

TEST_F(ImageFileTest, PngRoundTripKeepsTheBottomRowFirst) {
    auto dir = Assets();
    // 2x3 pixels, rows bottom first: the bottom row red, the top row blue.
    std::vector<uint8_t> px(2 * 3 * 4, 0);
    for (int x = 0; x < 2; ++x) {
        // A byte's index is (row * width + x) * 4 + channel, so this sets red in row 0 and the
        // next line blue in row 2. With different end rows, a vertical flip can't pass unnoticed.
        px[(0 * 2 + x) * 4 + 0] = 255;
        px[(2 * 2 + x) * 4 + 2] = 255;
    }
    // Alpha is every fourth byte, starting at 3.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    std::string why;
    ASSERT_TRUE(ImageFile::WritePng(dir / "UI/Stripe.png", 2, 3, px.data(), why)) << why;
    Resources::SetRoot(dir);
    auto t = Resources::Load<Texture2D>("UI/Stripe");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->height(), 3);
    EXPECT_EQ(t->pixels(), px);
    EXPECT_EQ(Resources::Load<Texture2D>("UI/Stripe"), t);  // cached
    EXPECT_FALSE(Resources::Load<Texture2D>("UI/None"));

    std::ofstream(dir / "UI/Broken.png") << "not a png";
    auto& log = CaptureLog();
    EXPECT_FALSE(Resources::Load<Texture2D>("UI/Broken"));
    // Stops the test here if nothing was logged, as the next line reads log[0].
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("UI/Broken.png"), std::string::npos);
    // Missing folders are not created by the writer; it reports failure.
    EXPECT_FALSE(ImageFile::WritePng(dir / "no/such/dir/x.png", 2, 3, px.data(), why));
}

TEST_F(ImageFileTest, SpritesWholeOrDescribed) {
    auto dir = Assets();
    std::vector<uint8_t> px(8 * 4 * 4, 255);
    std::string why;
    ASSERT_TRUE(ImageFile::WritePng(dir / "UI/Atlas.png", 8, 4, px.data(), why)) << why;
    std::ofstream(dir / "UI/Button.sprite.json") << R"({"texture":"UI/Atlas","rect":[4,0,4,2],"border":[1,1,1,1]})";
    std::ofstream(dir / "UI/Bad.sprite.json") << R"({"texture":"UI/Missing"})";
    Resources::SetRoot(dir);
    // Without a description file, the sprite covers the whole 8 x 4 texture.
    auto whole = Resources::Load<Sprite>("UI/Atlas");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rect, (Rect{0, 0, 8, 4}));
    auto button = Resources::Load<Sprite>("UI/Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->texture, whole->texture);
    // The pixel rect divided by the texture size: 4/8, 0/4, 4/8 and 2/4.
    EXPECT_EQ(button->uvRect(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(button->border.x, 1);
    // A description naming a missing texture is an error, while a missing texture loaded directly
    // just gives null.
    EXPECT_THROW(Resources::Load<Sprite>("UI/Bad"), Error);
}
