/*
 * Turns one string into a mesh of quads, rebuilt lazily. A change sets the pending flag and
 * registers the label with the update manager, whose late pass calls back once and has the mesh
 * generated. That step picks a material shared by font and render queue, loads the label's
 * settings into the one current MirelText printer, measures, prints, and then shifts the vertices.
 * The printer's settings are not the label's own, so they must be loaded before each measuring or
 * printing.
 */
#include "ui/hud/ui_label_hud.h"

#include <cmath>
#include <map>

#include "assets/loading/shader_helper.h"
#include "engine/base/text.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/mirel_text.h"
#include "toolkit/text/text_events.h"

namespace skiff {
namespace {

using MirelText::Alignment;

struct SharedMaterialCache {
  std::map<std::pair<int, int>, Ref<Material>> by_font_and_queue;
};

int Rounded(double value) { return ToInt(std::nearbyint(value)); }

Vector2 Extent(Vector4 region) { return {region.z - region.x, region.w - region.y}; }

// The even size of which the part `extent` holds `printed`.
int SizeFor(float printed, float extent) {
  // Printed 50.6 over an extent of 0.5 gives 51, then 102; over 1 it gives 51, made even as 52.
  // Half of an even size is whole, so centring shifts the vertices by whole units. An extent of
  // zero or less is not divided by.
  int size = Rounded(printed);
  if (extent > 0) size = Rounded(double(size) / extent);
  size = std::clamp(size, 0, MirelText::kUnlimited);
  return size + size % 2;
}

}  // namespace

Material* UILabelHUD::GetMaterial(const UIFont& font, int queue) {
  const Material* original = font.material();
  if (!original) return nullptr;
  // A new pair gets an empty entry here, and filling it through the reference lets the next label
  // with that font and queue find the same clone.
  Ref<Material>& shared =
      Slot<SharedMaterialCache>().by_font_and_queue[{font.instance_id(), queue}];
  if (!shared) {
    shared = &original->Clone();
    if (const Shader* shader = original->shader()) {
      shared->SetShader(
          ShaderHelper::Find(ReplaceAll(shader->name(), "GUI/Text Shader", "Unlit/Text")));
    }
    shared->SetRenderQueue(queue);
  }
  // The font may have been given other glyphs since.
  shared->SetMainTexture(original->main_texture());
  return shared;
}

void UILabelHUD::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetMarkChange(true);
}

// Passing false only clears the flag: a label already registered is still called once, and then
// does no more than leave the manager.
void UILabelHUD::SetMarkChange(bool pending) {
  pending_ = pending;
  if (pending && !dying()) UpdateManager::Add(*this);
}

void UILabelHUD::OnWake() {
  // A clone has its original's renderer already.
  renderer_ = &object().GetOrAddComponent<MeshRenderer>();
  renderer_->mesh = mesh_ = &Create<Mesh>();
  texture_rebuilt_ = TextEvents().texture_rebuilt.Subscribe([this](Font&) { SetMarkChange(true); });
  // A rebuild that came due before waking found no mesh and did nothing, so text set that early is
  // marked again here.
  if (!text_.empty()) SetMarkChange(true);
}

void UILabelHUD::OnDestroy() {
  texture_rebuilt_ = {};
  UpdateManager::Remove(*this);
  DestroyNow(mesh_);
}

void UILabelHUD::CustomLateUpdate() {
  UpdateManager::Remove(*this);
  if (pending_ && alive()) GenerateMesh();
}

int UILabelHUD::RenderQueue() const {
  const auto* panel = object().GetComponentInParents<UIPanel>();
  bool starts_at = panel && panel->renderQueue == UIPanel::RenderQueue::StartAt;
  return starts_at ? panel->startingRenderQueue : kRenderQueue;
}

void UILabelHUD::GenerateMesh() {
  // Returning here leaves the change pending, but the late pass has already unregistered the
  // label, so another mark is needed to try again.
  if (!renderer_ || !mesh_ || !style_.font) return;
  Material* material = GetMaterial(*style_.font, RenderQueue());
  if (!material) return;

  // Cleared before printing, so that a font texture rebuilt while the text is printed can mark the
  // label anew.
  pending_ = false;
  renderer_->SetMaterial(material);
  renderer_->SetEnabled(true);

  MeshData& mesh = mesh_->Edit();
  mesh.Clear();
  OnFill(mesh);
  // Must follow the filling, which may set the width and height. At 120 by 30, each vertex moves
  // by (-60, -15).
  if (style_.alignment == Alignment::Automatic || style_.alignment == Alignment::Center) {
    for (Vector3& vertex : mesh.positions) vertex -= Vector3(mWidth, mHeight, 0) / 2.0f;
  }
  mesh.IndexQuads();
}

void UILabelHUD::SetUpPrinter() {
  MirelText::Settings& printer = MirelText::Current() = style_.ToSettings();
  printer.fontScale *= mScale;
  printer.emojiScale *= mScale;
  printer.premultiply = mPremultiply;
  printer.tint = mColor;
  printer.Update();
  ProcessText();
  // Read only after the measuring, which may have replaced the width. A width of 200 with a region
  // from 0.25 to 0.75 gives a region width of 100.
  printer.rectWidth = mWidth;
  printer.regionWidth = Rounded(double(mWidth) * Extent(mDrawRegion).x);
  if (style_.alignment == Alignment::Automatic) printer.alignment = Alignment::Center;
}

void UILabelHUD::ProcessText() {
  if (style_.overflow != TextOverflow::ResizeFreely) return;
  calculated_size_ = MirelText::CalculatePrintedSize(text_);
  mWidth = SizeFor(calculated_size_.x, Extent(mDrawRegion).x);
  mHeight = SizeFor(calculated_size_.y, Extent(mDrawRegion).y);
}

void UILabelHUD::OnFill(MeshData& mesh) {
  SetUpPrinter();
  MirelText::Print(text_, mesh.positions, mesh.uvs, mesh.colors);
  MirelText::Current().ClearFonts();
  ApplyOffset(mesh.positions, 0);
  // The font is not null here, since GenerateMesh checked it before filling.
  ApplyEffect({mesh.positions, mesh.uvs, mesh.colors}, style_,
              IsPremultiplied(style_.font->material()));
}

void UILabelHUD::ApplyOffset(std::vector<Vector3>& verts, size_t start) const {
  for (size_t i = start; i < verts.size(); ++i) verts[i].y += std::nearbyint(calculated_size_.y);
}

void UILabelHUD::ApplyShadow(QuadLists quads, size_t start, size_t end, float x, float y) const {
  bool premultiply = style_.font && IsPremultiplied(style_.font->material());
  Color color = premultiply ? MirelText::Premultiplied(style_.effectColor) : style_.effectColor;
  skiff::ApplyShadow(quads, start, end, {x, y}, color);
}

}  // namespace skiff
