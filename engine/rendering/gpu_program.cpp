/*
 * Builds a shader program from source texts and sends values to its uniforms. The constructor
 * compiles both stages through Compile and links them; if a step fails it deletes the GL objects
 * made so far and throws, so a finished object holds a linked program. The setters find their
 * uniform through Location, which remembers answers in _locations, and write to whichever program
 * is current, so Use must come first.
 */
#include "engine/rendering/gpu_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// The length that GL reports counts the closing null, and at least one character is allotted, so a
// shader without a log gives a single null.
std::string CompileLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

GLuint Compile(GLenum stage, std::initializer_list<const char*> pieces, const std::string& name) {
    const std::vector<const char*> texts(pieces);
    const GLuint shader = glCreateShader(stage);
    // Null in place of the lengths tells GL that the pieces end in a null.
    glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // The log belongs to the shader, so it is read before the shader is deleted.
        const std::string log = CompileLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("the {} shader of \"{}\" does not compile: {}",
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log));
    }
    return shader;
}

} // namespace

GpuProgram::GpuProgram(std::string name, std::initializer_list<const char*> vertex,
                       std::initializer_list<const char*> fragment)
    : _name(std::move(name)) {
    const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex, _name);
    GLuint fragmentShader = 0;
    try {
        fragmentShader = Compile(GL_FRAGMENT_SHADER, fragment, _name);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the finished vertex shader is
        // released here.
        glDeleteShader(vertexShader);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertexShader);
    glAttachShader(_program, fragmentShader);
    glLinkProgram(_program);
    // An attached shader is merely marked by this and goes when the program is deleted.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint isLinked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("the shaders of \"{}\" do not link", _name));
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(_program);
}

void GpuProgram::Use() const {
    glUseProgram(_program);
}

int GpuProgram::Location(const char* uniform) {
    // A name that GL does not know keeps -1, so a dropped uniform is also looked up once, and GL
    // ignores writes to -1.
    const auto [entry, isNew] = _locations.try_emplace(uniform, -1);
    if (isNew)
        entry->second = glGetUniformLocation(_program, uniform);
    return entry->second;
}

void GpuProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void GpuProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GpuProgram::Set(const char* uniform, Vec2 value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void GpuProgram::Set(const char* uniform, Vec3 value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void GpuProgram::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GpuProgram::Set(const char* uniform, std::span<const Mat4> values) {
    // Takes the address of the first matrix, so `values` must not be empty.
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, glm::value_ptr(values[0]));
}

} // namespace Engine
