// A picture of fog, stretched over the screen, that drifts to the left once in _TotalTime seconds.

uniform sampler2D _FogTex;
uniform float _TotalTime;
uniform float _PassTime;

void main() {
    vec4 fog = texture2D(_FogTex, vec2(fract(v_Uv.x + _PassTime / _TotalTime), v_Uv.y));
    vec3 view = texture2D(_MainTex, v_Uv).rgb;
    gl_FragColor = vec4(view + fog.rgb * (1.0 - view), 1.0);
}
