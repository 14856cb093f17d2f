#pragma once
// One generation run without a window: makes sure the output directory exists, then builds
// each file of the settings' page style and writes it whole, reporting one result line per file to a sink
// the caller gives. The main window and orrelis-generate are two front ends over this run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "generator/base/site_files.h"
#include "menu/item_line.h"
#include "style/style_settings.h"

class OutputFolder;
struct StyleFile;

// Receives each result line, the output path followed by its result text, as it is made.
using ResultSink = std::function<void(const wxString& line)>;
// Receives a warning line (ending in a line feed); a run without one gives its warnings to the
// result sink.
using WarningSink = std::function<void(const wxString& line)>;

// What a whole run achieved, counted as it ran, for a front end that reports it in its own words.
struct RunOutcome {
    size_t files = 0;            // the page style's files
    size_t filesNotWritten = 0;  // of those, the ones not written whole (all when refused)
    size_t warnings = 0;         // warning lines the run gave
    bool Complete() const { return filesNotWritten == 0; }
};

class SiteRun {
public:
    // The entries' views must stay valid while the run lives.
    SiteRun(std::vector<ItemLineView> entries, StyleSettings settings, ResultSink sink,
            WarningSink warnings = nullptr);
    ~SiteRun();
    SiteRun(SiteRun&&);
    SiteRun& operator=(SiteRun&&) = delete;

    // Creates the output directory (one level, 0777 before the umask) when none exists at
    // its path, then holds it for the rest of the run: another run that writes into the same
    // folder meanwhile waits until this one has ended (see OutputFolder). A failure to make
    // the folder is logged by the toolkit and the run goes on all the same. False, with one
    // line to the sink, when the settings cannot be written (NothingToWrite): then the run
    // writes nothing at all.
    bool PrepareDirectory() const;

    // Builds one file of the classic site and replaces it whole; reports its result line. True
    // when the whole file was written. Writes nothing (and says so) when the settings cannot be
    // written. Holds the folder from the first file on when PrepareDirectory was not called.
    bool Write(SiteFile file) const;

    // PrepareDirectory, then the files of the settings' page style in run order (the eight
    // classic files, or the three modern ones), each whatever the others achieved. The other
    // style's files in the folder are left alone and named in one warning at the end. True
    // when every file was written whole.
    bool WriteAll() const;
    // WriteAll, with the counts of what it achieved.
    RunOutcome WriteSite() const;

private:
    // Says to the sink why nothing can be written, when that is so.
    bool RefusedToWrite() const;
    const OutputFolder& Folder() const;
    // True when it gave a warning.
    bool WarnOfOtherStyleFiles() const;
    // One file of a style, built and replaced whole, its result line reported.
    bool WriteStyleFile(const StyleFile& file) const;

    std::vector<ItemLineView> entries;
    StyleSettings settings;
    ResultSink sink;
    WarningSink warnings;
    mutable std::unique_ptr<OutputFolder> folder;  // open from the first file to the run's end
    mutable std::optional<std::string> markedPage;  // a page of the folder with the menu's markers, once looked for
};

// The line that a run gives instead of writing anything, when the settings cannot be written:
// no output directory is given, or the font family would add rules of its own to the style
// sheet. None when the run can write. (A run also writes nothing into a folder whose pages
// hold the menu's markers: that is a user's own site.)
std::optional<wxString> NothingToWrite(const StyleSettings& settings);
