// Stone, wood, leaves and the pictures on them.
VARYING vec4 albedo;  // a: moss, or a decal's alpha.
VARYING vec4 shade;   // a: how squarely the sun falls.
VARYING vec4 veil;
VARYING vec4 shadow;  // w: the height of the point.
#if SUBMERGED
VARYING vec2 across;  // Its x and z, for the caustics.
#endif
VARYING vec3 grain;   // z: its strength.
#if TEXTURED
VARYING vec2 place;
#endif

#if VERTEX
void main() {
    vec3 normal = worldNormal();
    vec3 world = worldPosition();
    gl_Position = toClip * vec4(swayed(world), 1);
    // In the object's own space, so that it does not slide over a thing that moves.
    grain = vec3((abs(localNormal().y) > .7 ? position.xz : vec2(position.x - position.z * .7, position.y)) * .16, finish.y);
    albedo = vec4(color.rgb * tint.rgb, DECAL == 1 ? color.a : finish.x * (.85 + .55 * normal.y));
    shade = vec4(mix(shadeFacing(normal), max(sunlight.rgb, 1.), finish.z), ease(-.1, .85, dot(normal, sun.xyz)));
    lamps = lamplight(world, normal);
    veil = surfaceVeil(world);
    shadow = vec4(shadowPlace(world + (normal + sun.xyz) * (.02 + shadowTexel.z)), world.y);
#if SUBMERGED
    across = world.xz;
#endif
#if TEXTURED
    place = uv + parameters.xy;
#endif
}
#else
void main() {
    vec4 noise = texture(noiseMap, grain.xy);
    vec3 c = albedo.rgb * (1. + grain.z * (ease(.42, .5, noise.r) * .05 + noise.a * .04 - .05));
    float alpha = tint.a;
#if TEXTURED
    vec4 paint = texture(picture, place, -.5);
#else
    vec4 paint = vec4(1);
#endif
#if DECAL
    c *= paint.rgb / max(paint.a, .004);
    alpha *= paint.a * albedo.a;
#else
    c *= paint.rgb + 1. - paint.a;
#if !BARE
    float moss = albedo.a - noise.r * .86 - noise.a * .14;
    c = mix(c, mix(mossEdge, mossHeart, ease(0., .12, moss)), ease(0., .02, moss));
    c *= mix(vec3(1), vec3(.9, .96, .8), ease(-.14, 0., moss) * min(albedo.a * 4., 1.));
#endif
#endif

    float lit = shade.a * sunShare(shadow.xyz);
    c *= mix(shade.rgb, max(sunlight.rgb, shade.rgb), lit) + lamps;
#if SUBMERGED
    c = c * vec3(.94, .98, 1) + caustics(across + shadow.w * .3) * lit * vec3(.17, .24, .2);
#elif !DRY  // A DRY prop lies wholly higher than this reaches.
    float height = shadow.w - SEA_LEVEL;
    c = sunken(c * mix(.82, 1., ease(.14, .19, height + noise.r * .1)), height * 1.7);
#endif
    result = veiled(c, veil) * alpha;
}
#endif
