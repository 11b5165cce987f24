// Characters: a soft two-tone ramp with a warm edge and a rim light.
VARYING vec4 veil;
// w: the picture's place across and down, so that it takes no varying of its own.
VARYING vec4 albedo, facing;
VARYING vec3 world, shadow;

#if VERTEX
void main() {
    world = worldPosition();
    gl_Position = toClip * vec4(world, 1);
    vec2 place = uv + parameters.xy;
    albedo = vec4(color.rgb, place.x);
    facing = vec4(worldNormal(), place.y);
    lamps = lamplight(world, facing.xyz);
    veil = surfaceVeil(world);
    // Well towards the sun: a figure takes the scenery's shadows, but its own would only look like dirt.
    shadow = shadowPlace(world + sun.xyz * 1.2);
}
#else
void main() {
    vec3 normal = normalize(facing.xyz), c = albedo.rgb;
#if TEXTURED
    vec4 paint = texture(picture, vec2(albedo.a, facing.w));
    c = c * (1. - paint.a) + paint.rgb;
#endif
    float slant = dot(normal, sun.xyz), lit = ease(0., .42, slant) * sunShare(shadow);
    // The shade is lighter than the scenery's, so that the player stands out.
    vec3 light = mix(shadeFacing(normal) * .75 + vec3(.3, .245, .22), max(sunlight.rgb, .75) * (.86 + .17 * slant), lit);
    c *= tint.rgb * (light + lit * (1. - lit) * vec3(.22, .03, -.04) + lamps * .7);
    c += ease(.6, .95, 1. - dot(normal, normalize(eye.xyz - world))) * (.6 + .4 * normal.y) * .14 * sunlight.rgb;
#if SUBMERGED
    c = mix(c * vec3(.88, .98, 1) + caustics(world.xz * 2.) * lit * .14, horizon.rgb, .1);
#else
    c = mix(c, sunken(c, (world.y - SEA_LEVEL) * 1.2), .7);
#endif
    result = veiled(c, veil) * tint.a;
}
#endif
