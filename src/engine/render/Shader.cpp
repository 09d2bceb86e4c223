/*
 * Builds shader programs from text and feeds them their values. Shader::Get looks for a program
 * with the same name and defines and otherwise constructs one: both stages are preprocessed,
 * compiled and linked, and the active uniforms are listed. Use then makes the program current and
 * copies in the global values, and the overloads of Set fill the rest by name through that list.
 * Since Set writes to whichever program is current, Use has to come first.
 */
#include "engine/render/Shader.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sstream>

namespace Zorvik {
namespace {

// The defaults, in force until they are set. A name not listed here can still be added by setting
// it.
Static<OrderedMap<std::string, Vec4>> globals{OrderedMap<std::string, Vec4>{
    {"Global_RampSmooth", Vec4(1)},
    {"Global_CastedShadowIntensity", Vec4(1)},
    {"Global_ShadowIntensity", Vec4(0.3f)},
    {"Global_Contrast", Vec4(1)},
    {"Global_Saturation", Vec4(1)},
    {"Global_Gamma", Vec4(1)},
    {"Global_WaterLevel", Vec4(-0.42f)},
    {"Global_Sky_Color", Vec4(1.04f, 1.02f, 0.98f, 1)},
    {"Global_Ground_Color", Vec4(0.86f, 0.86f, 0.86f, 1)},
    {"Global_Shadow_Color", Vec4(0.76f, 0.73f, 0.87f, 1)},
}};

// Held through pointers, so the references that Shader::Get returns stay valid while the list
// grows.
struct ShaderCache : Object {
    std::vector<std::unique_ptr<Shader>> shaders;
};

// The programs that the engine's drawing asks for by name, and what they include.
constexpr std::array kPrograms{"blur", "flat", "ground", "model", "ui"};
constexpr std::array kIncludes{"grading.glsl"};

std::string ReadShaderFile(std::string_view file) {
    const std::optional<std::string> text = Content::Get().ReadFile(fmt::format("shaders/{}", file));
    if (!text)
        throw std::runtime_error(fmt::format("shaders/{} is missing", file));
    return *text;
}

// The version has to be the first line of the source, so it and the defines are put in front: "A
// B" becomes two #define lines.
std::string Preprocess(const std::string& file, const std::string& defines) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = "#version 300 es\nprecision highp float;\n";
    std::istringstream words(defines);
    for (std::string word; words >> word;)
        source += fmt::format("#define {}\n", word);

    std::istringstream lines(ReadShaderFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // An include must start its line. For `#include "grading.glsl"` the name begins at 10 and
        // the last quote is at 22, which leaves 12 characters. The text pulled in is not searched
        // for further includes.
        if (line.starts_with(kInclude))
            line = ReadShaderFile(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        // Numbering each line anew keeps compiler messages in step with the file, despite the
        // lines put in front and the included text.
        source += fmt::format("#line {}\n{}\n", ++number, line);
    }
    return source;
}

// Works for both shaders and programs, whose log functions share a signature. Longer logs are cut
// at 2047 characters.
std::string InfoLog(decltype(glGetShaderInfoLog) read, GLuint object) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

void ShaderGlobals::SetFloat(std::string_view name, float value) {
    // Fills all four components, so a shader may declare the value as a vector as well.
    SetVector(name, Vec4(value));
}

void ShaderGlobals::SetVector(std::string_view name, const Vec4& value) {
    if (Vec4* stored = globals->Find(name))
        *stored = value;
    else
        globals->Add(std::string(name), value);
}

Vec4 ShaderGlobals::GetVector(std::string_view name) {
    return globals->ValueOr(name, Vec4(0));
}

// Defines are compared as text, so "A B" and "B A" make two programs. If construction throws,
// nothing is stored, and the next call tries again.
Shader& Shader::Get(std::string_view name, std::string_view defines) {
    auto& shaders = Engine::Get().System<ShaderCache>().shaders;
    for (const auto& shader : shaders) {
        if (shader->m_name == name && shader->m_defines == defines)
            return *shader;
    }
    return *shaders.emplace_back(std::make_unique<Shader>(name, defines));
}

// Lists what the two tables above name, so a new program or include has to be added there to show
// up.
std::vector<std::string> Shader::Files() {
    std::vector<std::string> files;
    for (const std::string_view program : kPrograms) {
        files.push_back(fmt::format("shaders/{}.vert", program));
        files.push_back(fmt::format("shaders/{}.frag", program));
    }
    for (const std::string_view include : kIncludes)
        files.push_back(fmt::format("shaders/{}", include));
    return files;
}

Shader::Shader(std::string_view name, std::string_view defines) : m_name(name), m_defines(defines) {
    const GLuint program = m_program.id();
    Compile(GL_VERTEX_SHADER, m_name + ".vert");
    Compile(GL_FRAGMENT_SHADER, m_name + ".frag");
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error(fmt::format("shaders/{}: {}", name, InfoLog(glGetProgramInfoLog, program)));

    // Uniforms can be listed only after linking, which settles their locations and drops the
    // unused ones.
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, text.size(), nullptr, &length, &type, text.data());
        const std::string uniform = text.data();
        // An array is reported as "name[0]"; the bracket is cut off so that Set finds it by its
        // plain name, while the location is that of its first element.
        m_uniforms.push_back({uniform.substr(0, uniform.find('[')), glGetUniformLocation(program, text.data()), type});
    }
}

void Shader::Compile(uint32_t stage, const std::string& file) const {
    // Kept in a variable because `text` points into it until glShaderSource has copied it.
    const std::string source = Preprocess(file, m_defines);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(m_program.id(), shader);
    // It lives on for as long as the program holds it.
    glDeleteShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("shaders/{}: {}", file, InfoLog(glGetShaderInfoLog, shader)));
}

// Globals are copied at each call, so a change to one reaches a shader at its next Use. They must
// be declared as float, vec2, vec3 or vec4: whatever is not one of the first three is sent as a
// vec4.
void Shader::Use() const {
    glUseProgram(m_program.id());
    for (const Uniform& uniform : m_uniforms) {
        if (!uniform.name.starts_with("Global_"))
            continue;
        const Vec4 value = ShaderGlobals::GetVector(uniform.name);
        if (uniform.type == GL_FLOAT)
            glUniform1f(uniform.location, value.x);
        else if (uniform.type == GL_FLOAT_VEC2)
            glUniform2fv(uniform.location, 1, &value.x);
        else if (uniform.type == GL_FLOAT_VEC3)
            glUniform3fv(uniform.location, 1, &value.x);
        else
            glUniform4fv(uniform.location, 1, &value.x);
    }
}

// Gives -1 for a name that is not active, a location that the glUniform calls silently ignore.
int Shader::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_uniforms, name, &Uniform::name);
    return found == m_uniforms.end() ? -1 : found->location;
}

void Shader::Set(std::string_view name, int value) const {
    glUniform1i(Find(name), value);
}

void Shader::Set(std::string_view name, float value) const {
    glUniform1f(Find(name), value);
}

void Shader::Set(std::string_view name, const Vec2& value) const {
    glUniform2fv(Find(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Vec3& value) const {
    glUniform3fv(Find(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Vec4& value) const {
    glUniform4fv(Find(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Mat4& value) const {
    // Not transposed, since glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view name, std::span<const Vec4> values) const {
    // An empty span has no front to take the address of.
    if (!values.empty())
        glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace Zorvik
