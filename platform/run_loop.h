#pragma once
// Who turns the frame loop. On a desktop the program turns it itself; in a web page the
// browser does, one pass per animation frame, and a pass must never block (a blocking
// wait or sleep would freeze the page). The shell writes its loop as passes that do not
// block and hands them here, so it need not know which of the two it runs under.

// One pass of the loop (every waiting message, then at most one frame); false when the
// program is to end. finish runs once after the last pass and returns the exit code.
using PlatLoopPass = bool (*)(void* context);
using PlatLoopFinish = int (*)(void* context);

// Runs pass until it returns false, then finish. On a desktop it returns finish's code.
// Where the browser drives the loop it does not return at all: the program ends with
// finish's code once the last pass has run.
int platRunLoop(PlatLoopPass pass, PlatLoopFinish finish, void* context);

// Marks the files in the per-user folder as changed, so a platform that keeps them
// elsewhere (a browser's storage) copies them there. Nothing to do on a desktop.
void platUserFilesChanged();

// Whether this program may start threads. A page served without cross-origin
// isolation has no shared memory and cannot; the work of a thread is then done by
// the frame loop.
bool platCanStartThreads();
