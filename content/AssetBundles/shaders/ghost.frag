// The runner's shadow: her picture in violet light. _Distortion takes it from whole, at 0, to gone, at 1.

uniform float _Distortion;

void main() {
    vec2 ripple = vec2(sin(v_Uv.y * 24.0) * 0.08 * _Distortion, 0.0);
    vec4 picture = texture2D(_MainTex, clamp(v_Uv + ripple, 0.0, 1.0)) * v_Color;
    float light = dot(picture.rgb, vec3(0.3, 0.5, 0.2));
    vec3 violet = vec3(0.45, 0.36, 0.85) * picture.a + vec3(0.5, 0.55, 0.15) * light;
    gl_FragColor = vec4(violet, picture.a) * 0.85 * (1.0 - _Distortion);
}
