#pragma once
// The error log gerr.log: warnings and debug dumps, created at the first message
// of a run in the current folder (see errSetLogFolder) and flushed after each one.
#include <cstdarg>

// Appends one formatted message. The format must be the caller's own literal:
// outside text is always passed as an argument ("%s"), never as the format.
int errPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
int errPrintV(const char* format, va_list args);

// Folder that receives gerr.log (default: the current folder). Tests point it
// at a temporary folder; the shell at a writable folder when the data is not.
void errSetLogFolder(const char* folder);
// Close the log so the next message starts a new file (tests).
void errCloseLog();
