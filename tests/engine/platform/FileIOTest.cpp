// FileIOTest.cpp -- whole-file reads refuse what is not a plain file of ours before allocating for it.
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/FileIO.h"
#include "tests/TestWorld.h"

namespace fs = std::filesystem;
using engine::FileIO::ReadError;

// Puts real directories, links, a pipe and a sparse file into the test's data directory and checks
// what FileIO makes of them, both the kind of error and its wording. The second test moves a
// damaged file away repeatedly and then reads each kept copy back.
class FileIOTest : public TestWorld {};

TEST_F(FileIOTest, OnlyRegularFilesOfSaneSizeAreRead) {
    const fs::path dir = dataDir() / "files";
    fs::create_directories(dir / "adir");
    std::ofstream(dir / "small.txt") << "hello";
    fs::create_symlink(dir / "small.txt", dir / "link.txt");
    // This device never ends, so reading it to the end would never finish.
    fs::create_symlink("/dev/zero", dir / "zero");
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Sparse: a huge size without the disk space.
    std::ofstream(dir / "huge.bin").close();
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(dir / "huge.bin", engine::FileIO::kMaxReadBytes + 1);

    struct Case {
        const char* name;
        ReadError::Kind kind;
        const char* reason;
    } cases[] = {
        {"adir", ReadError::NotAFile, "is a directory"},
        {"zero", ReadError::NotAFile, "is not a regular file"},
        {"pipe", ReadError::NotAFile, "is not a regular file"},
        {"huge.bin", ReadError::TooBig, "more than the"},
        {"missing.txt", ReadError::Missing, "No such file"},
    };
    for (auto& c : cases) {
        ReadError error;
        EXPECT_FALSE(engine::FileIO::ReadAll(dir / c.name, &error)) << c.name;
        EXPECT_EQ(error.kind, c.kind) << c.name;
        // rfind from position 0 is a starts-with test: the message must begin with the full path.
        EXPECT_EQ(error.why.rfind((dir / c.name).string() + ": ", 0), 0u) << error.why;
        EXPECT_NE(error.why.find(c.reason), std::string::npos) << error.why;
        EXPECT_EQ(error.Misplaced(), c.kind != ReadError::Missing) << c.name;
    }
    EXPECT_EQ(engine::FileIO::ReadText(dir / "link.txt"), "hello");  // a link to a file is that file
    ReadError error;
    // "hello" is 5 bytes against a limit of 4.
    EXPECT_FALSE(engine::FileIO::ReadText(dir / "small.txt", &error, 4));  // the caller's own limit
    EXPECT_EQ(error.kind, ReadError::TooBig);
}

TEST_F(FileIOTest, SetAsideKeepsEveryDamagedCopy) {
    fs::create_directories(dataDir());
    const fs::path file = dataDir() / "prefs.json";
    std::vector<fs::path> kept;
    for (int i = 0; i < 3; ++i) {
        // SetAside has moved the file away, so each pass writes a new one; its digit tells the
        // copies apart later.
        std::ofstream(file) << i;
        auto aside = engine::FileIO::SetAside(file);
        ASSERT_TRUE(aside);
        kept.push_back(*aside);
    }
    EXPECT_FALSE(fs::exists(file));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kept[i].filename().string().rfind("prefs.json.broken-", 0), 0u) << kept[i];
        EXPECT_EQ(engine::FileIO::ReadText(kept[i]), std::to_string(i));  // same second: a numbered name, nothing lost
    }
    std::string why;
    EXPECT_FALSE(engine::FileIO::SetAside(file, &why));
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
}
