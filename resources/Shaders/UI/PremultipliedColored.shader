// For textures whose colours are multiplied by their alpha already.
name Unlit/Premultiplied Colored
queue 3000
blend One OneMinusSrcAlpha
depth_write off
cull off
texture _MainTex white
// A panel sets these: (left, bottom, right, top) in its own space, and how wide the edges fade.
property _ClipRect -1e9 -1e9 1e9 1e9
property _ClipSoftness 0 0

#fragment
void main() {
  vec2 inside = min(v_local.xy - _ClipRect.xy, _ClipRect.zw - v_local.xy);
  vec2 shown = clamp(inside / max(_ClipSoftness, 0.001), 0.0, 1.0);
  o_color = texture(_MainTex, v_uv) * v_color;
  o_color *= shown.x * shown.y;
}
