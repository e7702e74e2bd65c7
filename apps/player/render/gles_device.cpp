/*
 * Draws with OpenGL ES into a renderbuffer off screen. Begin, Clear and Draw make the picture,
 * Present scales it into the window, and ReadPicture copies it into a texture. The constructor
 * binds one vertex buffer, one index buffer and the renderbuffer, and the later methods rely on
 * those staying bound. Each shader's program is built at its first draw and then kept.
 */
#include "player/render/gles_device.h"

#include <map>

#include "player/render/gles_program.h"

namespace Host {

using namespace Engine;

namespace {

template <class T>
void Upload(GLenum buffer, const std::vector<T>& data) {
    // Replaces the buffer's whole content for each draw, so nothing of the last mesh remains.
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
                 GL_STREAM_DRAW);
}

void BindNewBuffer(GLenum kind) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
}

class GlesDevice final : public Device {
public:
    GlesDevice() {
        BindNewBuffer(GL_ARRAY_BUFFER);
        BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
        // Attribute pointers refer to the array buffer bound when they are set, so the buffers
        // come first.
        GlesProgram::DeclareVertexLayout();
        glGenFramebuffers(1, &_framebuffer);

        GLuint pixels = 0;
        glGenRenderbuffers(1, &pixels);
        glBindRenderbuffer(GL_RENDERBUFFER, pixels);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

        glEnable(GL_BLEND);
        // Dithering is up to the driver and could change the picture's pixels.
        glDisable(GL_DITHER);
    }

    void Begin(int width, int height) override {
        if (_size != glm::ivec2(width, height)) {
            _size = {width, height};
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        }
        // Present leaves the window as the target for drawing, so each picture has to bind its own
        // again.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(0, 0, width, height);
        _textures.DropUnused();
    }

    void Clear(Color color) override {
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void Draw(const DrawState& state, const Mesh& triangles) override {
        const std::shared_ptr<Shader>& shader = state.material->GetShader();
        // Builds a program only for a shader not met before. The map shares ownership of the
        // shader, so another one cannot take its address and be given the wrong program.
        const GlesProgram& program = _programs.try_emplace(shader, *shader).first->second;
        if (!program.Use(state, _textures)) return;

        // The picture's own alpha stays at 1.
        const bool adds = shader->Source().blend == BlendMode::Additive;
        // For a colour of 0.8 with alpha 0.25 over 0.4, blending gives 0.2 + 0.3 = 0.5 and adding
        // gives 0.2 + 0.4 = 0.6.
        glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        Upload(GL_ARRAY_BUFFER, triangles.vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
        // The null is an offset into the bound index buffer, so drawing starts at its first index.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.indices.size()),
                       GL_UNSIGNED_INT, nullptr);
    }

    void Present(const Rect& area) override {
        // Only the target for drawing changes. The picture stays bound for reading, as the source
        // of the blit and for a later ReadPicture.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        Clear(Color::Black());
        // The corners are rounded, not the size: edges at 10.4 and 20.6 become 10 and 21.
        const glm::ivec2 min = round(area.Min());
        const glm::ivec2 max = round(area.Max());
        glBlitFramebuffer(0, 0, _size.x, _size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }

    Texture ReadPicture() override {
        Texture picture(_size.x, _size.y);
        // Pixels of four bytes fit OpenGL's default row alignment of 4, so the rows come without
        // padding.
        glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.EditPixels().data());
        return picture;
    }

private:
    GLuint _framebuffer = 0;
    glm::ivec2 _size;
    GlesTextures _textures;
    std::map<std::shared_ptr<Shader>, GlesProgram> _programs;
};

}  // namespace

std::unique_ptr<Device> MakeGlesDevice() {
    return std::make_unique<GlesDevice>();
}

}  // namespace Host
