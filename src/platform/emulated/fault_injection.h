// A disk that fails on purpose, so that tests can prove no failure is ever lost or leaves
// a file half-written. QARIXCFG_FAIL_AT=N makes the Nth file create, write, flush or
// rename of the process fail (counted from 1, every file of the machine alike), as a full
// disk would; every other operation goes on as usual. Unset, nothing ever fails here.
// QARIXCFG_IO_DELAY_MS=M makes each of those operations take M milliseconds longer, as a
// slow disk would, so that tests can widen the moments in which concurrent runs meet.
#pragma once

namespace qarix::emulated {

// Counts (and delays) one file operation; true (with errno set to ENOSPC) when it is the one to fail.
bool InjectedFault();

}  // namespace qarix::emulated
