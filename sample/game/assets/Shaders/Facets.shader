// Lights each triangle evenly, warm on the sunny side and cool on the other.
name Island/Facets
property _Color 1 1 1 1

#vertex
out vec3 v_world;

void main() {
  UsualVertex(a_position);
  v_world = (u_model * vec4(a_position, 1.0)).xyz;
}

#fragment
in vec3 v_world;

void main() {
  vec3 normal = normalize(cross(dFdy(v_world), dFdx(v_world)));
  float sun = max(dot(normal, normalize(vec3(-0.5, 0.8, -0.35))), 0.0);
  o_color = vec4(_Color.rgb * mix(vec3(0.5, 0.56, 0.7), vec3(1.1, 1.06, 0.98), sun), 1.0);
}
