/*
 * Owns a vertex array with a vertex and an index buffer, filled by Upload and drawn by DrawRange.
 * The constructor stores the attribute layout and the index buffer binding in the vertex array, so
 * drawing only has to bind that array. The context number noted at construction decides whether
 * the destructor may delete the objects.
 */
#include "engine/render/GlGeometry.h"

#include <cstdint>
#include <cstddef>
#include <numeric>

#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"

namespace engine {

GlGeometry::GlGeometry(std::vector<int> attributeSizes) : context(GlContext::Live()) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    const int stride = std::accumulate(attributeSizes.begin(), attributeSizes.end(), 0) * int(sizeof(float));
    // Byte offset of the attribute within a vertex: sizes 3, 2, 4 give offsets 0, 12, 20 and a
    // stride of 36.
    uintptr_t offset = 0;
    for (size_t i = 0; i < attributeSizes.size(); ++i) {
        glEnableVertexAttribArray(GLuint(i));
        glVertexAttribPointer(GLuint(i), attributeSizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        offset += uintptr_t(attributeSizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
}

GlGeometry::~GlGeometry() {
    if (!IsLive()) return;
    glDeleteBuffers(1, &ebo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

bool GlGeometry::IsLive() const { return context != 0 && context == GlContext::Live(); }

void GlGeometry::Upload(const std::vector<float>& vertices, const std::vector<uint32_t>& indices) {
    glBindVertexArray(vao);
    // The vertex array does not remember this binding, so it is made again here; the index buffer
    // comes with vao.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_DYNAMIC_DRAW);
    indexCount = int(indices.size());
    glBindVertexArray(0);
    counts().uploads += 2;  // the vertex and the index buffer
}

GlGeometry::Counts& GlGeometry::counts() {
    static Counts c;
    return c;
}

void GlGeometry::Draw() const { DrawRange(0, size_t(indexCount)); }

void GlGeometry::DrawRange(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao);
    // With an index buffer bound, the last argument is a byte offset into it: first 6 means byte
    // 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    glBindVertexArray(0);
    ++counts().draws;
}

}  // namespace engine
