// What holds for a whole picture. Every shader is this file, surface.glsl and its own, compiled once for each stage.
// Colours are mixed directly in display space; there is no tone mapping.
precision highp float;

const int kLamps = 6;

layout(std140) uniform Frame {
    mat4 toClip, toShadow;
    vec4 eye;          // w: seconds.
    vec4 right;        // The camera's.
    vec4 sun;          // Towards it. w: wind.
    vec4 disc;         // Towards the sun as the sky shows it. w: its radius.
    vec4 shadowTexel;  // z: in metres.
    vec4 sunlight;     // w: sparkle.
    vec4 shadeAbove, shadeBelow;
    vec4 zenith;       // w: stars.
    vec4 horizon, sunGlow, cloudLight;
    vec4 cloudShade;   // w: overcast.
    vec4 haze;         // w: density.
    vec4 fogColor;
    vec4 ranges;       // Where the haze starts, where the fog starts, and the fog for each metre.
    vec4 lagoon;       // w: the sea's level.
    vec4 shallows, openWater, deeps, foam;
    vec4 lampPlaces[kLamps];  // w: 1 over the range squared.
    vec4 lampColors[kLamps];
};

#define TIME eye.w
#define SEA_LEVEL lagoon.w

// Like smoothstep, but also defined for descending edges.
float ease(float from, float to, float x) {
    x = clamp((x - from) / (to - from), 0., 1.);
    return x * x * (3. - 2. * x);
}

vec3 shadeFacing(vec3 normal) { return mix(shadeBelow.rgb, shadeAbove.rgb, normal.y * .5 + .5); }

// The colour of distant water, seen from within. It darkens towards the picture's sides.
vec3 murk(vec3 direction) {
    float side = dot(direction, right.xyz);
    vec3 c = mix(deeps.rgb, horizon.rgb, ease(-.4, .05, direction.y) * max(1. - side * side * 1.3, 0.));
    return mix(c, zenith.rgb, ease(-.06, .42, direction.y - abs(side) * .16));
}

// A veil is a premultiplied colour that lies over a surface.
vec4 veilOver(vec4 veil, vec3 color, float amount) { return mix(veil, vec4(color, 1), amount); }
float fogAmount(float range) { return clamp((range - ranges.y) * ranges.z, 0., 1.); }

#if SUBMERGED
vec4 veilAt(vec3 point) {
    float range = distance(point, eye.xyz), thickness = max(range - ranges.x, 0.) * haze.w;
    return vec4(murk((point - eye.xyz) / range), 1) * max(1. - exp(-pow(thickness, 1.7)), fogAmount(range));
}
#else
// Above water the veil is linear in how much of the haze and how much of the fog lie over a point. Handed from vertex
// to pixel in their place, these two take half the components, and each varying costs a software renderer dearly.
vec2 veilShares(vec3 point) {
    float range = distance(point, eye.xyz), thickness = max(range - ranges.x, 0.) * haze.w, fog = fogAmount(range);
    return vec2((1. - exp(-thickness / (1. + range * .003))) * (1. - fog), fog);
}
vec4 veilOf(vec2 shares) { return vec4(haze.rgb, 1) * shares.x + vec4(fogColor.rgb, 1) * shares.y; }
vec4 veilAt(vec3 point) { return veilOf(veilShares(point)); }
#endif

// Whatever lies under the sea fades to one colour, so the water needs no depth texture.
vec3 sunken(vec3 color, float height) {
    return mix(color * mix(vec3(1), vec3(.45, 1, 1.14), ease(.06, -.35, height)), lagoon.rgb, ease(.05, -1.1, height));
}

// For vertices. Worked out for every pixel it made a picture half as dear again.
vec3 lamplight(vec3 point, vec3 normal) {
    vec3 light = vec3(0);
#if LAMPS
    for (int i = 0; i < kLamps; ++i) {
        vec3 way = lampPlaces[i].xyz - point;
        float squared = dot(way, way), reach = max(1. - squared * lampPlaces[i].w, 0.);
        float facing = clamp(dot(way, normal) * inversesqrt(squared + .01) * .7 + .45, 0., 1.);
        light += lampColors[i].rgb * (reach * reach * reach * facing);
    }
#endif
    return light;
}
