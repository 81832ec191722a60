#version 440
// The ground's glows and lights move with `time` alone, so where each stands and how bright it shines are worked out
// here, at the corners, and handed on unchanged to every pixel.
layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 qt_TexCoord0;
// The three glows' centres (xy) and the seven lights' (xy, zw in turn).
layout(location = 1) out vec4 glows[2];
layout(location = 3) out vec4 lights[4];
// Each light's strength, four and three.
layout(location = 7) out vec4 strengths[2];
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

void main()
{
    qt_TexCoord0 = qt_MultiTexCoord0;
    gl_Position = qt_Matrix * qt_Vertex;
    float t = time;
    glows[0].xy = vec2((0.18 + 0.06 * sin(t * 0.071)) * aspect, 0.05 + 0.07 * cos(t * 0.057));
    glows[0].zw = vec2((0.68 + 0.07 * sin(t * 0.049 + 1.7)) * aspect, -0.02 + 0.08 * cos(t * 0.063 + 0.4));
    glows[1].xy = vec2((0.9 + 0.05 * cos(t * 0.053 + 2.3)) * aspect, 1.02 + 0.06 * sin(t * 0.067));
    glows[1].zw = vec2(0.0);
    // Soft lights, each on its own slow orbit.
    vec2 centres[8];
    float shine[8];
    for (int i = 0; i < 7; ++i) {
        float k = float(i);
        centres[i] = vec2((0.12 + 0.13 * k + 0.04 * sin(t * (0.05 + 0.011 * k) + k * 2.1)) * aspect,
            0.18 + 0.1 * mod(k * 3.0, 7.0) + 0.05 * cos(t * (0.043 + 0.009 * k) + k));
        shine[i] = 0.55 + 0.45 * sin(t * 0.4 + k * 1.3);
    }
    centres[7] = vec2(0.0);
    shine[7] = 0.0;
    for (int i = 0; i < 4; ++i)
        lights[i] = vec4(centres[2 * i], centres[2 * i + 1]);
    strengths[0] = vec4(shine[0], shine[1], shine[2], shine[3]);
    strengths[1] = vec4(shine[4], shine[5], shine[6], shine[7]);
}
