#pragma once
#include <map>
#include <string>

#include "engine/math/Vec.h"
#include "engine/render/GlContext.h"
#include "engine/render/Matrix4.h"

namespace engine {

// A linked vertex and fragment shader pair with its uniforms looked up by name. Sources carry
// no #version line: the program puts the one of the target in front (GLSL 3.30 core on the
// desktop, GLSL ES 3.00 with precision qualifiers in the browser), so a source may use only
// what both languages share.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return program != 0; }
    void Use() const;
    void Set(const char* uniform, const Matrix4& m);
    void Set(const char* uniform, Color c);
    void Set(const char* uniform, Vec3 v);
    void Set(const char* uniform, float f);
    void Set(const char* uniform, int i);

private:
    // The lines put in front of every source of that kind (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER).
    static const char* VersionLine(unsigned kind);
    int Location(const char* uniform);
    static unsigned Compile(unsigned kind, const char* source);
    unsigned program = 0;
    unsigned context = GlContext::Live();  // freed only while that context lives
    std::map<std::string, int> locations;
};

}  // namespace engine
