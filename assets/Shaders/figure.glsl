// Characters: a soft two-tone ramp with a warm edge and a rim light.
// w: the picture's place across and down, so that it takes no varying of its own.
VARYING vec4 albedo, facing;
// w: the veil's shares above water.
VARYING vec4 world, shadow;
#if SUBMERGED
VARYING vec4 veil;
#endif

#if VERTEX
void main() {
    vec3 point = worldPosition();
    gl_Position = toClip * vec4(point, 1);
    vec2 place = uv + parameters.xy;
    albedo = vec4(color.rgb, place.x);
    facing = vec4(worldNormal(), place.y);
    lamps = lamplight(point, facing.xyz);
    // Well towards the sun: a figure takes the scenery's shadows, but its own would only look like dirt.
    vec3 shaded = shadowPlace(point + sun.xyz * 1.2);
#if SUBMERGED
    veil = surfaceVeil(veilAt(point));
    world = vec4(point, 0);
    shadow = vec4(shaded, 0);
#else
    vec2 shares = veilShares(point);
    world = vec4(point, shares.x);
    shadow = vec4(shaded, shares.y);
#endif
}
#else
void main() {
    vec3 normal = normalize(facing.xyz), c = albedo.rgb;
#if TEXTURED
    vec4 paint = texture(picture, vec2(albedo.a, facing.w));
    c = c * (1. - paint.a) + paint.rgb;
#endif
    float slant = dot(normal, sun.xyz), lit = ease(0., .42, slant) * sunShare(shadow.xyz);
    // The shade is lighter than the scenery's, so that the player stands out.
    vec3 light = mix(shadeFacing(normal) * .75 + vec3(.3, .245, .22), max(sunlight.rgb, .75) * (.86 + .17 * slant), lit);
    c *= tint.rgb * (light + lit * (1. - lit) * vec3(.22, .03, -.04) + lamps * .7);
    c += ease(.6, .95, 1. - dot(normal, normalize(eye.xyz - world.xyz))) * (.6 + .4 * normal.y) * .14 * sunlight.rgb;
#if SUBMERGED
    c = mix(c * vec3(.88, .98, 1) + caustics(world.xz * 2.) * lit * .14, horizon.rgb, .1);
#else
    c = mix(c, sunken(c, (world.y - SEA_LEVEL) * 1.2), .7);
    vec4 veil = surfaceVeil(veilOf(vec2(world.w, shadow.w)));
#endif
    result = veiled(c, veil) * tint.a;
}
#endif
