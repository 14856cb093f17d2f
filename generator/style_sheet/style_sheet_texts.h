#pragma once
// The fixed texts of menu.css that stand just before a setting's value (or just after it): the
// style sheet builder writes them around the values and the style sheet reader finds the
// values by them.

// "body {background:BG;font-family:FF;margin-top:8%;font-size:FSpx;}"
extern const char kBackgroundStart[];
extern const char kFontFamilyStart[];
extern const char kFontSizeStart[];
// "#navi {display:none;" and, in the vertical layout only, "float:left;width:Wpx;"
extern const char kNaviStart[];
extern const char kVerticalNaviWidth[];
// ".menu {…width:Wpx;}"
extern const char kMenuRuleStart[];
extern const char kWidthStart[];
// ".menu a {text-align:A;…filter:Alpha(opacity=T);border:1px BC solid;color:FC;"
extern const char kTextAlignStart[];
extern const char kOpacityStart[];
extern const char kBorderColourStart[];
extern const char kBorderColourEnd[];
extern const char kFontColourStart[];
extern const char kValueEnd[];
