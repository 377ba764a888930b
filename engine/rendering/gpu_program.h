// A linked pair of shaders, with its uniforms looked up once by name. Each stage may be given in several pieces,
// which are compiled as one text. Needs a current context.
#pragma once

#include "engine/math/vectors.h"

#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>

namespace Engine {

class GpuProgram {
public:
    // Throws with the compiler's log, naming `name`.
    GpuProgram(std::string name, std::initializer_list<const char*> vertex,
               std::initializer_list<const char*> fragment);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    void Use() const;

    // On the program in use. A uniform that the compiler dropped is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, const Mat4& value);
    void Set(const char* uniform, std::span<const Mat4> values);

private:
    int Location(const char* uniform);

    std::string _name;
    unsigned _program = 0;
    std::unordered_map<std::string, int> _locations;
};

} // namespace Engine
