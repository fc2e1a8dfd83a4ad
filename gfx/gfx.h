#pragma once
// Everything the graphics module offers.
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/material.h"
#include "gfx/message.h"
#include "gfx/sprite.h"
