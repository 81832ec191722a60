#version 440
// The ground behind every scene: deep blue under slow indigo, violet and teal glows, with a few soft lights
// drifting through it. `time` stands still when backgrounds do not move.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float time;
    float aspect;
    vec2 shift;
    vec4 base;
    vec4 indigo;
    vec4 violet;
    vec4 teal;
    vec4 spark;
};

float glow(vec2 p, vec2 centre, float size)
{
    float d = length(p - centre) / size;
    return exp(-d * d * 2.2);
}

void main()
{
    // The glows drift with the parallax; the darkening of the corners stays with the window.
    vec2 uv = qt_TexCoord0 + shift;
    vec2 p = vec2(uv.x * aspect, uv.y);
    float t = time;
    vec3 colour = base.rgb;
    colour = mix(colour, indigo.rgb, 0.78 * glow(p, vec2((0.18 + 0.06 * sin(t * 0.071)) * aspect, 0.05 + 0.07 * cos(t * 0.057)), 0.62));
    colour = mix(colour, violet.rgb, 0.62 * glow(p, vec2((0.68 + 0.07 * sin(t * 0.049 + 1.7)) * aspect, -0.02 + 0.08 * cos(t * 0.063 + 0.4)), 0.48));
    colour = mix(colour, teal.rgb, 0.70 * glow(p, vec2((0.9 + 0.05 * cos(t * 0.053 + 2.3)) * aspect, 1.02 + 0.06 * sin(t * 0.067)), 0.55));

    // Soft lights, each on its own slow orbit.
    for (int i = 0; i < 7; ++i) {
        float k = float(i);
        vec2 centre = vec2((0.12 + 0.13 * k + 0.04 * sin(t * (0.05 + 0.011 * k) + k * 2.1)) * aspect,
            0.18 + 0.1 * mod(k * 3.0, 7.0) + 0.05 * cos(t * (0.043 + 0.009 * k) + k));
        float size = 0.022 + 0.008 * mod(k * 5.0, 3.0);
        colour += spark.rgb * spark.a * glow(p, centre, size) * (0.55 + 0.45 * sin(t * 0.4 + k * 1.3));
    }

    // A faint darkening towards the corners keeps the eye on the middle.
    vec2 v = qt_TexCoord0 - 0.5;
    colour *= 1.0 - 0.28 * dot(v, v);
    fragColor = vec4(colour, 1.0) * qt_Opacity;
}
