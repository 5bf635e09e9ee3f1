#include "engine/render/GlBatch.h"

#include "engine/render/GlApi.h"

namespace engine {

GlBatch::GlBatch(std::vector<int> attributeSizes, int floatsPerVertex)
    : geometry(std::move(attributeSizes)), floatsPerVertex(floatsPerVertex) {}

void GlBatch::Use(unsigned texture, int state) {
    if (!runs.empty() && runs.back().texture == texture && runs.back().state == state) return;
    if (!runs.empty() && runs.back().count == 0) runs.pop_back();
    runs.push_back({texture, state, indices.size(), 0});
}

void GlBatch::AddIndices(std::initializer_list<uint32_t> relative, uint32_t base) {
    for (uint32_t i : relative) indices.push_back(base + i);
    runs.back().count += relative.size();
}

void GlBatch::AddIndices(const std::vector<uint32_t>& relative, uint32_t base) {
    for (uint32_t i : relative) indices.push_back(base + i);
    runs.back().count += relative.size();
}

void GlBatch::Draw(const std::function<void(int state)>& apply) {
    if (!Empty()) {
        geometry.Upload(vertices, indices);
        glActiveTexture(GL_TEXTURE0);
        for (const Run& run : runs) {
            if (run.count == 0) continue;
            apply(run.state);
            glBindTexture(GL_TEXTURE_2D, run.texture);
            geometry.DrawRange(run.first, run.count);
        }
    }
    Clear();
}

void GlBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

}  // namespace engine
