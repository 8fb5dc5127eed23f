// Map backdrop blur: the page picture averaged over a square of "sampleNum" taps a side, spread
// over "blurRadius" pixels, so the stage circles stand out from it.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_colour;
varying vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main() {
    vec4 sum = vec4(0.0);
    float count = 0.0;
    vec2 unit = 1.0 / max(resolution, vec2(1.0));
    float r = blurRadius;
    float step = max(r / max(sampleNum, 1.0), 1.0);
    for (float x = -r; x <= r; x += step) {
        for (float y = -r; y <= r; y += step) {
            sum += texture2D(u_texture, v_uv + vec2(x, y) * unit);
            count += 1.0;
        }
    }
    gl_FragColor = sum / max(count, 1.0) * v_colour;
}
