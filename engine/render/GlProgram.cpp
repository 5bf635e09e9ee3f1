/*
 * Compiles a vertex and a fragment shader, links them and sets uniforms by name, caching their
 * locations. A failed compile or link is logged and leaves program at 0, which ok reports. The Set
 * overloads write to whichever program is current, so Use has to come before them.
 */
#include "engine/render/GlProgram.h"

#include "engine/platform/Log.h"
#include "engine/render/GlApi.h"

namespace engine {

const char* GlProgram::VersionLine(unsigned kind) {
#ifdef __EMSCRIPTEN__
    // GLSL ES gives fragment shaders no default float precision; ES 3.0 guarantees highp.
    return kind == GL_FRAGMENT_SHADER ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      : "#version 300 es\n";
#else
    (void)kind;
    return "#version 330 core\n";
#endif
}

unsigned GlProgram::Compile(unsigned kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // OpenGL joins the two strings, and null lengths make it read each up to its terminator. The
    // version line goes first because GLSL allows no other statement before it.
    const char* parts[] = {VersionLine(kind), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Line(std::string("shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            Log::Line("shader program does not link");
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A shader still attached is only marked here and goes when the program does; after a failure
    // this frees whichever one did compile.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    // In a later context the same number could belong to another program, so it is deleted only in
    // its own.
    if (program && context == GlContext::Live()) glDeleteProgram(program);
}

void GlProgram::Use() const { glUseProgram(program); }

int GlProgram::Location(const char* uniform) {
    auto it = locations.find(uniform);
    if (it != locations.end()) return it->second;
    // A name that is no active uniform gives -1, which is cached as well; glUniform calls silently
    // ignore that location.
    const int at = glGetUniformLocation(program, uniform);
    locations[uniform] = at;
    return at;
}

void GlProgram::Set(const char* uniform, const Matrix4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.m.data()); }
void GlProgram::Set(const char* uniform, Color c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
void GlProgram::Set(const char* uniform, Vec3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
void GlProgram::Set(const char* uniform, float f) { glUniform1f(Location(uniform), f); }
void GlProgram::Set(const char* uniform, int i) { glUniform1i(Location(uniform), i); }

}  // namespace engine
