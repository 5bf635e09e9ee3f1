#include "engine/render/GlBatch.h"

#include "engine/render/GlApi.h"

namespace engine {

GlBatch::GlBatch(std::vector<int> attributeSizes, int floatsPerVertex)
    : geometry(attributeSizes), positionSize(attributeSizes.front()), floatsPerVertex(floatsPerVertex) {}

GlBatch::Recording*& GlBatch::recording() {
    static Recording* r = nullptr;
    return r;
}

void GlBatch::Record(const Matrix4& toClip) const {
    Recording& r = *recording();
    const auto base = uint32_t(r.corners.size() / Recording::kFloatsPerCorner);
    for (size_t v = 0; v + size_t(floatsPerVertex) <= vertices.size(); v += size_t(floatsPerVertex)) {
        const float* f = &vertices[v];
        const float z = positionSize > 2 ? f[2] : 0.f;
        for (int row = 0; row < 4; ++row)
            r.corners.push_back(toClip.At(row, 0) * f[0] + toClip.At(row, 1) * f[1] + toClip.At(row, 2) * z + toClip.At(row, 3));
        r.corners.insert(r.corners.end(), f + positionSize, f + positionSize + 6);
    }
    const size_t first = r.indices.size();
    for (uint32_t i : indices) r.indices.push_back(base + i);
    for (const Run& run : runs)
        if (run.count > 0) r.runs.push_back({run.texture, first + run.first, run.count});
}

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

void GlBatch::Draw(const std::function<void(int state)>& apply, const Matrix4& toClip) {
    if (!Empty()) {
        if (recording()) Record(toClip);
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
