// The fast blitter (being built up: falls back to the reference loops).
#include "gfx/blit_plan.h"

void gfxBlitFast(const sBlitPlan& plan) { gfxBlitReference(plan); }
