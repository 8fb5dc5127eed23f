// Area map backdrop: a soft ripple over the page picture. "iTime" moves the rings; the map keeps
// it still, so the picture reads as seen through water.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_colour;
varying vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float iTime;

void main() {
    vec2 p = v_uv * resolution;
    vec2 centre = resolution * 0.5;
    float d = length(p - centre) / max(resolution.x, 1.0);
    vec2 offset = normalize(p - centre + 0.0001) * sin(d * 40.0 - iTime * 3.0) * 0.004;
    gl_FragColor = texture2D(u_texture, v_uv + offset) * v_colour;
}
