// A further material for a model: its shadow, flat on the ground at the height "_Terrain".
name Lit/Shadow
queue 2550
blend SrcAlpha OneMinusSrcAlpha
depth_test Less
property _Terrain 0
property _Color 0 0 0 0.35
property _Alpha 1
property _LightDirection 0.4 -0.8 0.45

#vertex
void main() {
  vec3 world = (u_model * vec4(a_position, 1.0)).xyz;
  float ground = _Terrain + 0.01;
  world.xz -= _LightDirection.xz * (max(world.y - ground, 0.0) / _LightDirection.y);
  gl_Position = u_view_projection * vec4(world.x, ground, world.z, 1.0);
}

#fragment
void main() {
  o_color = vec4(_Color.rgb, _Color.a * _Alpha);
}
