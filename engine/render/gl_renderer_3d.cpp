// The backend's 3D pass: the sky behind a camera's view, then the lit, fogged solids.
#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_look.h"
#include "engine/render/gl_renderer.h"

namespace engine::render {

namespace {

using gl::Look;

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
glm::vec3 Zenith(const Color& clear) { return Rgb(clear) * 0.82f; }
glm::vec3 Horizon(const Color& clear) { return glm::mix(Rgb(clear), glm::vec3(1.0f), 0.45f); }

// The far plane of a GL perspective projection.
float FarOf(const glm::mat4& p) {
  const float denominator = p[2][2] + 1;
  return std::abs(denominator) > 1e-6f ? p[3][2] / denominator : Look::kFogEnd;
}

}  // namespace

// Drawn after the opaque solids, only where the depth buffer is still clear.
void GlRenderer::DrawSky(const View& view) {
  glm::mat4 rotation(glm::mat3(view.view));
  const glm::mat4 inverse = glm::inverse(view.projection * rotation);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // the solids leave the front face either way round
  glUseProgram(sky_.id);
  glUniformMatrix4fv(sky_.inverseRotationProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  const glm::vec3 horizon = Horizon(view.clear);
  glUniform3fv(sky_.zenith, 1, glm::value_ptr(Zenith(view.clear)));
  glUniform3fv(sky_.horizon, 1, glm::value_ptr(horizon));
  glUniform3fv(sky_.ground, 1, glm::value_ptr(horizon * 0.72f));
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawSolid(const Solid& s, bool viewMirrors, int& bound, GLenum& front) {
  const int shape = static_cast<int>(s.shape);
  if (shape != bound) {
    glBindVertexArray(meshes_[shape].vao);
    bound = shape;
  }
  const glm::mat3 m(s.model);
  const GLenum wanted = (glm::determinant(m) < 0) != viewMirrors ? GL_CW : GL_CCW;
  if (wanted != front) {
    glFrontFace(wanted);
    front = wanted;
  }
  // The cofactor matrix carries normals as the inverse transpose does, and stays finite for a shape
  // squashed flat along one axis.
  const glm::mat3 normal(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  glUniformMatrix4fv(solid_.model, 1, GL_FALSE, glm::value_ptr(s.model));
  glUniformMatrix3fv(solid_.normal, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(solid_.color, s.color.r, s.color.g, s.color.b, s.color.a);
  glUniform1i(solid_.unlit, s.unlit ? 1 : 0);
  glDrawArrays(GL_TRIANGLES, 0, meshes_[shape].count);
}

void GlRenderer::DrawView(const View& view, std::span<const Solid> solids, const PixelRect& clip) {
  glm::ivec4 vp = view.viewport;
  if (vp.z <= 0 || vp.w <= 0) vp = {0, 0, frameSize_.x, frameSize_.y};
  const PixelRect viewport = ViewportOf(view, frameSize_);
  const PixelRect drawn = viewport.Intersect(clip);
  if (drawn.empty()) return;
  // The view's rectangle is top-down; GL's is bottom-up.
  glViewport(vp.x, frameSize_.y - (vp.y + vp.w), vp.z, vp.w);
  Scissor(drawn);
  glClear(GL_DEPTH_BUFFER_BIT);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // A plane is one-sided and the rest are closed; only the plane shows its back, as nothing.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glUseProgram(solid_.id);
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(solid_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(solid_.eye, 1, glm::value_ptr(view.eye));
  glUniform3fv(solid_.toLight, 1, glm::value_ptr(glm::normalize(Look::kToLight)));
  glUniform3fv(solid_.lightColor, 1, glm::value_ptr(Look::kLightColor));
  const glm::vec3 horizon = Horizon(view.clear);
  glUniform3fv(solid_.skyAmbient, 1,
               glm::value_ptr(glm::mix(glm::vec3(1), Rgb(view.clear), 0.35f) * Look::kSkyAmbient));
  glUniform3fv(solid_.groundAmbient, 1, glm::value_ptr(glm::vec3(1.0f, 0.92f, 0.84f) * Look::kGroundAmbient));
  glUniform3fv(solid_.fogColor, 1, glm::value_ptr(horizon));
  const float fogEnd = std::min(Look::kFogEnd, FarOf(view.projection));
  glUniform2f(solid_.fog, std::min(Look::kFogStart, fogEnd * 0.25f), fogEnd);

  // Opaque solids nearest first, so hidden pixels fail the depth test before they are shaded; the sky
  // fills what they leave; see-through solids go last, blended, in the order given.
  // A mirroring matrix turns the winding around, so the front face follows the sign of the determinant.
  const bool viewMirrors = glm::determinant(glm::mat3(view.view)) < 0;
  // Redrawing part of the frame, a solid whose picture lies wholly outside that part is left out.
  const bool part = drawn.min != viewport.min || drawn.max != viewport.max;
  const auto drawable = [&](const Solid& s) {
    const int shape = static_cast<int>(s.shape);
    return shape >= 0 && shape < 5 && s.color.a > 0 &&
           (!part || !SolidFootprint(view, frameSize_, s, shapeBoxes_).Intersect(drawn).empty());
  };
  opaque_.clear();
  for (const Solid& s : solids) {
    if (!drawable(s) || s.color.a < 1) continue;
    const glm::vec3 offset = glm::vec3(s.model[3]) - view.eye;
    opaque_.emplace_back(glm::dot(offset, offset), &s);
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  int bound = -1;
  GLenum front = 0;
  for (const auto& [distance, s] : opaque_) DrawSolid(*s, viewMirrors, bound, front);
  if (view.clearColor) {
    DrawSky(view);
    glUseProgram(solid_.id);
    bound = -1;
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Solid& s : solids) {
    if (drawable(s) && s.color.a < 1) DrawSolid(s, viewMirrors, bound, front);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, frameSize_.x, frameSize_.y);
}

void GlRenderer::Scissor(const PixelRect& r) {
  glScissor(r.min.x, frameSize_.y - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine::render
