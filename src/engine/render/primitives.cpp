/*
 * Builds shapes by appending vertices with normals and texture coordinates to one `MeshData`. Flat
 * shapes consist of square faces, round ones of rings around the y axis, and both index their
 * triangles in the first sub-mesh.
 */
#include "engine/render/primitives.h"

#include <cmath>
#include <numbers>

namespace skiff {
namespace {

// A square of side 1 that lies `lift` along its normal.
void AddFace(MeshData& mesh, Vector3 normal, float lift) {
  // A normal along y is parallel to `kUp`, which would make the cross product zero, so those faces
  // take `kForward` instead.
  Vector3 up = normal.y == 0 ? kUp : kForward;
  Vector3 right = glm::cross(normal, up);
  for (Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    mesh.positions.push_back(normal * lift + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
    mesh.uvs.push_back(uv);
    mesh.normals.push_back(normal);
  }
  // Indexes all vertices so far anew, not just this face's: after a box's sixth side that is 24
  // vertices and 36 indices.
  mesh.IndexQuads();
}

// Two half spheres that are `gap` apart, and the tube between them.
void AddRounded(MeshData& mesh, float gap) {
  constexpr uint32_t kAround = 24;
  constexpr uint32_t kRingsOfHalf = 9;
  constexpr float kPi = std::numbers::pi_v<float>;

  for (uint32_t ring = 0; ring < 2 * kRingsOfHalf; ++ring) {
    bool upper = ring >= kRingsOfHalf;
    // Both halves have a ring at the equator, so that `gap` can part them: ring 0 lies at -90
    // degrees, ring 8 at 0, ring 9 (less 1) at 0 again and ring 17 at 90.
    float latitude = (float(ring - upper) / (kRingsOfHalf - 1) - 1) * kPi / 2;
    // The 25th vertex repeats the first one's place with u = 1, so the texture does not run
    // backwards across the seam.
    for (uint32_t step = 0; step <= kAround; ++step) {
      float u = float(step) / kAround;
      Vector3 normal(std::cos(latitude) * std::cos(2 * kPi * u), std::sin(latitude),
                     std::cos(latitude) * std::sin(2 * kPi * u));
      Vector3 position = (normal + kUp * (upper ? gap : -gap)) * 0.5f;
      mesh.positions.push_back(position);
      mesh.normals.push_back(normal);
      mesh.uvs.emplace_back(u, position.y / (1 + gap) + 0.5f);
      if (ring == 0 || step == 0) continue;

      auto here = uint32_t(mesh.positions.size() - 1);
      uint32_t below = here - (kAround + 1);
      auto& indices = mesh.sub_meshes[0];
      indices.insert(indices.end(), {below - 1, here - 1, here, here, below, below - 1});
    }
  }
}

}  // namespace

MeshData MakePrimitive(PrimitiveType type) {
  MeshData mesh;
  switch (type) {
    case PrimitiveType::Quad:
      AddFace(mesh, -kForward, 0);
      break;
    case PrimitiveType::Plane:
      AddFace(mesh, kUp, 0);
      break;
    case PrimitiveType::Box:
      for (Vector3 side : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        AddFace(mesh, side, 0.5f);
      }
      break;
    case PrimitiveType::Sphere:
      AddRounded(mesh, 0);
      break;
    case PrimitiveType::Capsule:
      AddRounded(mesh, 1);
      break;
  }
  return mesh;
}

}  // namespace skiff
