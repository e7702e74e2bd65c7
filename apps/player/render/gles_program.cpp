/*
 * Turns an engine shader into a GLSL ES program and sets its uniforms for each draw. The
 * constructor wraps the shader's vertex and fragment snippets in the two stage templates, compiles
 * and links them, and keeps each property beside the location of its uniform. Use then makes the
 * program current and looks up a value for each of those properties. The stage texts and
 * DeclareVertexLayout count through the same attribute table, so an attribute's index there is its
 * location in both the shader and the buffer layout.
 */
#include "player/render/gles_program.h"

#include <array>
#include <cstddef>
#include <limits>

#include "engine/base/log.h"

namespace Host {

using namespace Engine;

namespace {

using Property = PropertyBlock::Property;
using Value = PropertyBlock::Value;

struct Attribute {
    const char* name;
    int size;
    GLenum type;
    std::size_t offset;
};

// The color is four bytes in the buffer but a vec4 in the shader. DeclareVertexLayout normalizes
// whatever is not GL_FLOAT, so a byte of 255 arrives as 1.0.
constexpr std::array<Attribute, 8> kAttributes{{
    {"position", 3, GL_FLOAT, offsetof(Vertex, position)},
    {"normal", 3, GL_FLOAT, offsetof(Vertex, normal)},
    {"tangent", 4, GL_FLOAT, offsetof(Vertex, tangent)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"uv0", 2, GL_FLOAT, offsetof(Vertex, uv0)},
    {"uv1", 2, GL_FLOAT, offsetof(Vertex, uv1)},
    {"uv2", 2, GL_FLOAT, offsetof(Vertex, uv2)},
    {"uv3", 2, GL_FLOAT, offsetof(Vertex, uv3)},
}};

// In the order of the alternatives of a Value.
constexpr std::array<const char*, std::variant_size_v<Value>> kUniformTypes{"float", "vec4", "mat4",
                                                                            "sampler2D"};

// Doubled braces come out of fmt as single ones. The return after the body serves an empty
// snippet, or one that runs to its end. The copies are made before Displace, so the snippet may
// change what it hands on, such as uv0. The output position is in the common space, before
// u_spaceToClip, which is where the fragment stage compares it with the clip.
constexpr const char* kVertexStage = R"(
uniform mat4 u_meshToSpace;
uniform mat4 u_spaceToClip;
{declarations}
vec4 Displace(vec4 position) {{
#line 1
{body}
    return position;
}}
void main() {{
    {copies}
    position = (u_meshToSpace * Displace(vec4(a_position, 1.0))).xyz;
    gl_Position = u_spaceToClip * vec4(position, 1.0);
}})";

// The body must return a color itself, as nothing follows it here. An area has its lower corner in
// xy and its upper one in zw; the upper edges are outside, so areas that touch do not share a
// pixel.
constexpr const char* kFragmentStage = R"(
uniform vec4 u_clip;
out vec4 o_pixel;
{declarations}
bool Inside(vec2 point, vec4 area) {{
    return all(greaterThanEqual(point, area.xy)) && all(lessThan(point, area.zw));
}}
vec4 Shade() {{
#line 1
{body}
}}
void main() {{
    o_pixel = Shade();
    if (!Inside(position.xy, u_clip)) discard;
}})";

// It comes with what is drawn, and stays on texture unit 0, where a sampler starts.
bool IsMainTexture(const Property& property) {
    return property.id.Name() == "_MainTex";
}

// Both stages start with this text: the version directive must come first, and a uniform used in
// both must have the same type in each for the program to link.
std::string Preamble(const ShaderSource& source) {
    std::string text = "#version 300 es\nprecision highp float;\nuniform sampler2D _MainTex;\n";
    for (const Property& property : source.properties.Properties()) {
        // The fixed text above already declares _MainTex, and GLSL rejects a second declaration.
        if (IsMainTexture(property)) continue;
        text += fmt::format("uniform {} {};\n", kUniformTypes[property.value.index()],
                            property.id.Name());
    }
    return text;
}

std::string VertexStage(const ShaderSource& source) {
    std::string declarations;
    std::string copies;
    for (int location = 0; const Attribute& attribute : kAttributes) {
        // The second entry, normal, gives "layout(location = 1) in vec3 a_normal; out vec3
        // normal;".
        declarations += fmt::format("layout(location = {0}) in vec{1} a_{2}; out vec{1} {2};\n",
                                    location++, attribute.size, attribute.name);
        copies += fmt::format("{0} = a_{0};\n", attribute.name);
    }
    return Preamble(source) + fmt::format(kVertexStage, fmt::arg("declarations", declarations),
                                          fmt::arg("body", source.vertex),
                                          fmt::arg("copies", copies));
}

std::string FragmentStage(const ShaderSource& source) {
    std::string declarations;
    for (const Attribute& attribute : kAttributes) {
        // The linker joins these to the vertex stage's outputs by name, so both must come from the
        // same table.
        declarations += fmt::format("in vec{} {};\n", attribute.size, attribute.name);
    }
    return Preamble(source) + fmt::format(kFragmentStage, fmt::arg("declarations", declarations),
                                          fmt::arg("body", source.fragment));
}

std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) get) {
    // A longer log is cut to 1023 characters and the closing zero.
    std::array<char, 1024> text{};
    get(object, text.size(), nullptr, text.data());
    return text.data();
}

// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    // The result is not checked here: a stage that fails to compile makes the link fail, which the
    // constructor does check.
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // once the program is deleted
    // The stage is only marked for deletion while it is attached, so its log can still be read.
    return InfoLog(stage, &glGetShaderInfoLog);
}

// The first value of the right type among the overrides, the material and the default.
const Value& ValueOf(const Property& standard, const DrawState& state) {
    // Either block may be null. A float override for a property whose default is a Vector4 is
    // passed over, and the material is asked next, so Use always sets a uniform by the type it was
    // declared with.
    for (const PropertyBlock* block :
         std::array<const PropertyBlock*, 2>{state.properties, state.material}) {
        const Value* value = block ? block->Find(standard.id) : nullptr;
        if (value && value->index() == standard.value.index()) return *value;
    }
    return standard.value;
}

void SetMatrix(GLint location, const Matrix4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
}

Vector4 ClipArea(const std::optional<Rect>& clip) {
    constexpr Vector2 kFar(std::numeric_limits<float>::max());
    // Without a clip the area reaches from the lowest float to the highest, so the shader needs no
    // separate case.
    return clip ? Vector4(clip->Min(), clip->Max()) : Vector4(-kFar, kFar);
}

}  // namespace

GlesProgram::GlesProgram(const Shader& shader) : _program(glCreateProgram()) {
    const ShaderSource& source = shader.Source();
    std::string messages = AttachStage(_program, GL_VERTEX_SHADER, VertexStage(source));
    messages += AttachStage(_program, GL_FRAGMENT_SHADER, FragmentStage(source));
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("The shader {} does not compile: {}{}", shader.name, messages,
                   InfoLog(_program, &glGetProgramInfoLog));
        // This also frees the two attached stages. The name becomes 0, by which Use knows that
        // there is nothing to draw with.
        glDeleteProgram(std::exchange(_program, 0));
        return;
    }

    // A uniform that the linker dropped as unused has the location -1, and GL ignores values set
    // there, so no location needs a check.
    _meshToSpace = glGetUniformLocation(_program, "u_meshToSpace");
    _spaceToClip = glGetUniformLocation(_program, "u_spaceToClip");
    _clip = glGetUniformLocation(_program, "u_clip");
    for (const Property& property : source.properties.Properties()) {
        if (IsMainTexture(property)) continue;
        // The property is copied with its default value, so Use can fall back on it without the
        // shader.
        _uniforms.push_back({property, glGetUniformLocation(_program, property.id.Name().c_str())});
    }
}

void GlesProgram::DeclareVertexLayout() {
    for (GLuint location = 0; const Attribute& attribute : kAttributes) {
        // The pointer call below records the buffer bound to GL_ARRAY_BUFFER at that moment, so
        // the buffer must be bound first.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type,
                              attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

bool GlesProgram::Use(const DrawState& state, GlesTextures& textures) const {
    if (_program == 0) return false;
    glUseProgram(_program);
    SetMatrix(_meshToSpace, state.meshToSpace);
    SetMatrix(_spaceToClip, state.spaceToClip);
    const Vector4 clip = ClipArea(state.clip);
    glUniform4fv(_clip, 1, &clip.x);

    int unit = 0;
    textures.Bind(unit, state.texture);
    for (const auto& [standard, location] : _uniforms) {
        // A program keeps its uniforms from one draw to the next, so each is set again, even to
        // its default; otherwise an earlier item's override would linger.
        const Value& value = ValueOf(standard, state);
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* vector = std::get_if<Vector4>(&value)) {
            glUniform4fv(location, 1, &vector->x);
        } else if (const auto* matrix = std::get_if<Matrix4>(&value)) {
            SetMatrix(location, *matrix);
        } else {
            // Units count up from 1 in the order of the properties: two textures get units 1 and
            // 2.
            textures.Bind(++unit, std::get<std::shared_ptr<Texture>>(value));
            glUniform1i(location, unit);
        }
    }
    return true;
}

}  // namespace Host
