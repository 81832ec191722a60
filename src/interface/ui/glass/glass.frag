#version 440
// Frosted glass over the blurred ground: a rounded body whose rim bends the light (split into colours when
// chromatic), a hairline edge brighter on top, and an optional glint along the lit rim.
layout(location = 0) in vec2 coord;
layout(location = 1) in vec2 behind;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    vec2 viewport;
    float radius;
    float tint;
    float brightness;
    float vibrancy;
    float refraction;
    float glint;
    float elevation;
    vec4 edgeTop;
    vec4 edgeBottom;
};
layout(binding = 1) uniform sampler2D source;

float roundedBox(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 halfSize = size * 0.5;
    vec2 p = coord * size - halfSize;
    float r = min(radius, min(halfSize.x, halfSize.y));
    float d = roundedBox(p, halfSize, r);
    float inside = clamp(0.5 - d, 0.0, 1.0);
    // Nothing shows beyond the corners. Dropping those pixels lets a software rasteriser skip whole blocks of them.
    if (inside <= 0.0)
        discard;

    // The rim is a lens some 28 units deep (less on small glass): the closer to the edge, the more the ground behind
    // shifts inwards. Deeper in, `rim` is 0 and nothing bends, so one straight path serves the whole panel: a
    // software rasteriser runs every branch for every pixel, and three fetches cost less than a branch for each case.
    float bevel = min(28.0, min(halfSize.x, halfSize.y) * 0.4);
    float rim = clamp(1.0 + d / bevel, 0.0, 1.0);
    float onRim = rim > 0.0 ? 1.0 : 0.0;
    // Outward direction of the nearest edge: round in the corners, straight along the sides.
    vec2 q = abs(p) - halfSize + r;
    vec2 normal = (q.x > 0.0 && q.y > 0.0) ? normalize(q) : (q.x > q.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0));
    normal *= sign(p) * onRim;
    vec2 bend = -normal * rim * rim * 30.0 / viewport;
    // How far each colour bends: apart when chromatic, together when plain, not at all when off.
    float bends = refraction > 0.5 ? 1.0 : 0.0;
    float splits = refraction > 1.5 ? 1.0 : 0.0;
    vec3 spread = mix(vec3(bends), vec3(0.7, 1.15, 1.7), splits);
    vec3 ground;
    ground.r = texture(source, behind + bend * spread.r).r;
    ground.g = texture(source, behind + bend * spread.g).g;
    ground.b = texture(source, behind + bend * spread.b).b;
    // The lip of the lens catches a little light; a chromatic one splits it into a faint fringe.
    float lip = rim * rim * rim;
    ground += vec3(0.05) * lip * bends;
    ground += vec3(0.035, -0.01, 0.055) * lip * vec3(max(-normal.y, 0.0), 1.0, max(normal.y, 0.0) + 0.3) * splits;

    float luma = dot(ground, vec3(0.299, 0.587, 0.114));
    vec3 colour = mix(vec3(luma), ground, 1.0 + vibrancy);
    colour += brightness * 0.25;
    // The body: white at `tint`, a touch lighter towards the top as if lit from above.
    float body = tint * (1.0 + elevation + 0.35 * (1.0 - coord.y));
    colour = mix(colour, vec3(1.0), clamp(body, 0.0, 1.0));

    float hairline = clamp(1.0 - abs(d + 0.75) / 1.0, 0.0, 1.0) * onRim;
    vec4 edge = mix(edgeTop, edgeBottom, smoothstep(0.0, 0.6, coord.y));
    colour = mix(colour, edge.rgb, hairline * edge.a);
    // The glint: powers by multiplication, which cost a software rasteriser far less than `pow`.
    float toLight = max(dot(normal, normalize(vec2(-0.55, -1.0))), 0.0);
    float toBack = max(dot(normal, normalize(vec2(0.55, 1.0))), 0.0);
    float light2 = toLight * toLight;
    float back2 = toBack * toBack;
    float back4 = back2 * back2;
    float lit = light2 * light2 * light2;
    float back = back4 * back4 * back2 * 0.35;
    float band = smoothstep(0.55, 1.0, rim) * (glint > 0.5 ? 1.0 : 0.0);
    colour += vec3(1.0) * (lit + back) * band * 0.24;

    fragColor = vec4(colour, 1.0) * inside * qt_Opacity;
}
