// Light that flows across a picture and stays within its shape. Speeds are in repeats of _FlowTex a second.

uniform sampler2D _FlowTex;
uniform vec4 _FlowColor;
uniform float _FlowScaleX;
uniform float _FlowScaleY;
uniform float _FlowSpeedX;
uniform float _FlowSpeedY;
uniform float _FlowOffsetX;
uniform float _FlowOffsetY;
uniform float _Quillo_Time;

void main() {
    vec2 shift = vec2(_FlowOffsetX, _FlowOffsetY) - vec2(_FlowSpeedX, _FlowSpeedY) * _Quillo_Time;
    vec3 light = texture2D(_FlowTex, fract(v_Uv * vec2(_FlowScaleX, _FlowScaleY) + shift)).rgb;
    vec4 picture = texture2D(_MainTex, v_Uv);
    gl_FragColor = vec4(picture.rgb + light * _FlowColor.rgb * _FlowColor.a * picture.a, picture.a) * v_Color;
}
