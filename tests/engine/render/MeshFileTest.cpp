// MeshFileTest.cpp -- binary mesh files: the committed ones hold what their JSON holds, damaged ones are
// refused with their fault, and the loader falls back to the JSON beside a damaged file.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "tests/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Checks the binary mesh format from three sides. The first test reads committed pairs and
// compares the arrays from MeshFile::Read with those from Mesh::FromJson. The second copies one
// good file, damages the copy at known byte offsets and matches the text that faultOf catches. The
// third goes through Resources::Load on a temporary asset root and watches the captured log to see
// which file was used.
class MeshFileTest : public TestWorld {};

const fs::path kAssets = RD_SOURCE_DIR "/assets";
constexpr const char* kWheel = "Vehicle/Mesh/Ambulance_Wheel";  // small, with two submeshes

std::vector<uint8_t> bytesOf(const fs::path& p) { return *FileIO::ReadAll(p); }

// The width written is that of T, so callers name uint32_t where a bare literal would leave the
// field's type to deduction.
template <class T>
void put(std::vector<uint8_t>& b, size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

// After an edit of the payload, the header's digest made right again, so only the later checks can refuse it.
void redigest(std::vector<uint8_t>& b) {
    // The digest covers the bytes from 28 on, so storing it at 20, inside the header, does not
    // change what it is computed over.
    put(b, 20, MeshFile::Digest(std::span<const uint8_t>(b).subspan(28)));
}

// An empty string means the bytes were accepted. An exception other than Error is not caught here
// and fails the test.
std::string faultOf(const std::vector<uint8_t>& b) {
    try {
        MeshFile::Read(b, "m");
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST_F(MeshFileTest, EveryCommittedBinaryMeshHoldsExactlyWhatItsJsonHolds) {
    int compared = 0;
    for (auto& e : fs::recursive_directory_iterator(kAssets)) {
        const std::string name = e.path().string();
        if (!name.ends_with(".mesh.json")) continue;
        // Drops the five characters of ".json", so "X.mesh.json" becomes "X.mesh.bin".
        const fs::path bin = name.substr(0, name.size() - 5) + ".bin";
        ASSERT_TRUE(fs::exists(bin)) << bin << " is missing: re-run the generator in tools/city";
        auto fromJson = Mesh::FromJson(nlohmann::json::parse(*FileIO::ReadText(e.path())), name);
        auto fromBin = MeshFile::Read(bytesOf(bin), bin.string());
        EXPECT_EQ(fromBin->positions, fromJson->positions) << bin;
        EXPECT_EQ(fromBin->normals, fromJson->normals) << bin;
        EXPECT_EQ(fromBin->uvs, fromJson->uvs) << bin;
        EXPECT_EQ(fromBin->indices, fromJson->indices) << bin;
        ASSERT_EQ(fromBin->submeshes.size(), fromJson->submeshes.size()) << bin;
        for (size_t i = 0; i < fromBin->submeshes.size(); ++i) {
            EXPECT_EQ(fromBin->submeshes[i].firstIndex, fromJson->submeshes[i].firstIndex) << bin;
            EXPECT_EQ(fromBin->submeshes[i].indexCount, fromJson->submeshes[i].indexCount) << bin;
        }
        ++compared;
    }
    // Keeps the test from passing without comparing anything if the walk finds few or no meshes.
    EXPECT_GT(compared, 60);
}

TEST_F(MeshFileTest, DamagedFilesAreRefusedNamingTheirFault) {
    const auto good = bytesOf(kAssets / (std::string(kWheel) + ".mesh.bin"));
    // The untouched file must be accepted first, or a fault found below might not come from the
    // damage.
    ASSERT_EQ(faultOf(good), "");
    const uint32_t vertices = 260, indices = 312;
    // A vertex takes 32 bytes and an index 4, so the indices start at 28 + 260 * 32 = 8348 and the
    // submeshes at 8348 + 312 * 4 = 9596. Both counts must match the committed wheel.
    const size_t indexAt = 28 + vertices * 32, subAt = indexAt + indices * 4;
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* fault;
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "shorter than a mesh file header"},
        {"cut in the header", [](auto& b) { b.resize(20); }, "shorter than a mesh file header"},
        {"cut in the payload", [](auto& b) { b.erase(b.end() - 4, b.end()); }, "payload bytes where the header counts"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "payload bytes where the header counts"},
        {"not a mesh file", [](auto& b) { b[0] = '{'; }, "not a mesh file"},
        {"another version", [](auto& b) { put<uint32_t>(b, 4, 2); }, "mesh file version 2"},
        {"count past the data", [](auto& b) { put<uint32_t>(b, 8, 0xFFFFFFFFu); }, "payload bytes where the header counts"},
        {"one bit flipped", [](auto& b) { b[100] ^= 1; }, "digest does not match"},
        {"index past the vertices",
         [&](auto& b) {
             // Overwrites the third index. Valid ones run from 0 to 259, so 260 is the first value
             // out of range.
             put<uint32_t>(b, indexAt + 8, vertices);
             redigest(b);
         },
         "mesh index 260 is not a vertex"},
        {"submesh past the indices",
         [&](auto& b) {
             // Gives the second submesh a count of all 312 indices, which overruns because it does
             // not start at index 0.
             put<uint32_t>(b, subAt + 12, indices);
             redigest(b);
         },
         "is not a range of its indices"},
        {"not whole triangles",
         [&](auto& b) {
             // one index fewer, the submesh ranges moved up with it
             b.erase(b.begin() + static_cast<long>(subAt - 4), b.begin() + static_cast<long>(subAt));
             // The header count must drop with the erased bytes, or the size check would refuse
             // the file first; 311 leaves two indices over after 103 triangles.
             put<uint32_t>(b, 12, indices - 1);
             redigest(b);
         },
         "not whole triangles"},
    };
    for (auto& c : cases) {
        auto b = good;
        c.damage(b);
        EXPECT_NE(faultOf(b).find(c.fault), std::string::npos) << c.name << ": " << faultOf(b);
    }
}

TEST_F(MeshFileTest, TheLoaderPrefersTheBinaryAndReadsTheJsonBesideADamagedOne) {
    const fs::path root = dataDir() / "assets";
    fs::create_directories(root / "M");
    const auto wheel = kAssets / kWheel;
    auto copyAs = [&](const char* ext, const std::string& name) {
        fs::copy_file(wheel.string() + ext, root / "M" / (name + ext));
    };
    copyAs(".mesh.bin", "BinOnly");
    copyAs(".mesh.json", "Damaged");
    // The temporary stream closes at the end of the statement, so the 13 bytes, fewer than a
    // header needs, are on disk before any load.
    std::ofstream(root / "M" / "Damaged.mesh.bin") << "RDMB nonsense";
    std::ofstream(root / "M" / "DamagedAlone.mesh.bin") << "RDMB nonsense";
    Resources::SetRoot(root);
    auto& log = CaptureLog();

    // No JSON lies beside this one, so a successful load must come from the binary.
    auto bin = Resources::Load<Mesh>("M/BinOnly");
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin->subMeshCount(), 2u);
    EXPECT_TRUE(log.empty());

    auto fallback = Resources::Load<Mesh>("M/Damaged");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->positions, bin->positions);
    // An assertion that stops the test, because log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("M/Damaged.mesh.bin"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("reading M/Damaged.mesh.json instead"), std::string::npos) << log[0];

    // With no JSON to fall back to, the damage reaches the caller as an Error.
    EXPECT_THROW(Resources::Load<Mesh>("M/DamagedAlone"), Error);
}
