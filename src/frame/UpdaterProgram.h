#pragma once
// The updater (updater/, tavimere-update) as the program carries it: its bytes, built
// before the program and embedded unchanged (updater/EmbeddedUpdater.cpp).
#include <string_view>

namespace tavimere::frame {

std::string_view updaterProgram();

}  // namespace tavimere::frame
