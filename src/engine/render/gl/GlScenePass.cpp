#include "engine/render/gl/GlScenePass.h"

#include <epoxy/gl.h>

namespace engine::gl {

struct GlScenePass::State {};

GlScenePass::GlScenePass() : state_(new State) {}
GlScenePass::~GlScenePass() { delete state_; }

bool GlScenePass::Init(std::string&) { return true; }

void GlScenePass::Draw(const RenderFrame&, int, int, GlFrameStats&) {}

}  // namespace engine::gl
