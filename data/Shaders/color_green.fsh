// Unit tint "green": the texture drawn in green, keeping its shape.
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_colour;
varying vec2 v_uv;
uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    gl_FragColor = vec4(texel.r * 0.3, 1.0, texel.b * 0.3, texel.a) * v_colour.a;
}
