#pragma once

#include "engine/render/Gpu.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

/// Named values that every shader can read. A uniform whose name begins with "Global_" is filled from here.
class ShaderGlobals {
public:
    static void SetFloat(std::string_view name, float value);
    static void SetVector(std::string_view name, const Vec4& value);
    /// A value that was never set is the engine's default for it, or zero.
    static float GetFloat(std::string_view name) { return GetVector(name).x; }
    static Vec4 GetVector(std::string_view name);
};

/// A program made of content/shaders/NAME.vert and NAME.frag. The version and default precision are supplied, and a
/// line `#include "file"` pulls in a neighbour.
class Shader {
public:
    /// Compiles on first use, with each space-separated word of `defines` defined. Throws when that fails.
    static Shader& Get(std::string_view name, std::string_view defines = {});
    /// Every file of content/shaders that the engine draws with.
    static std::vector<std::string> Files();

    Shader(std::string_view name, std::string_view defines);

    /// Makes this the shader of the next draws and hands it the global values. Call it before `Set`.
    void Use() const;

    /// A name that the shader does not use is ignored. A sampler takes its texture unit as an int.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, const Vec2& value) const;
    void Set(std::string_view name, const Vec3& value) const;
    void Set(std::string_view name, const Vec4& value) const;
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;

private:
    struct Uniform {
        std::string name;
        int location;
        uint32_t type;
    };

    void Compile(uint32_t stage, const std::string& file) const;
    int Find(std::string_view name) const;

    std::string m_name;
    std::string m_defines;
    GpuHandle m_program{GpuHandle::Kind::Program};
    std::vector<Uniform> m_uniforms;
};

} // namespace Zorvik
