/*
 * Deforms a copy of the shared mesh on the CPU and hands that copy out to be drawn. MeshFor renews
 * the copy when the source changes, has UpdatePose bring the bone matrices up to date, and reworks
 * the vertices only if either step found a difference.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace skiff {
namespace {

// Whatever weight the bones leave over keeps the vertex at rest.
Matrix4 Blend(const BoneWeights& skin, const std::vector<Matrix4>& pose) {
  Matrix4 blend(0);
  float rest = 1;
  for (size_t i = 0; i < skin.bones.size(); ++i) {
    if (skin.weights[i] == 0 || size_t(skin.bones[i]) >= pose.size()) continue;
    blend += pose[skin.bones[i]] * skin.weights[i];
    // Weights 0.5 and 0.25 leave rest = 0.25, so a quarter of the identity is added. The share of
    // a skipped bone stays in rest too.
    rest -= skin.weights[i];
  }
  return blend + Matrix4(rest);
}

}  // namespace

Mesh* SkinnedMeshRenderer::MeshFor(const Camera*) {
  Mesh* source = shared_mesh;
  if (!source) return nullptr;
  const MeshData& rest = source->data();
  if (bones.empty() || rest.skin.size() != rest.positions.size()) return source;

  bool stale = !posed_ || source_ != source->handle() || source_version_ != source->version();
  if (stale) {
    if (!posed_) posed_ = &Create<Mesh>();
    posed_->SetName(source->name());
    posed_->Edit() = rest;
    source_ = source->handle();
    source_version_ = source->version();
  }
  // UpdatePose stands first because it also refills pose_, which a short circuit on stale would
  // skip.
  if (UpdatePose(rest) || stale) {
    MeshData& posed = posed_->Edit();
    bool has_normals = rest.normals.size() == rest.positions.size();
    for (size_t i = 0; i < rest.positions.size(); ++i) {
      Matrix4 blend = Blend(rest.skin[i], pose_);
      posed.positions[i] = Vector3(blend * Vector4(rest.positions[i], 1));
      // w = 0 keeps translation out of the normals.
      if (has_normals) posed.normals[i] = Vector3(blend * Vector4(rest.normals[i], 0));
    }
  }
  return posed_;
}

void SkinnedMeshRenderer::OnDestroy() {
  Destroy(posed_);
  Renderer::OnDestroy();
}

bool SkinnedMeshRenderer::UpdatePose(const MeshData& source) {
  size_t count = std::min(bones.size(), source.bind_poses.size());
  // When pose_ shrinks, the loop may find the remaining matrices equal, so a new count must be
  // noted here.
  bool changed = count != pose_.size();
  pose_.resize(count);
  Matrix4 world_to_mesh = transform().world_to_local();
  for (size_t i = 0; i < count; ++i) {
    Matrix4 pose =
        bones[i] ? world_to_mesh * bones[i]->local_to_world() * source.bind_poses[i] : Matrix4(1);
    changed |= pose != pose_[i];
    pose_[i] = pose;
  }
  return changed;
}

}  // namespace skiff
