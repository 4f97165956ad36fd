// Tavimere: proposes names for Chinese companies.
#include "frame/windows/StartProgram.h"

int main(int argc, char** argv) { return tavimere::frame::startProgram(argc, argv); }
