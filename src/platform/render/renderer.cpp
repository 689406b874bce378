// Index of this file:
//   creation (programs, shadow map, buffers)
//   render: collect, shadow pass, each camera (meshes, sky, particles, 3D text), overlay
//   pixels read-back and the overlay's text measurement
#include "platform/render/renderer.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/render/font.hpp"
#include "platform/render/frustum.hpp"
#include "platform/render/gl/gpu_resources.hpp"
#include "platform/render/gl/overlay_pass.hpp"
#include "platform/render/gl/shader_program.hpp"
#include "platform/render/gl/shader_sources.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/scene_collector.hpp"
#include "platform/render/text_mesh.hpp"

namespace rw {

namespace {
Vec3 rgb(const Color& c) { return Vec3(c.r, c.g, c.b); }
// Squaring is a cheap gamma 2 decode: 0.5 becomes 0.25, so lights can be added in roughly linear
// terms. drawParticles takes the square root to go back.
Vec3 linear(const Color& c) { return rgb(c) * rgb(c); }

// Renderer::create describes this layout to GL once. Offsets and stride follow the struct, but a
// field with another number of floats needs its attribute call changed too.
struct ParticleVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};
}  // namespace

// Holds the renderer's GL objects and the working lists of a frame. render() collects the scene
// into `frame`, sizes and fills the shadow map, then calls drawCamera for each camera, which draws
// meshes, sky, particles and 3D text in that order. cull() rewrites `visible` and `ranges` for
// each view, so what they hold is good only until the next cull. The GL context must be current
// throughout, also when this is destroyed.
struct Renderer::Impl {
    // get() may return null; each pass checks it and skips its own draws.
    gl::LazyProgram litProgram{"lit", gl::shaders::kLitVertex, gl::shaders::kLitFragment};
    gl::LazyProgram shadowProgram{"shadow", gl::shaders::kShadowVertex, gl::shaders::kShadowFragment};
    gl::LazyProgram skyProgram{"sky", gl::shaders::kSkyVertex, gl::shaders::kSkyFragment};
    gl::LazyProgram particleProgram{"particle", gl::shaders::kParticleVertex, gl::shaders::kParticleFragment};
    std::unique_ptr<gl::OverlayPass> overlay;
    gl::GpuResources gpu;
    GLuint instanceBuffer = 0, shadowInstanceBuffer = 0, skyVao = 0, particleVao = 0, particleBuffer = 0;
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    SceneFrame frame;
    RenderStats stats;
    std::vector<InstanceData> visible;  ///< the instances one view sees, batch after batch
    struct Range {
        uint32_t first = 0, count = 0;
    };
    std::vector<Range> ranges;  ///< per batch, into `visible`
    bool warnedNoCamera = false;
    GLsync lastFrame = nullptr;  ///< signalled when the GPU has finished the frame issued last
    std::vector<ParticleVertex> particleVertices;

    // GL ignores the name 0 in these deletes, so this also works when create() fails before the
    // objects are made.
    ~Impl() {
        if (lastFrame) glDeleteSync(lastFrame);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &shadowInstanceBuffer);
        glDeleteBuffers(1, &particleBuffer);
        glDeleteVertexArrays(1, &skyVao);
        glDeleteVertexArrays(1, &particleVao);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
    }

    // Reallocates only when the size changes. The texture and framebuffer names are kept, and
    // shadowSize is what shadowMatrix, shadowPass and the normal bias measure texels with, so this
    // must run before them.
    void ensureShadowMap(int size) {
        if (shadowTexture && shadowSize == size) return;
        if (!shadowTexture) glGenTextures(1, &shadowTexture);
        if (!shadowFbo) glGenFramebuffers(1, &shadowFbo);
        shadowSize = size;
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling returns the result of a depth comparison instead of the depth; with linear
        // filtering the hardware can blend neighbouring results, which softens the edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // The framebuffer has depth only. Desktop GL can call it incomplete unless the draw and
        // read buffers are turned off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Keeps the instances whose bounds touch the view (and, given a camera, whose layer it draws) and uploads
    // them to `buffer`; ranges[i] is batch i's share.
    template <class Batch>
    void cull(const std::vector<Batch>& batches, const std::vector<InstanceData>& instances, const Mat4& viewProj,
              GLuint buffer, const Camera* camera) {
        const Frustum frustum(viewProj);
        visible.clear();
        ranges.clear();
        for (const Batch& b : batches) {
            Range r{uint32_t(visible.size()), 0};
            for (uint32_t i = b.firstInstance; i < b.firstInstance + b.instanceCount; ++i) {
                // instanceLayers runs parallel to frame.instances only. The shadow pass culls
                // another list and therefore passes no camera.
                if (camera && !camera->drawsLayer(frame.instanceLayers[i])) continue;
                Vec3 centre;
                float radius;
                boundingSphere(instances[i].model, b.mesh->boundsMin, b.mesh->boundsMax, centre, radius);
                if (!frustum.sees(centre, radius)) continue;
                visible.push_back(instances[i]);
                ++r.count;
            }
            // Pushed even when nothing was visible, so ranges[i] always belongs to batch i.
            // Batches with 3, 0 and 2 visible instances give {0, 3}, {3, 0} and {3, 2}.
            ranges.push_back(r);
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Replaces the whole buffer store. Draws already issued for an earlier camera still use
        // their old data, so one buffer can serve all cameras in turn.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(visible.size() * sizeof(InstanceData)), visible.data(), GL_STREAM_DRAW);
    }

    // Points the mesh's instance attributes at `first` in `buffer`.
    void bindInstances(const MeshPtr& mesh, GLuint buffer, uint32_t first) {
        // The colour and shadow passes share a mesh's vertex array but read different instance
        // buffers, so the pointers are set again before each draw. Shifting them by `first` does
        // the work of a base instance, which WebGL does not offer.
        gl::GpuMesh& g = gpu.mesh(mesh);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const size_t base = size_t(first) * sizeof(InstanceData);
        const GLsizei stride = sizeof(InstanceData);
        // A matrix attribute takes four locations, one per column: 4 to 7 here.
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * sizeof(Vec4)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(InstanceData, uv)));
    }

    // Expects `program` in use with its per-view uniforms set; only the per-batch ones are set
    // here. The counters add up over all cameras, so an object seen by two cameras counts twice.
    void drawBatches(gl::ShaderProgram& program, const Mat4& viewProj, const Camera& camera) {
        cull(frame.batches, frame.instances, viewProj, instanceBuffer, &camera);
        for (size_t i = 0; i < frame.batches.size(); ++i) {
            const DrawBatch& b = frame.batches[i];
            const Range r = ranges[i];
            if (r.count == 0) continue;
            bindInstances(b.mesh, instanceBuffer, r.first);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, gpu.texture(b.texture));
            glUniform1f(program.uniform("uGloss"), b.gloss);
            glUniform1f(program.uniform("uUnlit"), b.unlit ? 1.f : 0.f);
            glUniform1f(program.uniform("uTextured"), b.texture.empty() ? 0.f : 1.f);
            // With an index buffer bound, the pointer argument is a byte offset: a sub-mesh
            // starting at index 36 begins at byte 144.
            const SubMesh& s = b.mesh->subMeshes[b.subMesh];
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(s.indexCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(size_t(s.firstIndex) * sizeof(uint32_t)), GLsizei(r.count));
            ++stats.drawCalls;
            stats.instances += int(r.count);
            // A sub-mesh of 36 indices seen 10 times adds 36 / 3 * 10 = 120 triangles.
            stats.triangles += int(s.indexCount / 3 * r.count);
        }
        glBindVertexArray(0);
    }

    // An orthographic view of the light fitted around the part of the main camera's view nearest to it, its
    // origin snapped to whole shadow texels so shadow edges do not crawl as the camera moves.
    Mat4 shadowMatrix(const CameraView& view) const {
        const LightSetup& L = frame.light;
        // For a shadow distance of 50 the half-width is 30 and the centre lies 22.5 ahead of the
        // camera. The light's eye is then 90 back from the centre and the far plane at 180, so
        // casters well outside the view on the light's side are still included.
        const float dist = std::max(L.shadowDistance, 1.f), radius = dist * 0.6f;
        const Vec3 fwd = view.camera->gameObject().forward();
        const Vec3 centre = view.position + fwd * (dist * 0.45f);
        // lookAt needs an up vector that is not parallel to the view direction, so a light within
        // about 8 degrees of vertical uses z instead.
        const Vec3 up = std::fabs(L.towardsLight.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Mat4 lightView = glm::lookAt(centre + L.towardsLight * radius * 3.f, centre, up);
        Mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 6.f);
        // The world origin in texels: clip space is 2 wide, hence half the map size.
        Vec4 origin = proj * lightView * Vec4(0, 0, 0, 1) * (float(shadowSize) * 0.5f);
        const Vec4 snapped = glm::round(origin);
        // Moves the projection by the rounding difference, turned back into clip units. With 2048
        // texels an origin at 100.3 shifts by -0.3 * 2 / 2048, under one texel. Adding to the
        // translation column works because an orthographic projection keeps w at 1.
        proj[3][0] += (snapped.x - origin.x) * 2.f / float(shadowSize);
        proj[3][1] += (snapped.y - origin.y) * 2.f / float(shadowSize);
        return proj * lightView;
    }

    void shadowPass(const Mat4& lightViewProj) {
        gl::ShaderProgram* shadow = shadowProgram.get();
        if (!shadow) return;
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, shadowSize, shadowSize);
        // glClear obeys the depth mask, so writing must be on before the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);  // open and thin parts cast from both sides
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes stored depths slightly away from the light, more on steep slopes, so that lit
        // surfaces do not shadow themselves.
        glPolygonOffset(1.5f, 3.f);
        shadow->use();
        glUniformMatrix4fv(shadow->uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
        // Overwrites `visible` and `ranges`, which is harmless because each camera culls again
        // before it draws.
        cull(frame.shadowBatches, frame.shadowInstances, lightViewProj, shadowInstanceBuffer, nullptr);
        for (size_t i = 0; i < frame.shadowBatches.size(); ++i) {
            const ShadowBatch& b = frame.shadowBatches[i];
            if (ranges[i].count == 0) continue;
            bindInstances(b.mesh, shadowInstanceBuffer, ranges[i].first);
            // Draws the whole index buffer in one call, since sub-meshes differ only in material
            // and depth needs none.
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(b.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                                    GLsizei(ranges[i].count));
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
        // The offset would otherwise also shift the depths of the camera passes. Face culling
        // needs no reset here, because drawCamera sets it.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void fogUniforms(gl::ShaderProgram& p) {
        const Environment& e = frame.environment;
        glUniform3fv(p.uniform("uFogColor"), 1, glm::value_ptr(rgb(e.fogColor)));
        const float span = e.fogEnd - e.fogStart;
        // Sends the inverse of the span: fog from 50 to 250 gives 0.005. An end at or below zero,
        // or an empty or reversed span, gives 0 and avoids the division.
        glUniform2f(p.uniform("uFog"), e.fogStart, e.fogEnd > 0 && span > 0 ? 1.f / span : 0.f);
    }

    // Sets the depth and culling state it relies on itself, because the passes before it leave
    // that state changed. Cameras draw into the same framebuffer in list order, and `clear`
    // decides how much of the earlier picture survives.
    void drawCamera(const CameraView& cv, int width, int height, const Mat4& lightViewProj, bool shadows) {
        const Camera& cam = *cv.camera;
        const Mat4 proj = cam.projectionMatrix(float(width) / float(std::max(height, 1)));
        const Mat4 viewProj = proj * cv.view;
        const Environment& env = frame.environment;
        const LightSetup& L = frame.light;
        glDepthMask(GL_TRUE);
        switch (cam.clear) {
            case CameraClear::Sky:
            case CameraClear::Color: {
                // The sky clears to the horizon colour, which remains as the background if the sky
                // program is unavailable.
                const Color c = cam.clear == CameraClear::Sky ? env.skyHorizon : cam.clearColor;
                glClearColor(c.r, c.g, c.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case CameraClear::Nothing: break;
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);  // the view mirrors x, see Camera::viewMatrix

        if (gl::ShaderProgram* lit = frame.batches.empty() ? nullptr : litProgram.get()) {
            lit->use();
            glUniformMatrix4fv(lit->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniformMatrix4fv(lit->uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
            // World size of one shadow texel. The 1.2 is twice the 0.6 in shadowMatrix and must
            // change with it: a distance of 50 over 2048 texels gives about 0.029.
            const float texelWorld = std::max(L.shadowDistance, 1.f) * 1.2f / float(std::max(shadowSize, 1));
            glUniform1f(lit->uniform("uNormalBias"), texelWorld * 1.5f);
            glUniform3fv(lit->uniform("uLightDir"), 1, glm::value_ptr(L.towardsLight));
            glUniform3fv(lit->uniform("uLightColor"), 1, glm::value_ptr(linear(L.color) * L.intensity));
            const Vec3 ambient = linear(L.ambient);
            glUniform3fv(lit->uniform("uSkyAmbient"), 1, glm::value_ptr(ambient));
            // Ambient from below is a dimmed share of the sky's plus a little of the ground
            // colour, so undersides pick up some of its tint.
            glUniform3fv(lit->uniform("uGroundAmbient"), 1, glm::value_ptr(ambient * 0.45f + linear(env.ground) * 0.12f));
            glUniform3fv(lit->uniform("uCameraPos"), 1, glm::value_ptr(cv.position));
            fogUniforms(*lit);
            // Strength 0 covers frames without a shadow pass, when the matrix is the identity and
            // the map was not refreshed.
            glUniform1f(lit->uniform("uShadowStrength"), shadows ? std::clamp(L.shadowStrength, 0.f, 1.f) : 0.f);
            // Samplers start out on unit 0, so the shadow map has to be sent to unit 1 explicitly.
            // drawBatches then changes only unit 0 and leaves the shadow map bound.
            glUniform1i(lit->uniform("uTexture"), 0);
            glUniform1i(lit->uniform("uShadowMap"), 1);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadowTexture);
            drawBatches(*lit, viewProj, cam);
        }

        gl::ShaderProgram* sky = cam.clear == CameraClear::Sky ? skyProgram.get() : nullptr;
        if (sky) {
            sky->use();
            glUniformMatrix4fv(sky->uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
            glUniform3fv(sky->uniform("uSkyTop"), 1, glm::value_ptr(rgb(env.skyTop)));
            glUniform3fv(sky->uniform("uSkyHorizon"), 1, glm::value_ptr(rgb(env.skyHorizon)));
            glUniform3fv(sky->uniform("uGround"), 1, glm::value_ptr(rgb(env.ground)));
            glUniform3fv(sky->uniform("uSunDir"), 1, glm::value_ptr(L.towardsLight));
            glUniform3fv(sky->uniform("uSunColor"), 1, glm::value_ptr(rgb(L.color)));
            // The sky must not write depth, or it could hide the particles and text that are drawn
            // after it.
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            // This vertex array has no attributes, but core-profile GL refuses to draw without one
            // bound.
            glBindVertexArray(skyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            glDepthMask(GL_TRUE);
            ++stats.drawCalls;
        }
        drawParticles(cv, viewProj);
        for (const SceneFrame::Text& t : frame.texts)
            if (cam.drawsLayer(t.layer)) stats.drawCalls += overlay->drawText3D(*t.text, viewProj * t.world, gpu);
    }

    // Every system's particles in one draw, sorted far to near so the blending layers correctly.
    void drawParticles(const CameraView& cv, const Mat4& viewProj) {
        if (frame.particles.empty()) return;
        // The first two columns of the camera's world matrix are its right and up axes. Building
        // every quad from them makes it face the view.
        const Mat4 camToWorld = glm::inverse(cv.view);
        const Vec3 right = glm::normalize(Vec3(camToWorld[0])), up = glm::normalize(Vec3(camToWorld[1]));
        struct Sprite {
            Vec3 p;
            float size, dist;
            Color c;
        };
        std::vector<Sprite> sprites;
        for (const ParticleSystem* ps : frame.particles) {
            // The layer is that of the system's object, so a camera draws all of a system's
            // particles or none.
            if (!cv.camera->drawsLayer(ps->gameObject().layer())) continue;
            for (const auto& p : ps->particles())
                sprites.push_back({p.position, ps->sizeAt(p), glm::length(p.position - cv.position), ps->colorAt(p)});
        }
        if (sprites.empty()) return;
        std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.dist > b.dist; });
        particleVertices.clear();
        for (const Sprite& s : sprites) {
            // `size` is the full side of the quad, so each corner lies half of it away along both
            // axes.
            const Vec3 r = right * (s.size * 0.5f), u = up * (s.size * 0.5f);
            const Vec4 c(s.c.r, s.c.g, s.c.b, s.c.a);
            const ParticleVertex a{s.p - r - u, {0, 0}, c}, b{s.p + r - u, {1, 0}, c};
            const ParticleVertex d{s.p + r + u, {1, 1}, c}, e{s.p - r + u, {0, 1}, c};
            // Two triangles, a-b-d and a-d-e, six vertices for each particle.
            particleVertices.insert(particleVertices.end(), {a, b, d, a, d, e});
        }
        gl::ShaderProgram* particle = particleProgram.get();
        if (!particle) return;
        particle->use();
        glUniformMatrix4fv(particle->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(particle->uniform("uCameraPos"), 1, glm::value_ptr(cv.position));
        const LightSetup& L = frame.light;
        // Light is summed in linear terms and the square root brings it back to display values.
        // Particles have no normal, so the sun counts at a fixed 0.6.
        const Vec3 light = glm::sqrt(linear(L.ambient) + linear(L.color) * L.intensity * 0.6f);
        glUniform3fv(particle->uniform("uLight"), 1, glm::value_ptr(light));
        fogUniforms(*particle);
        glUniform1i(particle->uniform("uTexture"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.texture("particle"));
        glBindVertexArray(particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleVertices.size() * sizeof(ParticleVertex)),
                     particleVertices.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        // Colour blends by source alpha, while alpha itself adds up as coverage; using the source
        // alpha for both would square it.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Particles are tested against the meshes' depth but write none, so overlapping quads do
        // not cut holes in each other.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleVertices.size()));
        // Depth writing and blending go back to what the following text and cameras start from.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        ++stats.drawCalls;
    }
};

Renderer::Renderer() : m_impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Renderer::~Renderer() = default;

// Needs a current GL context. The overlay comes first, so if it fails no buffers have been made
// yet; on any failure the unique_ptr releases what exists.
Result<std::unique_ptr<Renderer>> Renderer::create() {
    std::unique_ptr<Renderer> r(new Renderer());
    Impl& m = *r->m_impl;
    Result<std::unique_ptr<gl::OverlayPass>> overlay = gl::OverlayPass::create();
    if (!overlay) return Failure{overlay.error()};
    m.overlay = std::move(*overlay);
    glGenBuffers(1, &m.instanceBuffer);
    glGenBuffers(1, &m.shadowInstanceBuffer);
    glGenVertexArrays(1, &m.skyVao);
    glGenVertexArrays(1, &m.particleVao);
    glGenBuffers(1, &m.particleBuffer);
    // The vertex array remembers the buffer name, the layout and the enabled attributes.
    // drawParticles can therefore refill the buffer each frame without describing it again.
    glBindVertexArray(m.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.particleBuffer);
    const GLsizei stride = sizeof(ParticleVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    // GL keeps errors until they are asked for, so this one check covers all the calls above.
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        return Failure{"renderer: GL error " + std::to_string(e) + " while setting up"};
    return r;
}

const RenderStats& Renderer::stats() const { return m_impl->stats; }

RenderLiveObjects Renderer::liveObjects() const {
    const Impl& m = *m_impl;
    return {m.gpu.textureCount() + (m.shadowTexture ? 1 : 0), m.gpu.meshCount(), m.lastFrame ? 1 : 0};
}

// In a browser the page's compositor paces the frames, and WebGL allows no wait on a fence (its longest wait is
// 0: a longer one is a GL error every frame), so only the desktop bounds the frames in flight with one.
#ifdef __EMSCRIPTEN__
constexpr bool kFenceEachFrame = false;
#else
constexpr bool kFenceEachFrame = true;
#endif

void Renderer::render(const World& world, int width, int height, Overlay2D* overlay) {
    Impl& m = *m_impl;
    // Waits for the previous frame, for 5 seconds at most, before issuing another, so the CPU
    // stays no more than a frame ahead of the GPU. The fence is deleted whatever the wait
    // returned.
    if (m.lastFrame) {
        glClientWaitSync(m.lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(5'000'000'000));
        glDeleteSync(m.lastFrame);
        m.lastFrame = nullptr;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    collectScene(world, m.frame);
    m.stats = {};
    m.stats.batches = int(m.frame.batches.size());
    m.stats.cameras = int(m.frame.cameras.size());
    // Has to come before shadowMatrix, which snaps to the texels of the current map size.
    m.ensureShadowMap(std::clamp(shadowMapSize, 256, 4096));

    // The shadow map follows the main view: the last camera that draws the scene and clears the picture
    // (a HUD or overlay camera drawn after it must not pull the shadows away).
    const CameraView* mainView = nullptr;
    // Searches from the last camera back. With a Sky camera followed by a Depth HUD camera, the
    // HUD is passed over and the Sky camera is chosen. The pointer refers into frame.cameras,
    // which stays unchanged until the next collect.
    for (auto it = m.frame.cameras.rbegin(); it != m.frame.cameras.rend() && !mainView; ++it) {
        const Camera& c = *it->camera;
        if (c.cullingMask != 0 && (c.clear == CameraClear::Sky || c.clear == CameraClear::Color)) mainView = &*it;
    }
    // With no clearing camera, the last one that draws any layer is used; if there is none,
    // mainView stays null and shadows are off.
    for (auto it = m.frame.cameras.rbegin(); it != m.frame.cameras.rend() && !mainView; ++it)
        if (it->camera->cullingMask != 0) mainView = &*it;
    const bool shadows = m.frame.light.shadows && mainView && !m.frame.shadowBatches.empty();
    Mat4 lightViewProj(1);
    if (shadows) {
        lightViewProj = m.shadowMatrix(*mainView);
        m.shadowPass(lightViewProj);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (m.frame.cameras.empty()) {
        // The menus are 2D screens with no scene camera at all: that is worth a note, not an error.
        if (!m.warnedNoCamera) log::info("renderer: no active camera in the scene; only the 2D overlay is drawn");
        // Never reset, so the note is logged once per renderer and not every frame.
        m.warnedNoCamera = true;
        // No camera will clear the picture, so it is done here, in the horizon colour at 30
        // percent.
        const Color c = m.frame.environment.skyHorizon;
        glClearColor(c.r * 0.3f, c.g * 0.3f, c.b * 0.3f, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraView& cv : m.frame.cameras) m.drawCamera(cv, width, height, lightViewProj, shadows);
    // Drawn last, over every camera. Its layers are then emptied, so the caller fills them again
    // for each frame.
    if (overlay) {
        m.stats.drawCalls += m.overlay->drawLayers(overlay->layers(), width, height, m.gpu);
        overlay->clear();
    }
    // Placed after the last draw, so that its signal covers the whole frame.
    if (kFenceEachFrame) m.lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // sets the frame going now rather than when the next one asks for its fence
}

void Renderer::finish() const { glFinish(); }

// Reads the framebuffer bound at the time and returns the top row first. Call it before the
// buffers are swapped, since the back buffer's contents are undefined afterwards.
std::vector<uint8_t> Renderer::readPixels(int width, int height) const {
    std::vector<uint8_t> rows(size_t(width * height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first
    std::vector<uint8_t> out(rows.size());
    const size_t stride = size_t(width * 4);
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[size_t(height - 1 - y) * stride], stride, &out[size_t(y) * stride]);
    // Blending and clears leave varying alpha in the framebuffer; a saved picture should be
    // opaque.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

void installTextMeasure(Overlay2D& overlay) {
    overlay.measureText = [](const std::string& s, float px) {
        // Without the font, the width is estimated at 0.55 of the pixel size per byte: 4 letters
        // at 20 px give 44. Non-ASCII text in UTF-8 therefore measures wider than its letter count
        // suggests.
        const Result<Font*> f = defaultFont(false);
        return f ? measureText(**f, s, px) : float(s.size()) * px * 0.55f;
    };
}

}  // namespace rw
