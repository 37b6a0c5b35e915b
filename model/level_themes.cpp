// Which backdrop themes a level's decorations call for.
#include "model/level.h"
#include "model/scenery_catalogue.h"

int Level::backdropThemes() const {
    int themes = 0;
    for (int g = 0; g < sceneryGroupCount; ++g)
        if (sceneryGroups[g]->count > 0) themes |= sceneryThemeBit(sceneryGroups[g]->type);
    return themes ? themes : 0x01;
}
