// The backend's shader programs: compiled, linked and their uniforms found once, at start-up.
#include "engine/core/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_shaders.h"

namespace engine::render {

namespace {

// Builds the solid, sky and overlay programs and finds the uniform locations the drawing code
// sets. InitPrograms calls Link for each program, and Link gets both stages from Compile. A
// failure is logged under the program's name and handed up as 0, which InitPrograms turns into
// false.
GLuint Compile(GLenum type, const char* source, const char* name) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::Error("the {} shader does not compile: {}", name, info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) {
    // One of these may be 0, which glDeleteShader ignores.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL only marks an attached shader for deletion, so both live until the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(p, sizeof info, nullptr, info);
    log::Error("the {} shader does not link: {}", name, info);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace

bool GlRenderer::InitPrograms() {
  solid_.id = Link(glsl::kSolidVertex, glsl::kSolidFragment, "solid");
  sky_.id = Link(glsl::kSkyVertex, glsl::kSkyFragment, "sky");
  overlay_.id = Link(glsl::kOverlayVertex, glsl::kOverlayFragment, "overlay");
  // Checked after all three are tried, so one run logs the errors of each program that fails.
  if (!solid_.id || !sky_.id || !overlay_.id) return false;
  const auto at = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
  // These names must match the GLSL sources. One that is not found gives -1, which glUniform calls
  // ignore without an error, so a misspelling shows only in the picture.
  solid_.model = at(solid_.id, "uModel");
  solid_.viewProjection = at(solid_.id, "uViewProjection");
  solid_.normal = at(solid_.id, "uNormal");
  solid_.color = at(solid_.id, "uColor");
  solid_.unlit = at(solid_.id, "uUnlit");
  solid_.eye = at(solid_.id, "uEye");
  solid_.toLight = at(solid_.id, "uToLight");
  solid_.lightColor = at(solid_.id, "uLightColor");
  solid_.skyAmbient = at(solid_.id, "uSkyAmbient");
  solid_.groundAmbient = at(solid_.id, "uGroundAmbient");
  solid_.fogColor = at(solid_.id, "uFogColor");
  solid_.fog = at(solid_.id, "uFog");
  sky_.inverseRotationProjection = at(sky_.id, "uInverseRotationProjection");
  sky_.zenith = at(sky_.id, "uZenith");
  sky_.horizon = at(sky_.id, "uHorizon");
  sky_.ground = at(sky_.id, "uGround");
  overlay_.screen = at(overlay_.id, "uScreen");
  overlay_.texture = at(overlay_.id, "uTexture");
  overlay_.atlas = at(overlay_.id, "uAtlas");
  return true;
}

}  // namespace engine::render
