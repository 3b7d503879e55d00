/*
 * Carries out render passes and draw calls with OpenGL ES 3, keeping a counterpart for each
 * shader, mesh, texture and render texture it has had to use. BeginPass sets the target, the area
 * and the view that the following Draw calls rely on, so it comes first. Draw picks a program,
 * sets its uniforms and the state, and leaves the drawing itself to the mesh. Present shows the
 * screen texture if there is a window, then drops the counterparts of destroyed objects.
 */
#include "engine/render/gles/gles_device.h"

#include <glm/matrix.hpp>
#include <unordered_map>

#include "engine/game_time.h"
#include "engine/host/host.h"
#include "engine/render/gles/gl_mesh.h"
#include "engine/render/gles/gl_program.h"
#include "engine/render/gles/gl_texture.h"

namespace skiff {
namespace {

// Paints in magenta whatever has no usable shader.
constexpr std::string_view kErrorShader = R"(name Hidden/Error
cull off
#fragment
void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// The device's counterparts of the engine's objects of one kind.
template <class T>
class Counterparts {
 public:
  // Made from `args` when it is first asked for.
  template <class... Args>
  T& Of(const Object& object, Args&... args) {
    // Constructs nothing when the handle is already known; `args` are then ignored.
    return by_handle_.try_emplace(object.handle(), args...).first->second;
  }

  bool Has(const Object& object) const { return by_handle_.contains(object.handle()); }

  // Erasing an entry deletes its OpenGL objects, so the context must be current.
  void DropDestroyed() {
    std::erase_if(by_handle_, [](const auto& entry) { return !Resolve(entry.first); });
  }

 private:
  struct Hash {
    // Handles with equal generations share a bucket and are told apart by comparison.
    size_t operator()(Handle handle) const { return handle.generation; }
  };

  // References to its values survive the adding of others; they end when their own entry is
  // erased.
  std::unordered_map<Handle, T, Hash> by_handle_;
};

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void ApplyState(const DrawState& state) {
  // Both tables are indexed by an enum's value, so their order has to match that of BlendFactor
  // and DepthTest.
  constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                 GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                 GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
  constexpr GLenum kTests[] = {GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_ALWAYS};

  // One and Zero simply overwrite, which needs no blending.
  Switch(GL_BLEND, state.source != BlendFactor::One || state.destination != BlendFactor::Zero);
  // Alpha adds up as coverage does, so that a render texture can be drawn over something else.
  glBlendFuncSeparate(kFactors[int(state.source)], kFactors[int(state.destination)], GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(kTests[int(state.depth_test)]);
  glDepthMask(state.depth_write);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

class GlesDevice final : public RenderDevice {
 public:
  explicit GlesDevice(std::unique_ptr<GlContext> context) : context_(std::move(context)) {
    auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Host::Current().graphics_version = version ? version : "";
    // Rows are sent without padding. With the default of 4, a one-byte texture 5 pixels wide would
    // be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_DEPTH_TEST);
    // Stays on, so that a clear keeps to the pass's area. Whatever clears or copies must set the
    // scissor first.
    glEnable(GL_SCISSOR_TEST);
  }

  // Compiles the shader when first asked. A failed program is kept as well, so it is neither
  // compiled nor logged again.
  bool Supports(Shader& shader) override { return programs_.Of(shader, shader).usable(); }

  void BeginPass(const RenderPass& pass) override {
    target_ = &pass.target;
    view_projection_ = pass.view_projection;
    camera_position_ = pass.camera_position;
    // Forgets the applied state, because the depth mask is changed below; the pass's first Draw
    // then sets it afresh.
    state_.reset();

    // Comes before the area and the clear color, since making a new target changes the scissor and
    // the clear color itself.
    glBindFramebuffer(GL_FRAMEBUFFER, TargetOf(pass.target).framebuffer());
    glm::ivec4 area(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    glViewport(area.x, area.y, area.z, area.w);
    glScissor(area.x, area.y, area.z, area.w);
    if (auto color = pass.clear_color) glClearColor(color->r, color->g, color->b, color->a);
    // A draw without depth writes may have left the mask off, and the depths would then not be
    // cleared.
    glDepthMask(GL_TRUE);
    glClear((pass.clear_color ? GL_COLOR_BUFFER_BIT : 0) |
            (pass.clear_depth ? GL_DEPTH_BUFFER_BIT : 0));
  }

  void Draw(const DrawCall& call) override {
    Shader* wanted = call.material.shader();
    Shader& shader = wanted && Supports(*wanted) ? *wanted : ErrorShader();
    const GlProgram& program = programs_.Of(shader, shader);
    // The uniforms below are written to the program in use.
    program.Use();
    SetEngineUniforms(program, call);
    SetMaterialUniforms(program, shader.definition(), call);
    SetState(shader.definition().state, call);
    meshes_.Of(call.mesh).Draw(call.mesh, call.sub_mesh);
  }

  Image Read(RenderTexture& texture) override {
    Image image(texture.width(), texture.height());
    // A texture that has not been drawn into gets its target here and reads as transparent. The
    // frame buffer stays bound, so further drawing needs a new BeginPass.
    glBindFramebuffer(GL_FRAMEBUFFER, TargetOf(texture).framebuffer());
    // OpenGL delivers the bottom row first, so that is the image's row 0.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    return image;
  }

  void Present(RenderTexture& screen) override {
    if (context_->has_window()) {
      int width = screen.width(), height = screen.height();
      glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetOf(screen).framebuffer());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      // The scissor cuts the copy too, and may still hold the last pass's area.
      glScissor(0, 0, width, height);
      glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      context_->Swap();
    } else {
      glFlush();
    }
    programs_.DropDestroyed();
    meshes_.DropDestroyed();
    targets_.DropDestroyed();
    textures_.DropDestroyed();
  }

 private:
  Shader& ErrorShader() {
    if (!error_shader_) error_shader_ = &Create<Shader>(ShaderDefinition::Parse(kErrorShader));
    return *error_shader_;
  }

  GlTarget& TargetOf(RenderTexture& texture) {
    // The color texture's counterpart is made first, as the target attaches it. A first call also
    // clears the texture and changes the bound frame buffer.
    return targets_.Of(texture, texture, textures_.Of(texture));
  }

  // What has no pixels yet, or is being drawn into, cannot be sampled.
  void BindTexture(int unit, Texture* texture, bool white) {
    if (!texture || texture->width() == 0 || texture->height() == 0 || texture == target_.get()) {
      texture = white ? &Texture::White() : &Texture::TransparentBlack();
    } else if (auto* drawn = dynamic_cast<RenderTexture*>(texture);
               drawn && !targets_.Has(*drawn)) {
      // A new target starts out transparent, so this looks the same as one that was made and left
      // empty.
      texture = &Texture::TransparentBlack();
    }
    // Bind works on the active unit, and so do the uploads within it.
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_.Of(*texture).Bind(*texture);
  }

  void SetEngineUniforms(const GlProgram& program, const DrawCall& call) {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &call.model[0].x);
    glUniformMatrix4fv(program.view_projection, 1, GL_FALSE, &view_projection_[0].x);
    glUniform3fv(program.camera_position, 1, &camera_position_.x);
    glUniform1f(program.time, float(Time::Now()));
    glUniform4fv(program.lightmap_tiling, 1, &call.lightmap_scale_offset.x);
    glUniform1i(program.has_lightmap, call.lightmap != nullptr);
    BindTexture(GlProgram::kLightmapUnit, call.lightmap, true);
    // White reads as depth 1, the farthest, when there is no depth source. This also leaves the
    // depth unit active for the bind below.
    BindTexture(GlProgram::kDepthUnit, nullptr, true);
    // Sampling depths that are being drawn into would be undefined.
    if (call.depth_source && call.depth_source != target_) {
      glBindTexture(GL_TEXTURE_2D, TargetOf(*call.depth_source).depth());
    }
  }

  void SetMaterialUniforms(const GlProgram& program, const ShaderDefinition& shader,
                           const DrawCall& call) {
    constexpr decltype(&glUniform1fv) kSetters[] = {glUniform1fv, glUniform2fv, glUniform3fv,
                                                    glUniform4fv};
    for (size_t i = 0; i < shader.properties.size(); ++i) {
      Vector4 value = call.material.GetVector(shader.properties[i].name);
      // The size picks the setter: 3 takes glUniform3fv, which reads x, y and z and leaves w.
      kSetters[shader.properties[i].size - 1](program.properties[i], 1, &value.x);
    }
    for (size_t i = 0; i < shader.samplers.size(); ++i) {
      const auto& [name, white] = shader.samplers[i];
      // A blit's source takes the place of the material's main texture; the other samplers keep
      // theirs.
      bool is_source = call.blit_source && name == Material::kMainTexture;
      BindTexture(GlProgram::kFirstMaterialUnit + int(i),
                  is_source ? call.blit_source : call.material.GetTexture(name), white);
      Vector4 tiling = call.material.GetTextureTiling(name);
      glUniform4fv(program.tilings[i], 1, &tiling.x);
    }
  }

  void SetState(DrawState state, const DrawCall& call) {
    if (call.blit_source) {
      // A blit keeps the shader's blending, but neither tests nor writes depths and draws both
      // faces.
      state = {state.source, state.destination, DepthTest::Always, CullMode::Off, false};
    }
    // Skipped while consecutive draws share a state. An empty `state_` differs from any, so the
    // first draw of a pass applies its own.
    if (state_ != state) ApplyState(state_.emplace(state));
    // A mirrored object's faces run the other way round.
    glFrontFace(glm::determinant(glm::mat3(call.model)) < 0 ? GL_CCW : GL_CW);
  }

  // First, so that it goes last.
  std::unique_ptr<GlContext> context_;

  Ref<Shader> error_shader_;
  Counterparts<GlProgram> programs_;
  Counterparts<GlMesh> meshes_;
  Counterparts<GlTexture> textures_;
  Counterparts<GlTarget> targets_;

  // Kept beyond BeginPass so that a draw can tell when it would sample its own target.
  Ref<RenderTexture> target_;
  Matrix4 view_projection_{1};
  Vector3 camera_position_{0};
  std::optional<DrawState> state_;
};

}  // namespace

// The context must already be current, as the device calls OpenGL while it is being made.
std::unique_ptr<RenderDevice> MakeGlesDevice(std::unique_ptr<GlContext> context) {
  return std::make_unique<GlesDevice>(std::move(context));
}

}  // namespace skiff
