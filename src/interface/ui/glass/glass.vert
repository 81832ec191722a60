#version 440
// A glass body: besides its own coordinates it passes on where it lies in the window, so that it can sample the
// blurred ground behind it whatever moves or scales it.
layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 coord;
layout(location = 1) out vec2 behind;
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

void main()
{
    coord = qt_MultiTexCoord0;
    gl_Position = qt_Matrix * qt_Vertex;
    behind = vec2(gl_Position.x * 0.5 + 0.5, 0.5 - gl_Position.y * 0.5);
}
