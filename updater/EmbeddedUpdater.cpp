// The updater's bytes, carried by updater_blob.S (generated from the built tavimere-update).
#include "frame/UpdaterProgram.h"

extern "C" const char tavimere_updater_program[];
extern "C" const char tavimere_updater_program_end[];

namespace tavimere::frame {

std::string_view updaterProgram() {
    return {tavimere_updater_program,
            static_cast<std::size_t>(tavimere_updater_program_end - tavimere_updater_program)};
}

}  // namespace tavimere::frame
