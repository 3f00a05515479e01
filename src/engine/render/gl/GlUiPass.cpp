#include "engine/render/gl/GlUiPass.h"

#include <epoxy/gl.h>

namespace engine::gl {

struct GlUiPass::State {};

GlUiPass::GlUiPass() : state_(new State) {}
GlUiPass::~GlUiPass() { delete state_; }

bool GlUiPass::Init(std::string&) { return true; }

void GlUiPass::Draw(const std::vector<UiDrawItem>&, int, int, float, GlFrameStats&) {}

}  // namespace engine::gl
