// SaveFormatTest.cpp -- the save file format: a .NET-written save, round trips, padding, damaged and hostile bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/platform/FileIO.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/NrbfReader.h"
#include "game/save/SaveDataManager.h"
#include "game/save/SaveDataSerializer.h"

using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

namespace {
// A missing file fails the test without stopping it: the caller goes on with an empty buffer, so
// later errors can follow from this one.
Bytes fixture(const std::string& name, const char* folder = "dotnet-save") {
    auto bytes = engine::FileIO::ReadAll(std::string(RD_SOURCE_DIR "/tests/fixtures/") + folder + "/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(Bytes{});
}

// The values the .NET-written fixture holds (its README).
SaveDataContent fixtureRecord() {
    SaveDataContent s;
    s.DicVehicleInfo.Add(1001, {1001, 5, 4, 2, true, true, 1.25f, false});
    s.DicVehicleInfo.Add(1005, {1005, 0, 1, 0, false, false, 0.0f, true});
    s.CurDriveVehicleId = 1001;
    s.CurControlMode = ControlMode::GravitySensor;
    s.DicTaskInfo.Add(1001, {1001, true, 1, 7, 6, TaskType::Normal, 3, 61});
    s.DicTaskInfo.Add(2001, {2001, true, 99, 2, 2, TaskType::Endless, 0, 480});
    s.DicItemInfo.Add(1001001, {1001001, 777});
    s.DicItemInfo.Add(2001001, {2001001, 0});
    s.LastLoginDay = 28;
    s.LastLoginYear = 2025;
    s.LastLoginMonth = 2;
    return s;
}

// Returns the reader's message, or a marker text without "[Save]" when the bytes read normally, so
// a substring check on that tag then fails. Another exception type is not caught here and fails
// the test.
std::string readError(const Bytes& bytes) {
    try {
        SaveDataSerializer::Bytes2Object(bytes);
    } catch (const SaveFormatError& e) {
        return e.what();
    }
    return "(read without error)";
}
}  // namespace

TEST(SaveFormat, ReadsTheDotNetWrittenSave) {
    const auto& s = SaveDataManager::Settings();
    Bytes plain = AesEncryptTools::AesDecrypt(fixture("SAVE.dat"), s.AES_KEY, s.AES_IV);
    // Comparing the decrypted bytes first tells a cipher or key problem apart from a parsing
    // problem in the next check.
    EXPECT_EQ(plain, fixture("SAVE.plain"));
    EXPECT_EQ(SaveDataSerializer::Bytes2Object(plain), fixtureRecord());
}

// Saves this game wrote (tests/fixtures/rd-save): read to their values and written back to the same bytes,
// so a change to the reader or the writer cannot quietly change the file.
TEST(SaveFormat, SavesWeWroteReadAndWriteBackByteForByte) {
    SaveDataContent played;
    played.DicVehicleInfo.Add(1001, {1001, 3, 2, 1, true, true, 0.75f, true});
    played.CurDriveVehicleId = 1001;
    played.CurControlMode = ControlMode::ButtonSteer;
    played.DicTaskInfo.Add(1001, {1001, true, 1, 4, 3, TaskType::Normal, 2, 95});
    played.DicTaskInfo.Add(2001, {2001, false, 20, 0, 0, TaskType::Endless, 0, 0});
    played.DicItemInfo.Add(1001001, {1001001, 1250});
    played.LastLoginDay = 24, played.LastLoginYear = 2026, played.LastLoginMonth = 12;
    SaveDataContent empty;
    empty.CurControlMode = ControlMode::EmulationSteer;
    const struct {
        const char* file;
        SaveDataContent record;
    } cases[] = {{"SAVE.dat", played}, {"SAVE-empty.dat", empty}};
    const auto& s = SaveDataManager::Settings();
    for (const auto& c : cases) {
        Bytes stored = fixture(c.file, "rd-save");
        SaveDataContent read = SaveDataSerializer::Bytes2Object(AesEncryptTools::AesDecrypt(stored, s.AES_KEY, s.AES_IV));
        EXPECT_EQ(read, c.record) << c.file;
        // Equal bytes are possible because the same key, IV and plain text give the same cipher
        // text. The zeros after the stream are encrypted too, so a different buffer size would
        // change the file even with equal values.
        EXPECT_EQ(AesEncryptTools::AesEncrypt(SaveDataSerializer::Object2Bytes(read), s.AES_KEY, s.AES_IV), stored) << c.file;
    }
}

TEST(SaveFormat, RoundTripsWhateverTheTrailingZeros) {
    SaveDataContent record = fixtureRecord();
    Bytes bytes = SaveDataSerializer::Object2Bytes(record);
    EXPECT_EQ(bytes.size() % 256, 0u);
    EXPECT_EQ(bytes[0], 0);  // the stream header record
    // After the loop, end is one past the last nonzero byte. MessageEnd is nonzero, so trimming
    // zeros cannot eat into the stream.
    size_t end = bytes.size();
    while (end > 0 && bytes[end - 1] == 0) --end;
    ASSERT_EQ(bytes[end - 1], Nrbf::MessageEnd);
    // The lengths stand for no padding, one zero, the buffer as written, and 4096 extra zeros.
    // What follows MessageEnd must not affect the result.
    for (size_t keep : {end, end + 1, bytes.size(), bytes.size() + 4096}) {
        Bytes b = bytes;
        b.resize(keep, 0);
        EXPECT_EQ(SaveDataSerializer::Bytes2Object(b), record) << keep;
    }
    // Also under another library name, as a save written by another build of the types would be.
    EXPECT_EQ(SaveDataSerializer::Bytes2Object(SaveDataSerializer::Object2Bytes(record, "Other, Version=2.0.0.0")), record);
    // And with class records that name their members but not their types.
    Bytes untyped = SaveDataSerializer::Object2Bytes(record, SaveDataSerializer::kLibraryName, false);
    // Shows that the false flag changed the output; otherwise the next check could be reading the
    // same bytes as before.
    EXPECT_NE(untyped, bytes);
    EXPECT_EQ(SaveDataSerializer::Bytes2Object(untyped), record);
}

TEST(SaveFormat, EnumerationValuesOutsideTheKnownOnesAreKept) {
    SaveDataContent record = fixtureRecord();
    record.CurControlMode = static_cast<ControlMode>(9);
    // Key 1001 has to be one that fixtureRecord adds, since the result of Find is dereferenced
    // unchecked.
    record.DicTaskInfo.Find(1001)->TaskType = static_cast<TaskType>(7);
    EXPECT_EQ(SaveDataSerializer::Bytes2Object(SaveDataSerializer::Object2Bytes(record)), record);
}

TEST(SaveFormat, EmptyDictionariesRoundTrip) {
    SaveDataContent empty;
    empty.CurControlMode = ControlMode::ButtonSteer;
    EXPECT_EQ(SaveDataSerializer::Bytes2Object(SaveDataSerializer::Object2Bytes(empty)), empty);
}

TEST(SaveFormat, BufferCapacityDoublesFrom256) {
    // The result is the smallest doubling of 256 that holds the size: 300 gives 512, and 5080 is
    // past 4096 and gives 8192. An exact fit is not doubled.
    EXPECT_EQ(SaveDataSerializer::BufferCapacity(1), 256u);
    EXPECT_EQ(SaveDataSerializer::BufferCapacity(256), 256u);
    EXPECT_EQ(SaveDataSerializer::BufferCapacity(300), 512u);
    EXPECT_EQ(SaveDataSerializer::BufferCapacity(5080), 8192u);
}

TEST(SaveFormat, EveryTruncationIsAClearError) {
    Bytes bytes = SaveDataSerializer::Object2Bytes(fixtureRecord());
    size_t end = bytes.size();
    while (bytes[end - 1] == 0) --end;
    // Stops before end, because a cut of exactly end bytes still holds MessageEnd and reads as a
    // whole save.
    for (size_t keep = 0; keep < end; ++keep) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_THAT(readError(cut), HasSubstr("[Save]")) << keep;
    }
    // The 17-byte header, a record-type byte, a four-byte library id and a one-byte length prefix
    // make 23. The cut leaves only 17 bytes of the name, and the error gives where the string
    // starts, not where the bytes ran out.
    EXPECT_THAT(readError(Bytes(bytes.begin(), bytes.begin() + 40)), HasSubstr("truncated record at byte 23"));  // the library name's text
}

// Any single flipped bit either reads (a changed value) or fails with a message; it never crashes or hangs.
TEST(SaveFormat, BitFlipsNeverCrash) {
    Bytes bytes = SaveDataSerializer::Object2Bytes(fixtureRecord());
    size_t end = bytes.size();
    while (bytes[end - 1] == 0) --end;
    int failures = 0;
    for (size_t i = 0; i < end; ++i)
        for (int bit = 0; bit < 8; ++bit) {
            Bytes b = bytes;
            b[i] ^= static_cast<uint8_t>(1 << bit);
            try {
                SaveDataSerializer::Bytes2Object(b);
            } catch (const SaveFormatError&) {
                ++failures;
            }
        }
    EXPECT_GT(failures, 0);
}

// Several bytes overwritten at random places, in typed and untyped streams: only clear errors come out.
TEST(SaveFormat, RandomDamageOnlyEverGivesSaveFormatErrors) {
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing round can
    // be repeated.
    std::mt19937 rng(20261223);
    int rejected = 0;
    const Bytes streams[] = {SaveDataSerializer::Object2Bytes(fixtureRecord()),
                             SaveDataSerializer::Object2Bytes(fixtureRecord(), SaveDataSerializer::kLibraryName, false)};
    for (const Bytes& original : streams)
        for (int round = 0; round < 2000; ++round) {
            Bytes b = original;
            int hits = 1 + static_cast<int>(rng() % 8);
            // Offsets go up to 1199 without a bounds check, so both streams must be at least 1200
            // bytes long.
            for (int h = 0; h < hits; ++h) b[rng() % 1200] = static_cast<uint8_t>(rng());
            if (round % 4 == 0) b.resize(rng() % b.size());
            try {
                SaveDataSerializer::Bytes2Object(b);
            } catch (const SaveFormatError&) {
                ++rejected;  // anything else thrown fails the test
            }
        }
    // The two streams make 4000 rounds, so more than three quarters of them must be rejected.
    EXPECT_GT(rejected, 3000);
}

TEST(SaveFormat, HostileCountsAreRejectedBeforeAllocating) {
    Bytes bytes = SaveDataSerializer::Object2Bytes(fixtureRecord());
    // The root's member count (after the header, library and class name) claims two billion members.
    Bytes huge = bytes;
    // Adds up the header (17), the library record (type 1, id 4, length prefix 1, name) and the
    // start of the root class record (type 1, object id 4, length prefix 1, the 15 letters of
    // SaveDataContent). The one-byte prefix holds only while the library name is under 128 bytes.
    size_t countAt = 17 + 1 + 4 + 1 + std::string(SaveDataSerializer::kLibraryName).size() + 1 + 4 + 1 + 15;
    // In little-endian order this is 0x7FFFFFFF, or 2147483647: still positive as a signed 32-bit
    // number, so a test for negative counts would not catch it.
    huge[countAt] = 0xFF, huge[countAt + 1] = 0xFF, huge[countAt + 2] = 0xFF, huge[countAt + 3] = 0x7F;
    EXPECT_THAT(readError(huge), HasSubstr("member count larger than the stream"));
}

TEST(SaveFormat, OnlyTheRecordsOwnTypesAreAccepted) {
    Bytes bytes = SaveDataSerializer::Object2Bytes(fixtureRecord());
    std::string text(bytes.begin(), bytes.end());
    // The \x08 is the low byte of the member count that follows the name, as VehicleInfo has eight
    // fields. It sets the class name apart from other places with the same text, such as inside
    // DicVehicleInfo.
    size_t at = text.find("VehicleInfo\x08");  // the VehicleInfo class record's name
    ASSERT_NE(at, std::string::npos);
    // One letter replaces another, so the length prefix still fits and the reader gets as far as
    // checking the name.
    bytes[at] = 'W';
    EXPECT_THAT(readError(bytes), HasSubstr("unexpected type 'WehicleInfo'"));
}

TEST(AesEncryptTools, EncryptsWithPaddingAndRejectsEmptyArguments) {
    const auto& s = SaveDataManager::Settings();
    Bytes plain(512, 7);
    Bytes cipher = AesEncryptTools::AesEncrypt(plain, s.AES_KEY, s.AES_IV);
    // 512 is already a multiple of the 16-byte block, so padding adds a whole block: 512 + 16 =
    // 528.
    EXPECT_EQ(cipher.size(), 528u);
    EXPECT_EQ(AesEncryptTools::AesDecrypt(cipher, s.AES_KEY, s.AES_IV), plain);
    // Gives the text of the invalid_argument, here the bare parameter name, or an empty string
    // when nothing is thrown, which matches none of the expected names.
    auto argumentOf = [](const std::function<void()>& fn) -> std::string {
        try {
            fn();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(argumentOf([&] { AesEncryptTools::AesEncrypt(Bytes{}, s.AES_KEY, s.AES_IV); }), "plainText");
    EXPECT_EQ(argumentOf([&] { AesEncryptTools::AesDecrypt(Bytes{}, s.AES_KEY, s.AES_IV); }), "cipherText");
    EXPECT_EQ(argumentOf([&] { AesEncryptTools::AesEncrypt(plain, "", s.AES_IV); }), "Key");
    EXPECT_EQ(argumentOf([&] { AesEncryptTools::AesEncrypt(plain, s.AES_KEY, ""); }), "IV");
    Bytes damaged = cipher;
    // The last block holds only padding, so this flip spoils the padding. That is reported as
    // SaveFormatError, unlike the invalid_argument for empty arguments.
    damaged.back() ^= 1;
    EXPECT_THROW(AesEncryptTools::AesDecrypt(damaged, s.AES_KEY, s.AES_IV), SaveFormatError);
}
