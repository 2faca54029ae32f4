#pragma once

// What the process needs before its QApplication exists: Qt's messages kept off the streams (a
// fatal one becomes one line and exit status 1), writes to a closed stream or past the file
// size limit that fail instead of killing the process, and no D-Bus session bus started that
// would outlive the program.
namespace rori::ProcessSetup {

// False, having said why on standard error, when the program cannot run here.
bool prepare();

} // namespace rori::ProcessSetup
