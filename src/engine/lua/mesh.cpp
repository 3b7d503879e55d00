/*
 * Lets scripts make meshes from a fixed set of simple shapes and read their counts and bounds.
 * `MakePrimitive` builds the shape, and `Create` turns it into an engine object.
 */
#include "engine/lua/geometry.h"
#include "engine/reflect/describe.h"
#include "engine/render/primitives.h"

namespace skiff {
namespace {

using enum PrimitiveType;

const auto kPrimitiveType = DescribeEnum<PrimitiveType>(
    "PrimitiveType", "Simple shapes, 1 across. The capsule is 2 high and the quad faces -z.",
    {{"Quad", Quad}, {"Plane", Plane}, {"Box", Box}, {"Sphere", Sphere}, {"Capsule", Capsule}});

// `bounds` must stay read-only as long as `Converter<Bounds>` has no `From`. The sub-mesh count
// can be set, the vertex count cannot.
const auto kMesh =
    Describe<Mesh, Object>("Mesh", "Triangles to draw, in one or more sub-meshes.")
        .Static("New(primitive)",
                [](PrimitiveType type) -> Mesh& { return Create<Mesh>(MakePrimitive(type)); })
        .Doc("It lives until it is destroyed.")
        .Property("vertexCount", &Mesh::vertex_count)
        .Property("subMeshCount", &Mesh::sub_mesh_count, &Mesh::SetSubMeshCount)
        .Property("bounds", &Mesh::bounds);

}  // namespace
}  // namespace skiff
