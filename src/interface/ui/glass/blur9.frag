#version 440
// One direction of the balanced blur: nine taps in five fetches, wider and smoother than the quick one.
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
    vec2 near = step * 1.3846153846;
    vec2 far = step * 3.2307692308;
    vec4 sum = texture(source, qt_TexCoord0) * 0.2270270270;
    sum += texture(source, qt_TexCoord0 + near) * 0.3162162162;
    sum += texture(source, qt_TexCoord0 - near) * 0.3162162162;
    sum += texture(source, qt_TexCoord0 + far) * 0.0702702703;
    sum += texture(source, qt_TexCoord0 - far) * 0.0702702703;
    fragColor = sum * qt_Opacity;
}
