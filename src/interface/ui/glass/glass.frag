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
    if (inside <= 0.0) {
        fragColor = vec4(0.0);
        return;
    }

    // The rim is a lens some 28 units deep (less on small glass): the closer to the edge, the more the ground behind shifts inwards.
    // Most of a panel lies deeper than that and takes the short way.
    float bevel = min(28.0, min(halfSize.x, halfSize.y) * 0.4);
    float rim = clamp(1.0 + d / bevel, 0.0, 1.0);
    vec3 ground;
    vec2 normal = vec2(0.0);
    if (rim <= 0.0) {
        ground = texture(source, behind).rgb;
    } else {
        // Outward direction of the nearest edge: round in the corners, straight along the sides.
        vec2 q = abs(p) - halfSize + r;
        normal = (q.x > 0.0 && q.y > 0.0) ? normalize(q) : (q.x > q.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0));
        normal *= sign(p);
        vec2 bend = -normal * rim * rim * 30.0 / viewport;
        if (refraction > 1.5) {
            ground.r = texture(source, behind + bend * 0.7).r;
            ground.g = texture(source, behind + bend * 1.15).g;
            ground.b = texture(source, behind + bend * 1.7).b;
        } else if (refraction > 0.5) {
            ground = texture(source, behind + bend).rgb;
        } else {
            ground = texture(source, behind).rgb;
        }
        // The lip of the lens catches a little light; a chromatic one splits it into a faint fringe.
        float lip = rim * rim * rim;
        if (refraction > 0.5)
            ground += vec3(0.05) * lip;
        if (refraction > 1.5)
            ground += vec3(0.035, -0.01, 0.055) * lip * vec3(max(-normal.y, 0.0), 1.0, max(normal.y, 0.0) + 0.3);
    }

    float luma = dot(ground, vec3(0.299, 0.587, 0.114));
    vec3 colour = mix(vec3(luma), ground, 1.0 + vibrancy);
    colour += brightness * 0.25;
    // The body: white at `tint`, a touch lighter towards the top as if lit from above.
    float body = tint * (1.0 + elevation + 0.35 * (1.0 - coord.y));
    colour = mix(colour, vec3(1.0), clamp(body, 0.0, 1.0));

    if (rim > 0.0) {
        float hairline = clamp(1.0 - abs(d + 0.75) / 1.0, 0.0, 1.0);
        vec4 edge = mix(edgeTop, edgeBottom, smoothstep(0.0, 0.6, coord.y));
        colour = mix(colour, edge.rgb, hairline * edge.a);
    }
    if (glint > 0.5 && rim > 0.0) {
        float lit = pow(max(dot(normal, normalize(vec2(-0.55, -1.0))), 0.0), 6.0);
        float back = pow(max(dot(normal, normalize(vec2(0.55, 1.0))), 0.0), 10.0) * 0.35;
        float band = smoothstep(0.55, 1.0, rim);
        colour += vec3(1.0) * (lit + back) * band * 0.24;
    }

    fragColor = vec4(colour, 1.0) * inside * qt_Opacity;
}
