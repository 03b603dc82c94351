// Reading particle definition files once.
#include "engine/particle_definitions.h"

#include <fstream>
#include <sstream>

namespace engine {

const ParticleDefinitions::Reading& ParticleDefinitions::read(const std::string& file) {
    // Failed readings are kept as well, so a missing or malformed file is not opened again.
    if (auto it = readings_.find(file); it != readings_.end()) return it->second;
    Reading reading;
    std::ifstream in(assetDir_ / file, std::ios::binary);
    if (!in) {
        reading.problem = "missing";
    } else {
        std::stringstream text;
        text << in.rdbuf();
        reading.definition = parseParticleDefinition(text.str(), &reading.problem);
    }
    // Later insertions do not move a map's elements, so returned references stay valid while this
    // object lives.
    return readings_.emplace(file, std::move(reading)).first->second;
}

}  // namespace engine
