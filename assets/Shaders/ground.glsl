// Terrain: rippled sand, a wet shore and turf.
VARYING vec4 soil;    // a: the light that nearby props leave.
VARYING vec4 shadow;  // w: the height of the point.
VARYING vec4 across;  // The point's x and z. zw: the veil's shares above water.
VARYING vec3 cover;   // Turf, ripples, and how squarely the sun falls.
#if SUBMERGED
VARYING vec4 veil;
#endif

#if VERTEX
void main() {
    vec3 normal = worldNormal(), world = worldPosition();
    gl_Position = toClip * vec4(world, 1);
    soil = vec4(color.rgb * tint.rgb, color.a);
    // Level ground is bright under any sun; slopes are shaded by how they differ from it.
    float slant = dot(normal, sun.xyz);
    cover = vec3(finish.xy, clamp(.92 + (slant - sun.y) * 1.6, 0., 1.05) * ease(0., .15, slant));
    lamps = lamplight(world, normal);
    shadow = vec4(shadowPlace(world + sun.xyz * .03), world.y);
#if SUBMERGED
    veil = surfaceVeil(veilAt(world));
    across = vec4(world.xz, 0, 0);
#else
    across = vec4(world.xz, veilShares(world));
#endif
}
#else
void main() {
    vec4 noise = texture(noiseMap, across.xy * .16);
    float lit = cover.z * sunShare(shadow.xyz);
    vec3 c = soil.rgb * mix(vec3(.982, .962, .918), vec3(1.018, 1.038, 1.082), noise.r);
    c *= 1. + (noise.b - .5) * vec3(.075, .095, .12) * (ease(.3, .6, noise.r) * cover.y);

    float height = shadow.w - SEA_LEVEL;
// DRY ground lies wholly higher than all this reaches.
#if !SUBMERGED && !DRY
    float shore = height + (noise.r - .5) * .05;
    c *= mix(vec3(1), vec3(.875, .8, .745), ease(.135, .122, shore) * (.6 + .4 * ease(.12, .02, shore)) * ease(-.3, -.02, shore));
#endif
    float turf = cover.x + ((noise.r - .5) * .5 + (noise.a - .5) * .22) * min(cover.x * 5., 1.);
    c = mix(c, mix(c, mossEdge, .45), ease(.2, .5, turf) * .6);
    c = mix(c, mix(mossEdge, mossHeart, ease(.55, 1.1, turf)), ease(.48, .51, turf));

#if SUBMERGED
    vec3 light = mix(shadeAbove.rgb * vec3(.46, .92, 1.04), sunlight.rgb * vec3(.57, .9, 1.13), lit) * (soil.a * .6 + .4);
    c = c * (light + lamps) + caustics(across.xy) * lit * vec3(.36, .24, .14);
#else
    vec3 light = mix(shadeAbove.rgb * vec3(1.16, 1.05, .95), sunlight.rgb * .98, lit) + lamps;
    c = c * light * mix(vec3(.6, .48, .46), vec3(1), soil.a);
#if !DRY
    c = sunken(c, height);
    // The net stands still on the sand, but its brightness runs along it.
    float shimmer = .2 + .24 * abs(fract(noise.r * 3. + TIME * .3) - .5);
    c += noise.g * lit * shimmer * sunlight.w * ease(-.04, -.25, height) * ease(-1.1, -.4, height);
#endif
    vec4 veil = surfaceVeil(veilOf(across.zw));
#endif
    result = veiled(c, veil) * tint.a;
}
#endif
