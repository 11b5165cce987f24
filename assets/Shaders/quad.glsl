// Sprites and particles, with premultiplied colours. Here toWorld leads all the way to clip space.
VARYING vec2 place;
flat VARYING vec4 shade;

#if VERTEX
void main() {
    gl_Position = toWorld * vec4(position, 1);
    place = uv;
    shade = color;
}
#else
void main() { result = texture(picture, place) * shade; }
#endif
