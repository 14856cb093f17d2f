#pragma once
// The temporary file of a write in progress, removed when the program is ended by a signal
// before the file took its name, so no unfinished file is ever left behind.

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of a write in progress; the
// program then ends by the signal as it would have without this. A signal that is ignored
// (under nohup, say) stays ignored. Called once by each program at its start.
void RemoveUnfinishedFileOnSignals();

// The write in progress makes `name` in the open folder `folder`, from before the file exists
// until it has its final name.
void NoteUnfinishedFile(int folder, const char* name);
// No write is in progress any more.
void ForgetUnfinishedFile();
