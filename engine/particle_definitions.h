// Particle definition files, each read and parsed once per runtime: a scene
// that makes many systems from one file (a bubble trail for every fish), and
// every later build of that scene, share the first reading.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/particles.h"

namespace engine {

class ParticleDefinitions {
public:
    // What reading one file gave: its definition, or why there is none.
    struct Reading {
        std::optional<ParticleDefinition> definition;
        std::string problem;  // "missing", or what is wrong with the file
    };

    explicit ParticleDefinitions(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}
    // The file's reading, made the first time it is asked for.
    const Reading& read(const std::string& file);

private:
    std::filesystem::path assetDir_;
    std::map<std::string, Reading, std::less<>> readings_;
};

}  // namespace engine
