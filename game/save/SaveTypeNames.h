// SaveTypeNames.h -- the type names the save stream carries: our library's classes and the .NET collections.
#pragma once
#include <cstdint>
#include <string>

namespace SaveTypeNames {
// The id the stream gives our library record.
constexpr int32_t kLibraryId = 2;
inline const std::string kInt32Type = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[System.Int32,";
inline const std::string kPairPrefix = "System.Collections.Generic.KeyValuePair`2[[System.Int32,";
inline const std::string kComparer = "System.Collections.Generic.GenericEqualityComparer`1[[" + kInt32Type + "]]";

// A two-argument generic over Int32 and one of our classes: name[[Int32],[valueType, library]].
inline std::string Generic(const std::string& name, const std::string& valueType, const std::string& library) {
    return name + "[[" + kInt32Type + "],[" + valueType + ", " + library + "]]";
}
}  // namespace SaveTypeNames
