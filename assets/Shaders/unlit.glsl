// Things that shine by themselves, glass and beams.
VARYING vec4 albedo, veil;
VARYING vec2 place;

#if VERTEX
void main() {
    vec3 world = worldPosition();
    gl_Position = toClip * vec4(swayed(world), 1);
    albedo = color * tint;
    place = uv + parameters.xy;
    veil = surfaceVeil(veilAt(world));
    veil.rgb *= parameters.w;  // Haze dims a beam, but adds nothing to it.
}
#else
void main() {
    vec4 c = vec4(albedo.rgb, 1) * albedo.a;
#if TEXTURED
    c *= texture(picture, place);
#endif
    result = vec4(c.rgb * (1. - veil.a) + veil.rgb * c.a, c.a * parameters.w);
}
#endif
