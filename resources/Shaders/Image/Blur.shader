// One pass of SimpleBlurEffect: a 3 by 3 binomial filter whose taps are "_BlurRadius" pixels apart.
name Image/Blur
texture _MainTex black
property _BlurRadius 1

#fragment
void main() {
  vec2 spacing = _BlurRadius / vec2(textureSize(_MainTex, 0));
  o_color = vec4(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      float weight = float((2 - abs(x)) * (2 - abs(y))) / 16.0;
      o_color += texture(_MainTex, v_uv + vec2(x, y) * spacing) * weight;
    }
  }
}
