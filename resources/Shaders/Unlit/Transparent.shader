// Blended by its alpha, which "_Alpha" fades.
name Unlit/Transparent
queue 3000
blend SrcAlpha OneMinusSrcAlpha
depth_write off
texture _MainTex white
property _Color 1 1 1 1
property _Alpha 1

#fragment
void main() {
  o_color = texture(_MainTex, v_uv) * v_color * _Color;
  o_color.a *= _Alpha;
}
