#pragma once
// The level's horizontal scroll offset in world pixels (the world x shown at the
// screen's left edge). The level sets it; positional sounds and flying pops read
// it to turn screen points into world points.
void SetLevelScrollX(float x);
float LevelScrollX();
