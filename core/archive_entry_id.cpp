// Names of the archive entry ids, for tools and messages.
#include "core/archive_entry_id.h"

#include <iterator>

namespace {
struct NamedId {
    int id;
    const char* name;
};
constexpr NamedId kNames[] = {
    {262, "TileShadow"},   {263, "DigitGlyphs"},   {264, "ShapeLibrary"},  {265, "SprayShopSprites"},
    {266, "CursorSprites"}, {284, "LaneTable"},    {290, "GuiResources"},  {299, "GameConstants"},
    {300, "Songs"},        {301, "Songs+1"},       {302, "Songs+2"},       {303, "Songs+3"},
    {304, "Songs+4"},      {400, "Sounds"},        {401, "Sounds+1"},      {402, "Sounds+2"},
    {403, "Sounds+3"},     {404, "Sounds+4"},      {405, "Sounds+5"},      {406, "Sounds+6"},
    {407, "Sounds+7"},     {408, "Sounds+8"},      {500, "BuiltInBanks"},  {600, "TimedModeBank"},
};
static_assert(std::size(kNames) == 15 + kArchiveSongCount + kArchiveSoundCount - 5);
}  // namespace

const char* archiveEntryName(int id) {
    for (const NamedId& n : kNames)
        if (n.id == id) return n.name;
    return nullptr;
}
