// ItemInfo.h -- the saved count of one inventory item (money is item 1001001).
#pragma once
#include <cstdint>

struct ItemInfo {
    int32_t ItemId = 0;
    int32_t Count = 0;

    bool operator==(const ItemInfo&) const = default;
};
