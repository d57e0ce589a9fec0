// MissionContent.cpp -- reads the columns; the job list is "type|id" pairs joined by "~".
#include "game/config/MissionContent.h"

#include "engine/core/Error.h"
#include "game/config/ContentTools.h"

// Fills one mission and unpacks its job cell in two steps, first at "~" and then at "|". The cell
// "1|5~2|7" gives job 5 of type 1, then job 7 of type 2.
void MissionContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Des = Cell(row, 1);
    MissionType = static_cast<::MissionType>(Int(row, 2));
    // Makes a repeated call replace the jobs instead of appending to them.
    ListJobDetails.clear();
    for (auto& pair : ContentTools::FormatStringToStringArray(Cell(row, 3))) {
        auto parts = ContentTools::Split(pair, ContentTools::kListSeparator);
        // An empty job cell also ends here, as it splits into one part.
        if (parts.size() != 2) throw engine::Error("不满足数据类型" + pair);
        ListJobDetails.push_back({static_cast<::JobType>(ContentTools::FormatStringToInt(parts[0])),
                                  ContentTools::FormatStringToInt(parts[1])});
    }
    MissionTime = Int(row, 4);
}
