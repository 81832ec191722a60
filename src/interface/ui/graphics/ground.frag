#version 440
// The ground behind every scene: deep blue under slow indigo, violet and teal glows, with a few soft lights
// drifting through it. `time` stands still when backgrounds do not move; the vertex shader places the glows.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 1) in vec4 glows[2];
layout(location = 3) in vec4 lights[4];
layout(location = 7) in vec4 strengths[2];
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

// A soft round glow, exp(-2.2 (distance / size)^2): the squared distance needs no square root, and the sizes are
// constants, so the whole scale folds into one factor.
float glow(vec2 p, vec2 centre, float size)
{
    vec2 v = p - centre;
    return exp(dot(v, v) * (-2.2 / (size * size)));
}

void main()
{
    // The glows drift with the parallax; the darkening of the corners stays with the window.
    vec2 uv = qt_TexCoord0 + shift;
    vec2 p = vec2(uv.x * aspect, uv.y);
    vec3 colour = base.rgb;
    colour = mix(colour, indigo.rgb, 0.78 * glow(p, glows[0].xy, 0.62));
    colour = mix(colour, violet.rgb, 0.62 * glow(p, glows[0].zw, 0.48));
    colour = mix(colour, teal.rgb, 0.70 * glow(p, glows[1].xy, 0.55));

    // Soft lights, each on its own slow orbit.
    // They share one colour, so their brightness is summed first and coloured once.
    float shine = glow(p, lights[0].xy, 0.022) * strengths[0].x;
    shine += glow(p, lights[0].zw, 0.038) * strengths[0].y;
    shine += glow(p, lights[1].xy, 0.030) * strengths[0].z;
    shine += glow(p, lights[1].zw, 0.022) * strengths[0].w;
    shine += glow(p, lights[2].xy, 0.038) * strengths[1].x;
    shine += glow(p, lights[2].zw, 0.030) * strengths[1].y;
    shine += glow(p, lights[3].xy, 0.022) * strengths[1].z;
    colour += spark.rgb * (spark.a * shine);

    // A faint darkening towards the corners keeps the eye on the middle.
    vec2 v = qt_TexCoord0 - 0.5;
    colour *= 1.0 - 0.28 * dot(v, v);
    fragColor = vec4(colour, 1.0) * qt_Opacity;
}
