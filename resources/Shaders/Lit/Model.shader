// For models under a RenderObjectHandler: lit, tinted by "_ColorAlpha", faded by "_Alpha", and
// with a rim of "_OutlineColor" as wide as "_Outline", from 0 to 1.
name Lit/Model
queue 2600
blend SrcAlpha OneMinusSrcAlpha
texture _MainTex white
property _Color 1 1 1 1
property _ColorAlpha 1 1 1 1
property _Alpha 1
property _Outline 0
property _OutlineColor 1 0.85 0.2
property _LightDirection 0.4 -0.8 0.45
property _Ambient 0.4 0.4 0.45

#vertex
out vec3 v_to_camera;

void main() {
  UsualVertex(a_position);
  v_to_camera = u_camera_position - (u_model * vec4(a_position, 1.0)).xyz;
}

#fragment
in vec3 v_to_camera;

void main() {
  vec3 normal = normalize(v_normal);
  o_color = texture(_MainTex, v_uv) * v_color * _Color * _ColorAlpha;
  o_color.rgb *= mix(_Ambient, vec3(1.0), max(dot(normal, -normalize(_LightDirection)), 0.0));
  if (abs(dot(normal, normalize(v_to_camera))) < _Outline) o_color.rgb = _OutlineColor;
  o_color.a *= _Alpha;
}
