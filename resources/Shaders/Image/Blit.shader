// For blits and image effects: the image tinted by "_Color", and turned grey as "_Grey" nears 1.
name Image/Blit
texture _MainTex black
property _Color 1 1 1 1
property _Grey 0

#fragment
void main() {
  o_color = texture(_MainTex, v_uv);
  o_color.rgb = mix(o_color.rgb, vec3(dot(o_color.rgb, vec3(0.299, 0.587, 0.114))), _Grey);
  o_color *= _Color;
}
