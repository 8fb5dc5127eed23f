// Unit tint "nomal": the texture drawn as it is.
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_colour;
varying vec2 v_uv;
uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    gl_FragColor = texel * v_colour;
}
