#version 440
// The depth of a glass body, away from its rim: the blurred ground behind it, frosted white at `tint` and a touch
// lighter towards the top. It draws what the whole body's shader draws there, at a fraction of its cost.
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
    vec2 origin;
    vec2 piece;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec3 ground = texture(source, behind).rgb;
    float luma = dot(ground, vec3(0.299, 0.587, 0.114));
    vec3 colour = mix(vec3(luma), ground, 1.0 + vibrancy);
    colour += brightness * 0.25;
    float body = tint * (1.0 + elevation + 0.35 * (1.0 - coord.y));
    colour = mix(colour, vec3(1.0), clamp(body, 0.0, 1.0));
    fragColor = vec4(colour, 1.0) * qt_Opacity;
}
