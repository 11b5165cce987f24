// What the shaders of surfaces share.
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec4 parameters;  // The texture's offset, the whiteness, and 0 for a surface that only adds light.
uniform vec3 mossEdge, mossHeart;

#if VERTEX
#define VARYING out

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 packedNormal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;  // Moss, grain, glow, and half the sway.
layout(location = 4) in vec2 uv;

vec3 localNormal() { return packedNormal * 2. - 1.; }
vec3 worldNormal() { return normalize(normalToWorld * localNormal()); }
vec3 worldPosition() { return (toWorld * vec4(position, 1)).xyz; }

// Slow gusts that travel over the land, and a quicker flutter.
vec3 swayed(vec3 point) {
    float gust = sin(TIME * 1.3 + point.x * .35 + point.z * .25), flutter = sin(TIME * 2.9 + dot(point, vec3(1.3, .9, 1.7)));
    return point + (vec3(.62, 0, .35) * gust + vec3(-.12, .3, .2) * flutter) * (finish.w * 2. * sun.w);
}

vec3 shadowPlace(vec3 point) { return (toShadow * vec4(point, 1)).xyz; }

#else
#define VARYING in

uniform sampler2D picture;
uniform sampler2D noiseMap;  // Blotches, the net of caustics, sand ripples and fine grain.
uniform highp sampler2DShadow shadowMap;
out vec4 result;

float sunShare(vec3 place) {
#if SOFT_SHADOWS
    vec3 a = vec3(vec2(.8, .35) * shadowTexel.xy, 0), b = vec3(vec2(-.35, .8) * shadowTexel.xy, 0);
    return .25 * (texture(shadowMap, place + a) + texture(shadowMap, place - a) +
                  texture(shadowMap, place + b) + texture(shadowMap, place - b));
#else
    return texture(shadowMap, place);
#endif
}

float caustics(vec2 point) {
    float a = texture(noiseMap, point * .21 + TIME * .012).g, b = texture(noiseMap, point.yx * .13 - TIME * .009).g;
    return (a * (.55 + b) + b * .2) * sunlight.w;
}

vec4 veiled(vec3 color, vec4 veil) { return vec4(color * (1. - veil.a) + veil.rgb, 1); }
#endif

// What lies over a surface, which may glow through it.
vec4 surfaceVeil(vec4 veil) { return veilOver(veil, vec3(1), parameters.z); }

// The lamps' light at a vertex. In a scene without lamps it is a constant, and costs nothing.
#if LAMPS
VARYING vec3 lamps;
#else
vec3 lamps = vec3(0);
#endif
