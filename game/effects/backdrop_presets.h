// The game's eight backdrops: the front end, the pause screen and one per level theme bit.
#pragma once

#include <memory>

#include "game/effects/backdrop.h"

class ShapeLibrary;

// Each builds one layer of nodes drawing shapes of the library (which must hold at least
// kMinimumShapeCount shapes); the nodes keep their own references to them.
std::unique_ptr<Backdrop> createMenuBackdrop(const ShapeLibrary& shapes);
std::unique_ptr<Backdrop> createPauseBackdrop(const ShapeLibrary& shapes);
std::unique_ptr<Backdrop> createLevelBackdrop0(const ShapeLibrary& shapes);  // theme 0x01 and levels without themes
std::unique_ptr<Backdrop> createLevelBackdrop1(const ShapeLibrary& shapes);  // 0x02
std::unique_ptr<Backdrop> createLevelBackdrop2(const ShapeLibrary& shapes);  // 0x04
std::unique_ptr<Backdrop> createLevelBackdrop3(const ShapeLibrary& shapes);  // 0x08
std::unique_ptr<Backdrop> createLevelBackdrop4(const ShapeLibrary& shapes);  // 0x10
std::unique_ptr<Backdrop> createLevelBackdrop5(const ShapeLibrary& shapes);  // 0x20
