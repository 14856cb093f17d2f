/*
 * Defines the CSS fragments as exact bytes: a changed space or semicolon here changes both the
 * sheet written and the text searched for.
 */
#include "generator/style_sheet/style_sheet_texts.h"

const char kBackgroundStart[] = "body {background:";
const char kFontFamilyStart[] = ";font-family:";
const char kFontSizeStart[] = ";margin-top:8%;font-size:";
const char kNaviStart[] = "#navi {display:none;";
const char kVerticalNaviWidth[] = "float:left;width:";
const char kMenuRuleStart[] = ".menu {";
// Also occurs inside kVerticalNaviWidth, so kMenuRuleStart has to be passed first.
const char kWidthStart[] = "width:";
const char kTextAlignStart[] = ".menu a {text-align:";
const char kOpacityStart[] = "filter:Alpha(opacity=";
const char kBorderColourStart[] = "border:1px ";
const char kBorderColourEnd[] = " solid;";
const char kFontColourStart[] = "color:";
const char kValueEnd[] = ";";
