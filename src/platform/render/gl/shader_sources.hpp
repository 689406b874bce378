/*
 * Declares the vertex and fragment stage texts as extern constants, so every including file refers
 * to the same strings; the three overlay fragment stages sit beside a single overlay vertex stage.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
namespace rw::gl::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayPictureFragment;
extern const char* const kOverlayFillFragment;
extern const char* const kOverlayGlyphFragment;

}  // namespace rw::gl::shaders
