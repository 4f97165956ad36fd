#pragma once

namespace tavimere::frame {

// The program's main routine: globals, the main window, the message loop. Answers 0.
int startProgram(int argc, char** argv);

}  // namespace tavimere::frame
