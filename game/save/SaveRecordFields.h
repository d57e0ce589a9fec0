// SaveRecordFields.h -- the save record's types and their members, listed once: the stream's reader, its
// writer and the member types of streams written without them all walk these tables.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "game/save/SaveDataContent.h"

// One member of a saved class: its name in the stream and where it lives; its kind follows from its type.
template <class C, class T>
struct SaveField {
    using Type = T;
    const char* name;
    T C::*member;
};

enum class SaveKind { Int32, Boolean, Single, Enum, Dictionary };

template <class T>
struct IsSaveDictionary : std::false_type {};
template <class V>
struct IsSaveDictionary<SaveDictionary<V>> : std::true_type {};

template <class T>
constexpr SaveKind KindOf() {
    if constexpr (std::is_same_v<T, int32_t>) return SaveKind::Int32;
    else if constexpr (std::is_same_v<T, bool>) return SaveKind::Boolean;
    else if constexpr (std::is_same_v<T, float>) return SaveKind::Single;
    else if constexpr (std::is_enum_v<T>) return SaveKind::Enum;
    else {
        static_assert(IsSaveDictionary<T>::value, "a saved member is an Int32, Boolean, Single, enumeration or dictionary");
        return SaveKind::Dictionary;
    }
}

// The record's own types: the name the stream gives each and, for classes, the members in the stream's order.
// Invalid, where present, names what makes a read value unacceptable (nullptr when it is fine).
template <class T>
struct SaveType;

template <>
struct SaveType<ControlMode> {
    static constexpr const char* kName = "ControlMode";
};

template <>
struct SaveType<TaskType> {
    static constexpr const char* kName = "TaskType";
};

template <>
struct SaveType<VehicleInfo> {
    using C = VehicleInfo;
    static constexpr const char* kName = "VehicleInfo";
    static constexpr std::tuple kFields{
        SaveField{"Id", &C::Id},
        SaveField{"PowerLv", &C::PowerLv},
        SaveField{"ControlLv", &C::ControlLv},
        SaveField{"DurableLv", &C::DurableLv},
        SaveField{"IsUnlock", &C::IsUnlock},
        SaveField{"IsOwn", &C::IsOwn},
        SaveField{"CurDurableCoef", &C::CurDurableCoef},
        SaveField{"IsLowDurableWarn", &C::IsLowDurableWarn},
    };
    static const char* Invalid(const C& v) {
        if (v.PowerLv < 0 || v.ControlLv < 0 || v.DurableLv < 0) return "negative vehicle level";
        if (!std::isfinite(v.CurDurableCoef)) return "durability is not a number";
        return nullptr;
    }
};

template <>
struct SaveType<TaskInfo> {
    using C = TaskInfo;
    static constexpr const char* kName = "TaskInfo";
    static constexpr std::tuple kFields{
        SaveField{"TaskId", &C::TaskId},
        SaveField{"IsUnlock", &C::IsUnlock},
        SaveField{"PriorityWeight", &C::PriorityWeight},
        SaveField{"EnterCount", &C::EnterCount},
        SaveField{"FinishCount", &C::FinishCount},
        SaveField{"TaskType", &C::TaskType},
        SaveField{"DayFinishCount", &C::DayFinishCount},
        SaveField{"Record", &C::Record},
    };
};

template <>
struct SaveType<ItemInfo> {
    using C = ItemInfo;
    static constexpr const char* kName = "ItemInfo";
    static constexpr std::tuple kFields{
        SaveField{"ItemId", &C::ItemId},
        SaveField{"Count", &C::Count},
    };
    static const char* Invalid(const C& i) { return i.Count < 0 ? "negative item count" : nullptr; }
};

template <>
struct SaveType<SaveDataContent> {
    using C = SaveDataContent;
    static constexpr const char* kName = "SaveDataContent";
    static constexpr std::tuple kFields{
        SaveField{"DicVehicleInfo", &C::DicVehicleInfo},
        SaveField{"CurDriveVehicleId", &C::CurDriveVehicleId},
        SaveField{"CurControlMode", &C::CurControlMode},
        SaveField{"DicTaskInfo", &C::DicTaskInfo},
        SaveField{"DicItemInfo", &C::DicItemInfo},
        SaveField{"LastLoginDay", &C::LastLoginDay},
        SaveField{"LastLoginYear", &C::LastLoginYear},
        SaveField{"LastLoginMonth", &C::LastLoginMonth},
    };
};

namespace SaveFieldCount {
struct AnyMember {
    template <class T>
    operator T() const;
};
// The number of members of aggregate C: the most initializers its braces take.
template <class C, class... A>
constexpr size_t Of(A... a) {
    if constexpr (requires { C{a..., AnyMember{}}; }) return Of<C>(a..., AnyMember{});
    else return sizeof...(A);
}
}  // namespace SaveFieldCount

// Calls fn with each member of class C, in the stream's order.
template <class C, class F>
void ForEachSaveField(F&& fn) {
    static_assert(std::tuple_size_v<decltype(SaveType<C>::kFields)> == SaveFieldCount::Of<C>(),
                  "every member of a saved class has its row in the table, or it would be lost on the next save");
    std::apply([&](const auto&... field) { (fn(field), ...); }, SaveType<C>::kFields);
}

// Calls fn(SaveType<T>{}) for the root and every type reachable from its members, each once per path.
template <class C, class F>
void ForEachSaveType(F&& fn) {
    fn(SaveType<C>{});
    ForEachSaveField<C>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::Type;
        if constexpr (KindOf<T>() == SaveKind::Enum) fn(SaveType<T>{});
        else if constexpr (KindOf<T>() == SaveKind::Dictionary) ForEachSaveType<typename T::Value>(fn);
    });
}
