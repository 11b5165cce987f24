// Water. Here `parameters` holds the swell and the least opacity, and `picture` is the map of shores.
VARYING vec3 world;
VARYING vec3 shore;  // The depth, the gap to the nearest rock, and the swell from trough -1 to crest 1.
uniform vec4 shoreFrame;  // Where the map lies: its first corner, and 1 over its width. Nothing for a pool.

#if VERTEX
void main() {
    world = worldPosition();
    // Sea::HeightAt has the same waves, for boats to ride.
    float wave = sin(dot(world.xz, vec2(.31, .42)) - TIME * 1.5) * .6 + sin(dot(world.xz, vec2(-.52, .33)) - TIME * 1.9) * .4;
    wave *= ease(0., 2., uv.x) * ease(110., 40., distance(world, eye.xyz));
    world.y += wave * parameters.x;
    shore = vec3(uv, wave * min(parameters.x * 2., 1.));
    gl_Position = toClip * vec4(world, 1);
}
#else
// A solid lip at the edge, lace behind it, and a broken line where the next wave comes in.
float foamAt(vec2 site, vec4 broad, vec4 fine) {
    float depth = site.x, edge = min(depth, max(site.y, -site.y * .5) * .25 + .015) + (broad.r - .5) * .1 * ease(0., .05, depth);
    float surge = fract(TIME * .16), strength = surge * (1. - surge) * 4.;
    float lip = ease(.042, .034, edge + (fine.a - .5) * .03 + (strength - .6) * .02);
    float lace = ease(0., .12, fine.g - ease(.01, .17, edge) * 1.05) * .85;
    float line = ease(.006, 0., abs(edge - mix(.3, .05, surge)) - (fine.r - .6 + strength * .18) * .09) * .8;
    float crest = ease(0., .1, fine.g * .5 + broad.r * .5 + shore.z * .75 - 1.) * .8;
    return max(max(lip, lace), max(line, crest));
}

void main() {
    vec4 broad = texture(noiseMap, world.xz * vec2(.06, .11) + TIME * .006);
    vec4 fine = texture(noiseMap, world.xz * .19 + broad.r * .08 - TIME * .008);
    vec3 ray = world - eye.xyz;
    float range = length(ray);
    ray /= range;
#if SUBMERGED
    result = vec4(murk(ray) + (ease(.45, .62, broad.r) * .14 + fine.g * .3) * ease(34., 8., range) * sunlight.w, 1);
#else
    // Near shores the map is finer than the surface's vertices.
    vec2 onMap = (world.xz - shoreFrame.xy) * shoreFrame.z;
    vec2 site = shoreFrame.z > 0. && onMap == clamp(onMap, 0., 1.) ? texture(picture, onMap).rg : shore.xy;
    float depth = site.x, wave = broad.r * .6 + fine.r * .4, grazing = 1. - abs(ray.y);
    vec3 lit = lamplight(world, vec3(0, 1, 0));  // Here, as the surface is coarse away from waves.
    vec3 c = mix(mix(shallows.rgb, openWater.rgb, ease(.3, 1.6, depth)), deeps.rgb, ease(1.4, 5.5, depth));
    c += (ease(.54, .57, wave) * .06 - ease(.44, .4, wave) * .025 + shore.z * .05) * foam.rgb * vec3(1, 1, .8);
    c = mix(c, mix(horizon.rgb, deeps.rgb, .25), pow(grazing, 34.) * .75);

    // The sun's path, and the lamps', break up on the waves.
    vec3 mirrored = vec3(ray.x, -ray.y, ray.z) - disc.xyz;
    float path = sunGlow.a / (1. + dot(mirrored.xz, mirrored.xz) * 70. + mirrored.y * mirrored.y * 14.);
    float facet = ease(.0, .05, wave + fine.a * .2 + path * .3 - .78);
    c = mix(c, sunGlow.rgb, min(path * (.55 + facet * 1.3), 1.));
    c += lit * (.15 + .5 * ease(.5, .56, wave));

    float alpha = max(ease(-.15, 3., depth) * .75 + ease(0., .9, depth) * .25, parameters.y);
    float glint = ease(.78, .82, fine.a * .7 + broad.a * .32) * ease(.3, 1., depth) * ease(7., 14., range) * sunlight.w;
    vec4 water = mix(vec4(c, 1) * alpha, vec4(foam.rgb + lit * .6, 1), max(foamAt(site, broad, fine), glint));
    water.rgb = mix(water.rgb, fogColor.rgb * water.a, fogAmount(range));
    result = water * ease(0., .006, depth);
#endif
}
#endif
