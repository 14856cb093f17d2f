#pragma once
// The two files that the pages of a user's site share when Orrelis writes its menu into them:
// the modern style sheet and script under names of their own, so they sit beside the site's
// files without taking a name the site may use.

constexpr char kIntoSiteStyleSheet[] = "orrelis-nav.css";
constexpr char kIntoSiteScript[] = "orrelis-nav.js";
