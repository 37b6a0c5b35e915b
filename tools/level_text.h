// A level bank as readable text (tools/level_text_format.md): the parsed source, its parser
// and its printer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/level_bank.h"

// One arrow of a level's supply put on a junction tile: a step of the level's solution.
struct SolutionArrow {
    int arrow;  // index in the level's arrow list
    int x;
    int y;
};

struct BankSource {
    std::unique_ptr<LevelBank> bank = std::make_unique<LevelBank>();  // stored orientation
    std::vector<std::vector<SolutionArrow>> solutions;  // by level; the game stores none
    std::vector<int> levelLines;  // by level: the source line where it starts (0 when decoded)
};

// Parses the text of one bank; false with "FILE:LINE: message" in *error. Everything the
// game's reader would refuse is refused here, so a source that parses compiles.
bool parseBankText(const std::string& text, const std::string& file, BankSource* source, std::string* error);
// The canonical text of a bank, which parses back to the same bank. Solutions are printed
// when the source has them.
std::string printBankText(const BankSource& source);
