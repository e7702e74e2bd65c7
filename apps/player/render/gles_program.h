#pragma once

#include <vector>

#include "player/render/device.h"
#include "player/render/gles_textures.h"

namespace Host {

// An engine shader, completed to a GLSL program and compiled.
class GlesProgram {
public:
    // A shader that does not compile is logged, and draws nothing.
    explicit GlesProgram(const Engine::Shader& shader);

    // Tells the context how every program finds the fields of a Vertex in the bound buffer.
    static void DeclareVertexLayout();

    // Makes it current, with its uniforms set. False if it did not compile.
    bool Use(const DrawState& state, GlesTextures& textures) const;

private:
    struct Uniform {
        Engine::PropertyBlock::Property standard;
        GLint location;
    };

    GLuint _program = 0;
    GLint _meshToSpace = -1;
    GLint _spaceToClip = -1;
    GLint _clip = -1;
    std::vector<Uniform> _uniforms;
};

}  // namespace Host
