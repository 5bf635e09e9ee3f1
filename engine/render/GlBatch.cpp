/*
 * Collects triangles on the CPU into one vertex array and two index sections, then uploads them
 * together and draws them run by run. Use has to open a run in the current section before
 * AddIndices, which extends that section's last run. Draw lets Gather merge both sections into
 * drawn and then clears the batch, so no triangles carry over. While a recording is set, Draw also
 * copies the corners and runs into it.
 */
#include "engine/render/GlBatch.h"

#include "engine/render/GlApi.h"

namespace engine {

GlBatch::GlBatch(std::vector<int> attributeSizes, int floatsPerVertex)
    : geometry(attributeSizes), positionSize(attributeSizes.front()), floatsPerVertex(floatsPerVertex) {}

GlBatch::Recording*& GlBatch::recording() {
    static Recording* r = nullptr;
    return r;
}

void GlBatch::RecordCorners(const Matrix4& toClip) const {
    Recording& r = *recording();
    // Corners of earlier draws stay in the recording, so this batch's indices are shifted past
    // them: with 40 floats held, base is 4 and index 2 is stored as 6.
    const auto base = uint32_t(r.corners.size() / Recording::kFloatsPerCorner);
    for (size_t v = 0; v + size_t(floatsPerVertex) <= vertices.size(); v += size_t(floatsPerVertex)) {
        const float* f = &vertices[v];
        const float z = positionSize > 2 ? f[2] : 0.f;
        for (int row = 0; row < 4; ++row)
            r.corners.push_back(toClip.At(row, 0) * f[0] + toClip.At(row, 1) * f[1] + toClip.At(row, 2) * z + toClip.At(row, 3));
        r.corners.insert(r.corners.end(), f + positionSize, f + positionSize + 6);
    }
    for (uint32_t i : drawn.indices) r.indices.push_back(base + i);
}

// After the run's state is applied; its first index counts in the recording.
void GlBatch::RecordRun(const Run& run) {
    Recording::Run r{run.texture, run.first, run.count, glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, false,
                     glIsEnabled(GL_BLEND) == GL_TRUE, glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, 0, {}};
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    r.depthWrite = depthWrite == GL_TRUE;
    glGetIntegerv(GL_DEPTH_FUNC, &r.depthFunc);
    glGetIntegerv(GL_SCISSOR_BOX, r.scissorBox);
    recording()->runs.push_back(r);
}

void GlBatch::Use(unsigned texture, int state) {
    std::vector<Run>& runs = sections[section].runs;
    if (!runs.empty() && runs.back().texture == texture && runs.back().state == state) return;
    // A run that received no triangles is replaced, so switching back and forth leaves no empty
    // runs behind.
    if (!runs.empty() && runs.back().count == 0) runs.pop_back();
    runs.push_back({texture, state, sections[section].indices.size(), 0});
}

void GlBatch::AddIndices(std::initializer_list<uint32_t> relative, uint32_t base) {
    Section& s = sections[section];
    for (uint32_t i : relative) s.indices.push_back(base + i);
    s.runs.back().count += relative.size();
}

void GlBatch::Gather() {
    const Section& front = sections[0];
    const Section& rest = sections[1];
    drawn.indices.clear();
    drawn.runs.clear();
    // Steps back three indices at a time, which reverses the triangles but keeps the corner order
    // within each: 0 1 2 3 4 5 becomes 3 4 5 0 1 2.
    for (size_t end = front.indices.size(); end >= 3; end -= 3)
        drawn.indices.insert(drawn.indices.end(), front.indices.begin() + long(end - 3), front.indices.begin() + long(end));
    // Run starts are mirrored to match: of 9 indices, a run with first 0 and count 6 now starts at
    // 9 - 0 - 6 = 3.
    for (auto run = front.runs.rbegin(); run != front.runs.rend(); ++run)
        drawn.runs.push_back({run->texture, run->state, front.indices.size() - run->first - run->count, run->count});
    drawn.indices.insert(drawn.indices.end(), rest.indices.begin(), rest.indices.end());
    for (const Run& run : rest.runs) drawn.runs.push_back({run.texture, run.state, front.indices.size() + run.first, run.count});
}

void GlBatch::Draw(const std::function<void(int state)>& apply, const Matrix4& toClip) {
    if (!Empty()) {
        Gather();
        // Read before RecordCorners appends this batch's indices, since the recorded runs start
        // counting from here.
        const size_t recorded = recording() ? recording()->indices.size() : 0;
        if (recording()) RecordCorners(toClip);
        geometry.Upload(vertices, drawn.indices);
        glActiveTexture(GL_TEXTURE0);
        for (const Run& run : drawn.runs) {
            if (run.count == 0) continue;
            apply(run.state);
            glBindTexture(GL_TEXTURE_2D, run.texture);
            if (recording()) RecordRun({run.texture, run.state, recorded + run.first, run.count});
            geometry.DrawRange(run.first, run.count);
        }
    }
    // Runs opened without triangles are dropped too, even when nothing was drawn.
    Clear();
}

void GlBatch::Clear() {
    vertices.clear();
    for (Section& s : sections) {
        s.indices.clear();
        s.runs.clear();
    }
}

}  // namespace engine
