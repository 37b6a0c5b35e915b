// The loudness curve that every 0..1 volume control of the mixer and the music player goes through.
#pragma once

inline float shapeVolume(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
