#pragma once
// Where a committed write ends up beyond SQLite's own reach.

namespace rw {

/// Called after every change the store committed to its file. On the desktop the commit is on the disk
/// when it returns and this does nothing. In the browser the file system lives in memory: this starts
/// copying it into the page's IndexedDB, one copy at a time (a change made during a copy is copied after
/// it), and a copy that fails says so in one line on the page.
void keepWrittenFiles();

}  // namespace rw
