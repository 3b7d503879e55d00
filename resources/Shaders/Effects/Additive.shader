// For particles, beams and trails that glow. Outside "_ClipRange" (left, bottom, right and
// top, from -1 to 1 across the camera's view) nothing is drawn.
name Effects/Additive
queue 3000
blend SrcAlpha One
depth_write off
cull off
texture _MainTex white
property _Color 1 1 1 1
property _Alpha 1
property _ClipRange -1 -1 1 1

#fragment
void main() {
  vec2 place = v_clip.xy / v_clip.w;
  if (any(lessThan(place, _ClipRange.xy)) || any(greaterThan(place, _ClipRange.zw))) discard;
  o_color = texture(_MainTex, v_uv) * v_color * _Color;
  o_color.a *= _Alpha;
}
