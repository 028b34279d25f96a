#pragma once

namespace engine::nav {

// The agent a mesh is built for, and the voxel grid it is built on (world units and degrees). The mesh
// keeps `agentRadius` clear of every wall and obstacle; agents of that size or smaller fit.
struct NavMeshSettings {
  float agentRadius = 0.35f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.3f;  // a step up the agent takes; anything taller is an obstacle
  float agentMaxSlope = 45;    // steepest walkable ground
  float cellSize = 0.125f;     // the radius is kept clear to whole cells: 0.35 takes three (0.375)
  float cellHeight = 0.1f;
};

}  // namespace engine::nav
