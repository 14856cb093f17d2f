#pragma once
// Command identifiers of the main window's menus and buttons. 5013 serves both the About menu
// entry and the "Font Colour" button; 5008 both the Generate menu entry and its button. The
// command table tells them apart by event kind.

#include <wx/defs.h>

enum CommandId {
    ID_EXIT = 5006,
    ID_HELP = 5007,
    ID_GENERATE = 5008,
    ID_MENU_COLOUR = 5010,
    ID_HOVER_COLOUR = 5011,
    ID_BACKGROUND_COLOUR = 5012,
    ID_ABOUT = 5013,
    ID_FONT_COLOUR = 5013,
    ID_BORDER_COLOUR = 5014,
    ID_ADD_ITEM = 5015,
    ID_ADD_SUBITEM = 5016,
    ID_EDIT_ITEM = 5017,
    ID_DELETE_ITEM = 5018,
    ID_DELETE_ALL = 5019,
    ID_DEFAULT_ITEMS = 5020,
    ID_CHOOSE_OUTPUT_DIR = 5021,
    // Editing and site commands, above the toolkit's stock range (its own undo and redo ids
    // are 5007 and 5008, which Help and Generate have here).
    ID_UNDO = wxID_HIGHEST + 1,
    ID_REDO,
    ID_MOVE_UP,
    ID_MOVE_DOWN,
    ID_INDENT,
    ID_OUTDENT,
    ID_OPEN_SITE,
    ID_PREVIEW,
    // The dark colour scheme's colour buttons, in the order of the light ones.
    ID_DARK_MENU_COLOUR,
    ID_DARK_HOVER_COLOUR,
    ID_DARK_BACKGROUND_COLOUR,
    ID_DARK_FONT_COLOUR,
    ID_DARK_BORDER_COLOUR,
    ID_WRITE_INTO_SITE,
};
