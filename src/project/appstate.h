// The application state that the main window and its dialogs share for the
// whole run: which project is open and which event the set-up pages work on.
// main() builds one and hands it to every window by reference.
#pragma once

#include "project/project.h"
#include "project/settings.h"

#include <cstdint>
#include <string>

namespace vorn {

// Codes of AppState::nextPage: the dialog the page loop shows next.
enum PageCode : std::uint8_t {
    kPageHardwareTrigger = 0,
    kPageTimer = 1,
    kPageRs485Trigger = 2,
    kPageSound = 3,
    kPageTriggerDetails = 4,
    kPageDownload = 5,
    kPageEnd = 6,
    kPageTriggerChooser = 7,
};
inline constexpr std::uint8_t kPageCodeCount = 8;

// Kinds of AppState::currentKind.
enum EventKind : std::uint8_t {
    kKindHardwareTrigger = 0,
    kKindTimer = 1,
    kKindRs485Trigger = 2,
};

struct AppState {
    explicit AppState(Settings& programSettings) : settings(programSettings) {}
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    ProjectDocument doc;           // record, projectOpen, readOnly, projectPath, projectFolder
    std::string programFolder;     // folder of the program file, trailing '/'
    std::uint8_t currentEvent = 1; // slot 1..62 of the event being worked on
    std::uint8_t currentKind = kKindHardwareTrigger;
    std::uint8_t nextPage = kPageEnd;
    std::uint8_t returnPage = kPageHardwareTrigger;  // where the sound page goes back to
    bool editingProperties = false;  // summary dialog edits the open project
    // Set by the commands that start a new event (the chooser, the main
    // window's "New" commands): the next set-up page opens on the first free
    // event of its kind, ready to edit, instead of on currentEvent.
    bool openOnFreeEvent = false;
    Settings& settings;            // read once at start, written whole after each change
};

// A dialog of the page loop. showPage() shows it modally and returns when it
// has closed, with AppState::nextPage set (kPageEnd when closed without a
// choice).
class Page {
public:
    virtual ~Page() = default;
    virtual void showPage() = 0;
};

}  // namespace vorn
