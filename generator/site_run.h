#pragma once
// One generation run without a window: makes sure the output directory exists, then builds
// each of the eight files and writes it whole, reporting one result line per file to a sink
// the caller gives. The main window and orrelis-generate are two front ends over this run.

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "generator/site_files.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

// Receives each result line, the output path followed by its result text, as it is made.
using ResultSink = std::function<void(const wxString& line)>;

// The bytes of one file of the site.
std::string BuildSiteFile(SiteFile file, const std::vector<MenuEntryView>& entries,
                          const StyleSettings& settings);

class SiteRun {
public:
    // The entries' views must stay valid while the run lives.
    SiteRun(std::vector<MenuEntryView> entries, StyleSettings settings, ResultSink sink);

    // Creates the output directory (one level, 0777 before the umask) when none exists at
    // its path. A failure is logged by the toolkit and the run goes on all the same. False,
    // with one line to the sink, when the directory text is empty or blank: then the run
    // writes nothing at all.
    bool PrepareDirectory() const;

    // Builds one file and replaces it whole; reports its result line. True when the whole
    // file was written. Writes nothing (and says so) when no output directory is given.
    bool Write(SiteFile file) const;

    // PrepareDirectory, then the eight files in run order, each whatever the others achieved.
    // True when all eight were written whole.
    bool WriteAll() const;

private:
    std::vector<MenuEntryView> entries;
    StyleSettings settings;
    ResultSink sink;
};
