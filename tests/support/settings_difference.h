#pragma once
// Compares two settings records in everything a generated site holds, for the tests and the
// fuzz target that read a site back.

#include <string>

#include "style/setting_table.h"

// The first setting in which the two differ, named by its option with both values, or empty
// when they agree in every setting but the output folder, which the site does not hold.
inline std::string SettingsDifference(const StyleSettings& first, const StyleSettings& second)
{
    for (const SettingRow& row : AllSettingRows()) {
        if (row.kind == SettingKind::Folder || SameSetting(row, first, second))
            continue;
        return std::string(row.option) + " (" + SettingValueText(row, first) + " against " +
               SettingValueText(row, second) + ")";
    }
    return std::string();
}
