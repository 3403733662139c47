/*
 * Draws batches of triangles with OpenGL ES 2 and relies on GL state that is carried from call to
 * call. Begin comes first, setting the viewport, textures and blending that the other drawing
 * methods expect; DrawMasks fills the stencil that masked batches test, and Illuminate paints the
 * light map that Draw can read afterwards. One vertex buffer serves them in turn, so vertices are
 * uploaded before their ranges are drawn. Draw, DrawMasks and Illuminate leave clipping and
 * masking off and the usual blending on when they return.
 */
#include "engine/render/Device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace rt {
namespace {

using ScreenVertex = Painter::ScreenVertex;

// The three programs share these locations, so the constructor describes the vertex layout once
// for them.
enum Attribute : GLuint { kPosition, kUv, kColor };

/// Light changes slowly across the screen, so a coarse map of it does.
constexpr PixelSize kLightMapSize{384, 192};

// Textures are stored from their top row, hence the turned v.
constexpr const char* kVertexShader = R"(
    attribute vec2 position, uv;
    attribute vec4 color;
    uniform vec2 screenSize;
    uniform vec4 tint;
    varying vec2 texel;
    varying vec4 shade;
    void main() {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        texel = vec2(uv.x, 1.0 - uv.y);
        shade = color * tint;
    })";

constexpr const char* kPlainShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 shade;
    void main() { gl_FragColor = texture2D(picture, texel) * shade; })";

// The light map lies over the picture's viewport, so a fragment finds its light by its place in the window.
constexpr const char* kLitShader = R"(
    precision highp float;
    uniform sampler2D picture, light;
    uniform vec4 viewport;
    varying vec2 texel;
    varying vec4 shade;
    void main() {
        vec3 lighting = texture2D(light, (gl_FragCoord.xy - viewport.xy) / viewport.zw).rgb;
        gl_FragColor = texture2D(picture, texel) * shade * vec4(lighting, 1.0);
    })";

// Discarded fragments leave the stencil alone. The rest output zero, which under Begin's blending
// leaves the colours as they were: 0 + picture * (1 - 0).
constexpr const char* kCutOutShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 texel;
    void main() {
        if (texture2D(picture, texel).a < 0.5) discard;
        gl_FragColor = vec4(0.0);
    })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A deleted shader lives on while a program holds it. A failed compile shows up as a failed
    // link.
    glDeleteShader(shader);
}

void PointAt(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 reaches the shader as 1.0. The pointer refers to the buffer
    // bound at this moment.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offset));
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetViewport(PixelRect rect) { glViewport(rect.x, rect.y, rect.width, rect.height); }

void ApplyMasking(MaskInteraction masking) {
    if (masking == MaskInteraction::kNone) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(masking == MaskInteraction::kInside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
}

Vec2 ScreenSize() { return {screen::Width(), screen::Height()}; }

}  // namespace

Device::Program::Program(const char* fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kUv, "uv");
    glBindAttribLocation(name, kColor, "color");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + reason);
    }
}

Device::Program::~Program() { glDeleteProgram(name); }

void Device::Program::Use(Color tint) const {
    glUseProgram(name);
    glUniform2f(glGetUniformLocation(name, "screenSize"), ScreenSize().x, ScreenSize().y);
    // A shader that does not use a uniform yields location -1, which glUniform ignores. The
    // picture sampler is left at its initial 0, the first unit.
    glUniform4f(glGetUniformLocation(name, "tint"), tint.r, tint.g, tint.b, tint.a);
}

/// The texture unit of the light map; pictures use the first.
constexpr GLenum kLightMapUnit = GL_TEXTURE1;
constexpr GLint kLightMapUnitIndex = 1;

void Device::Program::UseLightMap(unsigned lightMap, PixelRect viewport) const {
    // Uniforms go to the program in use, so Use must come first.
    glUniform1i(glGetUniformLocation(name, "light"), kLightMapUnitIndex);
    glUniform4f(glGetUniformLocation(name, "viewport"), static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    glActiveTexture(kLightMapUnit);
    glBindTexture(GL_TEXTURE_2D, lightMap);
    // Later binds of pictures must land on the first unit again.
    glActiveTexture(GL_TEXTURE0);
}

Device::Device() : plain_(kPlainShader), cutOut_(kCutOutShader), lit_(kLitShader), lightMap_(NewGlTexture()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kLightMapSize.width, kLightMapSize.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &lightFrame_);
    glBindFramebuffer(GL_FRAMEBUFFER, lightFrame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, lightMap_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    PointAt(kPosition, 2, GL_FLOAT, offsetof(ScreenVertex, position));
    PointAt(kUv, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
    PointAt(kColor, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteFramebuffers(1, &lightFrame_);
    glDeleteTextures(1, &lightMap_);
}

void Device::Begin(PixelRect viewport, Color background, std::span<const Ref<Texture>> textures) {
    drawCalls = triangles = 0;
    viewport_ = viewport;
    textures_.Prepare(textures);
    SetViewport(viewport);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glClear ignores the viewport but obeys the scissor: the whole window turns black first, then
    // the background fills just the clipped picture.
    if (viewport.x > 0 || viewport.y > 0) {
        ClearTo(kBlack);
        Clip({{0, 0}, ScreenSize()});
    }
    ClearTo(background);
    glDisable(GL_SCISSOR_TEST);
}

void Device::DrawMasks(const Painter& masks) {
    glClear(GL_STENCIL_BUFFER_BIT);
    cutOut_.Use(kWhite);
    glEnable(GL_STENCIL_TEST);
    // Each fragment that survives the shader writes 1, whatever was there.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawUnclipped(masks);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
}

void Device::Draw(const Painter& painting) { Draw(painting, Lighting{}); }

void Device::Draw(const Painter& painting, Lighting lighting) {
    if (painting.Batches().empty()) return;
    Upload(painting.Vertices());
    const Program* inUse = nullptr;
    Color tintInUse;
    for (const Painter::Batch& batch : painting.Batches()) {
        const bool byMap = batch.lit && lighting.byLightMap;
        const Program& program = byMap ? lit_ : plain_;
        // The light map contains the ambient light already, so batches lit by it are not tinted
        // again.
        const Color tint = batch.lit && !lighting.byLightMap ? lighting.ambient : kWhite;
        // Uniforms are set again only when program or tint changes; the null inUse makes the first
        // batch set them.
        if (&program != inUse || tint != tintInUse) {
            program.Use(tint);
            if (byMap) program.UseLightMap(lightMap_, viewport_);
            inUse = &program;
            tintInUse = tint;
        }
        textures_.Bind(batch.texture);
        ApplyMasking(batch.masking);
        Clip(batch.clip);
        DrawRange(batch.first, batch.count);
    }
    // A scissor left on would also cut the next glClear.
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void Device::Illuminate(Color ambient, const Painter& glows) {
    plain_.Use(kWhite);
    glBindFramebuffer(GL_FRAMEBUFFER, lightFrame_);
    // Glows keep their screen coordinates, since the shader divides by the screen size; the whole
    // screen shrinks onto the map.
    SetViewport({0, 0, kLightMapSize.width, kLightMapSize.height});
    ClearTo(ambient);
    // Glows add up: ambient 0.5 and a glow of 0.25 make 0.75, and the bytes of the map stop at 1.
    glBlendFunc(GL_ONE, GL_ONE);
    DrawUnclipped(glows);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SetViewport(viewport_);
    // The picture is multiplied by the map: 0.8 under light 0.5 becomes 0.4.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glBindTexture(GL_TEXTURE_2D, lightMap_);
    // One triangle covers the screen. Unlike a stored texture, the map begins with its bottom row.
    const auto corner = [](float x, float y) {
        return ScreenVertex{ScreenSize() * Vec2(x, y), {x, 1 - y}, Pixel::From(kWhite)};
    };
    // Corners at twice the screen's width and height make the long side pass through the far
    // corner of the screen, so it is covered without a seam.
    const ScreenVertex cover[] = {corner(0, 0), corner(2, 0), corner(0, 2)};
    Upload(cover);
    DrawRange(0, 3);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Bitmap Device::ReadViewport() const {
    Bitmap bitmap(viewport_.width, viewport_.height);
    glReadPixels(viewport_.x, viewport_.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.data() + y * bitmap.width; };
    // GL delivers the bottom row first while a Bitmap starts at the top. Of 5 rows, 0 swaps with 4
    // and 1 with 3; the middle one stays.
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

void Device::Upload(std::span<const ScreenVertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void Device::DrawRange(int first, int count) {
    glDrawArrays(GL_TRIANGLES, first, count);
    ++drawCalls;
    triangles += count / 3;
}

// Ignores the batches' masking, clip and lighting; the caller has chosen the program.
void Device::DrawUnclipped(const Painter& painting) {
    Upload(painting.Vertices());
    for (const Painter::Batch& batch : painting.Batches()) {
        textures_.Bind(batch.texture);
        DrawRange(batch.first, batch.count);
    }
}

void Device::Clip(const Bounds& screenRect) const {
    const Vec2 density = Vec2(viewport_.width, viewport_.height) / ScreenSize();
    // Edges, not sizes, are rounded, so neighbouring rectangles share an edge. With 1280 viewport
    // pixels for a screen of 960, x from 100 to 200 becomes 133 to 267.
    const glm::ivec2 min(screenRect.min * density + 0.5f), max(screenRect.max * density + 0.5f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x + min.x, viewport_.y + min.y, max.x - min.x, max.y - min.y);
}

}  // namespace rt
