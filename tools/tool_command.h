// A subcommand of corvanel-tool: "corvanel-tool NAME ARGS...".
#pragma once

struct ToolCommand {
    const char* name;   // first argument that selects it, e.g. "bank"
    const char* usage;  // one line shown by "corvanel-tool help"
    int (*run)(int argc, char** argv);  // argv[0] is the command's own name; returns the exit status
};

// Every subcommand, declared where it is defined; listed once in tool_main.cpp.
extern const ToolCommand kLanesCommand;  // lane_table_command.cpp
extern const ToolCommand kSoundCommand;  // sound_command.cpp
extern const ToolCommand kSongCommand;   // song_command.cpp
extern const ToolCommand kBankCommand;   // bank_command.cpp
extern const ToolCommand kPakCommand;    // pak_command.cpp
extern const ToolCommand kFontCommand;   // font_command.cpp
extern const ToolCommand kGuiCommand;    // gui_command.cpp
extern const ToolCommand kConstantsCommand;  // constants_command.cpp
extern const ToolCommand kShapesCommand;  // shapes_command.cpp
extern const ToolCommand kLevelCommand;  // level_command.cpp
extern const ToolCommand kArtCommand;    // art_command.cpp
