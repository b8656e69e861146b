// The ribbon of a long press, with chevrons that stream towards its head.

uniform float _Length;      // world units at scale 1
uniform float _LengthRatio; // the ribbon's scale
uniform float _ClipValue;   // the fraction held so far, which is not drawn
uniform float _Alpha;
uniform float _Speed;       // chevrons a second
uniform float _Quillo_Time;

void main() {
    float along = v_Uv.x * _Length * _LengthRatio;
    float across = abs(v_Uv.y - 0.5) * 2.0;

    vec4 ribbon = texture2D(_MainTex, v_Uv) * v_Color;
    float phase = fract(along * 1.1 - across * 0.35 + fract(_Quillo_Time * _Speed));
    float chevron = (1.0 - smoothstep(0.08, 0.11, abs(phase - 0.5))) * (1.0 - smoothstep(0.42, 0.48, across));
    ribbon = mix(ribbon, vec4(1.0, 0.945, 0.81, 1.0), chevron * 0.85);

    gl_FragColor = ribbon * _Alpha * step(_ClipValue, v_Uv.x);
}
