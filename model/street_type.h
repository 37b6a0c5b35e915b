// The street words that may end a bank name, and their abbreviations for the short name.
#pragma once

enum class StreetType {
    Avenue, Boulevard, Corner, Crescent, Drive, Grove, Lane, Place, Road, Square, Street, None,
};

const char* streetTypeToWord(StreetType type);          // "" for None
const char* streetTypeToAbbreviation(StreetType type);  // "" for None
StreetType parseStreetType(const char* word);           // case-insensitive; None when no word matches
StreetType findStreetTypeOfName(const char* name);      // the type of the word after the last inner blank
