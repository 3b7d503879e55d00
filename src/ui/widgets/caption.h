// For the components that space a short caption out by its length.
#pragma once

namespace skiff {

class UILabel;

namespace Caption {

// In characters.
int Length(const UILabel& label);
void RemoveSpaces(UILabel& label);

}  // namespace Caption

}  // namespace skiff
