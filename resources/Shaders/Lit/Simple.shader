// Opaque, under one distant light, or under the renderer's lightmap when it has one.
name Lit/Simple
texture _MainTex white
property _Color 1 1 1 1
property _LightDirection 0.4 -0.8 0.45
property _Ambient 0.4 0.4 0.45

#fragment
void main() {
  float facing = max(dot(normalize(v_normal), -normalize(_LightDirection)), 0.0);
  vec3 light = u_has_lightmap ? texture(u_lightmap, v_lightmap_uv).rgb
                              : mix(_Ambient, vec3(1.0), facing);
  o_color = vec4((texture(_MainTex, v_uv) * v_color * _Color).rgb * light, 1.0);
}
