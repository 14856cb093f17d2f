#pragma once
// orrelis-generate: the files of the site (eight classic ones or three modern ones) from a
// menu file and options, without a window and without a display. Exit status 0 when every
// file was written whole, 1 when one was not (or --check found something), 2 for a bad
// command line or bad input, or when standard output could not be written. Ended by SIGINT, SIGTERM or SIGHUP, it leaves no
// temporary file and ends by that signal.

enum ExitStatus { kExitSuccess = 0, kExitIncomplete = 1, kExitBadInput = 2 };

int RunGenerateCommand(int argc, char** argv);
