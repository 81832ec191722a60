#version 440
// One direction of the quick blur: five taps in three fetches, using the filtering between texels.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 step;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 offset = step * 1.3333333;
    vec4 sum = texture(source, qt_TexCoord0) * 0.29411764;
    sum += texture(source, qt_TexCoord0 + offset) * 0.35294117;
    sum += texture(source, qt_TexCoord0 - offset) * 0.35294117;
    fragColor = sum * qt_Opacity;
}
