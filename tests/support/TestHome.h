#pragma once
// Every test program runs in a home of its own: HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and
// TMPDIR point at a fresh folder, so no test ever touches the real home folder.
#include <string>

namespace tavimere::test {

// Creates the fresh folder (once per process) and points the environment at it.
// Answers the folder ("/tmp/tavimere-test-XXXXXX/").
const std::string& prepareTestHome();

// Empties and recreates the home's folders (for tests that need a first start).
void resetTestHome();

// The source tree (for fixtures) and the build tree.
std::string sourceDir();
std::string binaryDir();

// Reads or writes a whole file as bytes.
std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);

}  // namespace tavimere::test
