// Turns a laid-out text into quads, in the order of `UIGeometry`.
#pragma once

#include "toolkit/text/printer/text_layout.h"

namespace skiff {

class Material;
struct UIGeometry;

// The lists of a widget's geometry or of a mesh.
struct QuadLists {
  QuadLists(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols)
      : verts(verts), uvs(uvs), cols(cols) {}
  QuadLists(UIGeometry& geometry);

  std::vector<Vector3>& verts;
  std::vector<Vector2>& uvs;
  std::vector<Color>& cols;
};

// Whether its shader blends colours that have their alpha multiplied in.
bool IsPremultiplied(const Material* material);

// These append, with the layout's top-left corner at `origin`.
void PaintText(const TextLayout& layout, Vector2 origin, QuadLists out);
void PaintEmoji(const TextLayout& layout, Vector2 origin, QuadLists out);

// Appends a copy of the vertices from `start` up to `end`, and turns those into its shadow. Throws
// when the range is not within all three lists.
void ApplyShadow(QuadLists quads, size_t start, size_t end, Vector2 offset, Color color);
// Puts the style's shadow or outline under all the quads.
void ApplyEffect(QuadLists quads, const TextStyle& style, bool premultiply);

}  // namespace skiff
