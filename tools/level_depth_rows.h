// The search's results of some banks as rows of numbers, so that banks searched by separate
// steps of the build make one table.
#pragma once

#include <string>
#include <vector>

#include "tools/level_depth_table.h"

std::string depthRows(const std::vector<BankDepth>& banks);
// Appends the banks of rows written by depthRows; false when the text is not such rows.
bool parseDepthRows(const std::string& text, std::vector<BankDepth>* banks);
