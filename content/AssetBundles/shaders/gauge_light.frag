// A soft spot of _Color on a gauge, _XOffset of the way along it.

uniform vec4 _Color;
uniform float _XOffset;

void main() {
    vec2 away = (v_Uv - vec2(_XOffset, 0.5)) * vec2(11.0, 2.0);
    float light = max(1.0 - length(away), 0.0);
    gl_FragColor = vec4(_Color.rgb, 1.0) * _Color.a * light * v_Color;
}
