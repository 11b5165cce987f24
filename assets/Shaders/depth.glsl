// The shadow map. Here toWorld leads all the way to clip space.
#if VERTEX
void main() { gl_Position = toWorld * vec4(position, 1); }
#else
void main() {}
#endif
