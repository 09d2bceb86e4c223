/*
 * Wraps the OpenGL ES context: its life, the drawing state and the ownership of its objects. Each
 * context gets a new number, which every `GpuHandle` stores at birth and compares at death, so a
 * handle that outlives its context deletes nothing. `SetState` sets every part of a `DrawState`,
 * so a draw does not depend on the one before it. The scissor lies outside that state and stays on
 * until `ClearScissor`.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <stdexcept>

namespace Zorvik {
namespace {

// These follow the window's context, which may outlive a run, and so are not reset with one.
uint32_t contextsCreated = 0;
// Zero means that there is no context; real ones count from 1.
uint32_t currentContext = 0;
RenderStatistics frameStatistics;

void Switch(GLenum capability, bool isOn) {
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

void SetBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    // Set for every mode, or the maximum of `Lighten` would linger into later draws. `GL_MAX`
    // ignores the blend factors, which is why that mode sets none.
    glBlendEquation(mode == BlendMode::Lighten ? GL_MAX : GL_FUNC_ADD);
    switch (mode) {
    case BlendMode::Alpha:
        // Alpha has its own factors so that the target gathers coverage: 0.5 over 0.5 gives 0.5 +
        // 0.5 * 0.5 = 0.75.
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Premultiplied:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Additive:
        // The last two factors leave the target's alpha as it was, here and in `Multiply`.
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::Multiply:
        return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    case BlendMode::Opaque:
    case BlendMode::Lighten:
        return;
    }
}

} // namespace

bool Gpu::IsAvailable() {
    return currentContext != 0;
}

void Gpu::OnContextCreated() {
    currentContext = ++contextsCreated;
    // Rows of pixels are uploaded without padding; the default of 4 would misread rows whose byte
    // length is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // Accepting equal depth lets a surface be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    // The world is left-handed, so outward faces reach the screen clockwise.
    glFrontFace(GL_CW);
}

void Gpu::OnContextDestroyed() {
    currentContext = 0;
}

void Gpu::SetState(const DrawState& state) {
    SetBlend(state.blend);
    Switch(GL_DEPTH_TEST, state.depthTest);
    // OpenGL writes no depth while the depth test is off, so `depthWrite` counts only together
    // with `depthTest`.
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cull != CullMode::None);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

void Gpu::SetScissor(Vec2Int corner, Vec2Int size) {
    glEnable(GL_SCISSOR_TEST);
    // OpenGL rejects negative sizes and would keep the previous rectangle; a size of 0 lets
    // nothing through.
    glScissor(corner.x, corner.y, glm::max(size.x, 0), glm::max(size.y, 0));
}

void Gpu::ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::Clear(const Vec4& color) {
    // Clearing obeys the depth mask, which the last `SetState` may have turned off. It also obeys
    // the scissor.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Gpu::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::Finish() {
    glFinish();
}

RenderStatistics& Gpu::statistics() {
    return frameStatistics;
}

GpuHandle::GpuHandle(Kind kind) : m_kind(kind), m_context(currentContext) {
    // Throwing here means the destructor never runs, so there is no id to release.
    if (!Gpu::IsAvailable())
        throw std::logic_error("there is no graphics context");
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &m_id);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &m_id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &m_id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &m_id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &m_id);
        break;
    case Kind::Program:
        m_id = glCreateProgram();
        break;
    }
}

GpuHandle::~GpuHandle() {
    // The same id may by now name an object of a newer context, which deleting it would destroy.
    if (m_context != currentContext)
        return;
    switch (m_kind) {
    case Kind::Texture:
        glDeleteTextures(1, &m_id);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &m_id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &m_id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &m_id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &m_id);
        break;
    case Kind::Program:
        glDeleteProgram(m_id);
        break;
    }
}

} // namespace Zorvik
