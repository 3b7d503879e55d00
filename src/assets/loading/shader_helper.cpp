#include "assets/loading/shader_helper.h"

#include "assets/loading/asset_manager.h"
#include "engine/render/shader.h"

namespace skiff::ShaderHelper {

Shader* Find(const std::string& name) {
  auto* loader = AssetPipeline::AssetManager::Instance();
  return loader ? loader->FindShader(name) : Shader::Find(name);
}

}  // namespace skiff::ShaderHelper
