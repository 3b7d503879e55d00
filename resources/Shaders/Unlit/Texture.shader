// Opaque, in the colours of its texture and vertices.
name Unlit/Texture
texture _MainTex white
property _Color 1 1 1 1

#fragment
void main() {
  o_color = vec4((texture(_MainTex, v_uv) * v_color * _Color).rgb, 1.0);
}
