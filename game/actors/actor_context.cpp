/*
 * Keeps one shared character context; resetting restores every default.
 */
#include "game/actors/actor_context.h"

namespace {
sActorContext g_context;
} // namespace

sActorContext& ActorContext() {
    return g_context;
}

void ResetActorContext() {
    g_context = sActorContext{};
}
