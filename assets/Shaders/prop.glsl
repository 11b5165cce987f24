// Stone, wood, leaves and the pictures on them.
VARYING vec4 albedo;  // a: moss, or a decal's alpha.
VARYING vec4 shadow;  // w: the height of the point.
VARYING vec4 grain;   // z: its strength; w: the glow.
// The share of the shade that comes from above, and how squarely the sun falls. zw: the veil's shares, or under water
// the point's x and z, for the caustics.
VARYING vec4 light;
#if SUBMERGED
VARYING vec4 veil;
#endif
#if TEXTURED
VARYING vec2 place;
#endif

#if VERTEX
void main() {
    vec3 normal = worldNormal();
    vec3 world = worldPosition();
    gl_Position = toClip * vec4(swayed(world), 1);
    // In the object's own space, so that it does not slide over a thing that moves.
    grain = vec4((abs(localNormal().y) > .7 ? position.xz : vec2(position.x - position.z * .7, position.y)) * .16, finish.yz);
    albedo = vec4(color.rgb * tint.rgb, DECAL == 1 ? color.a : finish.x * (.85 + .55 * normal.y));
    light.xy = vec2((1. - finish.z) * (normal.y * .5 + .5), ease(-.1, .85, dot(normal, sun.xyz)));
    lamps = lamplight(world, normal);
    shadow = vec4(shadowPlace(world + (normal + sun.xyz) * (.02 + shadowTexel.z)), world.y);
#if SUBMERGED
    veil = surfaceVeil(veilAt(world));
    light.zw = world.xz;
#else
    light.zw = veilShares(world);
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

    // The shade by the normal, lightened by the glow, rebuilt from shares that interpolate as it would itself.
    vec3 shade = shadeBelow.rgb * (1. - grain.w) + (shadeAbove.rgb - shadeBelow.rgb) * light.x + max(sunlight.rgb, 1.) * grain.w;
    float lit = light.y * sunShare(shadow.xyz);
    c *= mix(shade, max(sunlight.rgb, shade), lit) + lamps;
#if SUBMERGED
    c = c * vec3(.94, .98, 1) + caustics(light.zw + shadow.w * .3) * lit * vec3(.17, .24, .2);
#elif !DRY  // A DRY prop lies wholly higher than this reaches.
    float height = shadow.w - SEA_LEVEL;
    c = sunken(c * mix(.82, 1., ease(.14, .19, height + noise.r * .1)), height * 1.7);
#endif
#if !SUBMERGED
    vec4 veil = surfaceVeil(veilOf(light.zw));
#endif
    result = veiled(c, veil) * alpha;
}
#endif
