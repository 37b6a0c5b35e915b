// Storage of the scenery catalogue.
#include "model/scenery_catalogue.h"

SceneryType gSceneryTypes[kSceneryTypeCount];
