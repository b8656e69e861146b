// Haze whose colour and thickness follow a gradient from the bottom of the screen (time 0) to the top (time 1).

uniform mat4 _FogColors; // a row for each key: red, green, blue, time
uniform mat4 _FogAlphas; // a row for each key: alpha, time

// How far this pixel is from one key to the next. Unused rows are 0, so they never lie later than the row before.
float between(float from, float to) {
    return to > from ? clamp((v_Uv.y - from) / (to - from), 0.0, 1.0) : 0.0;
}

void main() {
    vec3 color = mix(_FogColors[0].rgb, _FogColors[1].rgb, between(_FogColors[0].a, _FogColors[1].a));
    color = mix(color, _FogColors[2].rgb, between(_FogColors[1].a, _FogColors[2].a));
    color = mix(color, _FogColors[3].rgb, between(_FogColors[2].a, _FogColors[3].a));

    float alpha = mix(_FogAlphas[0].x, _FogAlphas[1].x, between(_FogAlphas[0].y, _FogAlphas[1].y));
    alpha = mix(alpha, _FogAlphas[2].x, between(_FogAlphas[1].y, _FogAlphas[2].y));
    alpha = mix(alpha, _FogAlphas[3].x, between(_FogAlphas[2].y, _FogAlphas[3].y));

    // Screened rather than mixed in, so that the notes stay as bright as they were.
    vec3 view = texture2D(_MainTex, v_Uv).rgb;
    gl_FragColor = vec4(view + color * alpha * (1.0 - view), 1.0);
}
