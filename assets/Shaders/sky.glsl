VARYING vec3 ray;
VARYING vec2 place;

#if VERTEX
void main() {
    ray = position;
    place = uv + vec2(TIME / 3600., 0);
    gl_Position = toClip * vec4(eye.xyz + position * 100., 1);
    gl_Position.z = gl_Position.w * .999999;
}
#elif SUBMERGED
void main() { result = vec4(murk(normalize(ray)), 1); }
#else
// At most one in each cell of a grid on the dome.
float star(vec2 point) {
    vec2 cell = floor(point);
    vec3 chance = fract(vec3(cell.xyx) * vec3(.1031, .103, .0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    return ease(.085, .01, distance(point - cell, chance.xy * .7 + .15)) * ease(.55, 1., chance.z);
}

void main() {
    vec3 direction = normalize(ray);
    float up = max(direction.y, 0.), fromSun = distance(direction, disc.xyz);
    vec3 c = mix(horizon.rgb, zenith.rgb, sqrt(ease(-.005, .26, up)) * .9 + up * .1);
    c += star(place * vec2(130, 13)) * zenith.w * ease(.02, .15, up);
    float glow = sunGlow.a / (1. + fromSun * fromSun * 9. + up * 5.);
    c = mix(c, sunGlow.rgb, glow);
    float corona = .45 * ease(disc.w * 3.5 + .001, 0., fromSun);
    c = mix(c, min(sunGlow.rgb * .6 + .58, 1.), max(ease(disc.w, disc.w - .003, fromSun), corona));

    // High clouds lie on a ceiling, the heaped ones on a ring round the horizon.
    vec4 noise = texture(noiseMap, direction.xz / (up + .14) * vec2(.06, .08) + TIME * .001 * sun.w);
    float thickness = noise.r + noise.a * .09 + cloudShade.w * .62 - .83;
    vec3 bright = mix(cloudLight.rgb, sunGlow.rgb, glow);
    c = mix(c, mix(bright, cloudShade.rgb, ease(.02, .3, thickness)), ease(0., .14, thickness) * ease(.02, .14, up) * .9);
    vec4 heap = textureLod(picture, vec2(place.x, clamp(place.y, .003, .997)), 0.) * cloudLight.a;
    heap *= ease(disc.w, disc.w * 2.5 + .001, fromSun);  // They thin out round a low sun, which they would cut into.
    c = c * (1. - heap.a) + cloudShade.rgb * (heap.a - heap.r) + bright * heap.r;
    result = vec4(mix(c, fogColor.rgb, fogAmount(1e4) * ease(.3, 0., up)), 1);
}
#endif
