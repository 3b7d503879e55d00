// Water round an oval shore at the origin: shallow near it, with rings of foam that roll in.
name Island/Sea
property _Shallow 0.25 0.78 0.72
property _Deep 0.05 0.22 0.34
property _Shore 10.6 7.6

#vertex
out vec2 v_map;

void main() {
  UsualVertex(a_position);
  v_map = (u_model * vec4(a_position, 1.0)).xz;
}

#fragment
in vec2 v_map;

void main() {
  float ripple = sin(v_map.x * 0.9 + u_time * 0.7) * sin(v_map.y * 1.1 - u_time * 0.5);
  float offshore = length(v_map / _Shore) - 1.0 + 0.015 * ripple;
  vec3 water = mix(_Shallow, _Deep, smoothstep(-0.15, 0.95, offshore));
  float foam = smoothstep(0.9, 0.97, sin(offshore * 48.0 + u_time * 1.3));
  o_color = vec4(mix(water, vec3(1.0), 0.6 * foam * (1.0 - smoothstep(0.0, 0.32, offshore))), 1.0);
}
