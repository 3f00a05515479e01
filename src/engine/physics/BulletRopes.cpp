#include "engine/physics/BulletRopes.h"

#include <BulletSoftBody/btSoftBodyHelpers.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

BulletRopes::BulletRopes(BulletWorld& world, btSoftRigidDynamicsWorld& dynamics) : world_(world), dynamics_(dynamics) {
  info_.m_broadphase = dynamics.getBroadphase();
  info_.m_dispatcher = dynamics.getDispatcher();
  info_.m_gravity = dynamics.getGravity();
  info_.air_density = 1.2f;
  info_.water_density = 0.0f;
  info_.m_sparsesdf.Initialize();
}

BulletRopes::~BulletRopes() {
  for (auto& [id, rope] : ropes_) {
    Unanchor(rope);
    dynamics_.removeSoftBody(rope.body.get());
  }
}

int BulletRopes::Add(const RopeDesc& desc) {
  const int segments = std::max(desc.segments, 1);
  const float length = std::max(desc.length, kMinRopeLength);
  const btVector3 top = ToBt(desc.top);
  const btVector3 bottom = top - btVector3(0, length, 0);
  // CreateRope puts `res` nodes between the two ends; bit 1 fixes the first (the top).
  Rope rope;
  rope.body.reset(btSoftBodyHelpers::CreateRope(info_, top, bottom, segments - 1, 1));
  btSoftBody& body = *rope.body;
  body.m_cfg.piterations = 16;
  body.m_cfg.kDP = 0.01f;     // a little damping: a crane rope settles instead of ringing for ever
  body.m_cfg.collisions = 0;  // the rope passes through the boom and the load it carries
  body.m_materials[0]->m_kLST = 1.0f;
  body.setTotalMass(std::max(desc.mass, 0.01f));
  body.setMass(0, 0.0f);
  // Links that do not stretch as the load pulls: the links at the top carry the whole weight.
  body.m_cfg.citerations = 4;
  dynamics_.addSoftBody(&body, 0, 0);  // no collision groups: the rope touches nothing
  rope.load = desc.load;
  rope.top = desc.top;
  rope.length = length;
  const int id = nextId_++;
  ropes_[id] = std::move(rope);
  SetLength(id, length);
  // Anchored at the next sync, once the load's body stands where its transform was put.
  return id;
}

void BulletRopes::Remove(int id) {
  auto it = ropes_.find(id);
  if (it == ropes_.end()) return;
  Unanchor(it->second);
  dynamics_.removeSoftBody(it->second.body.get());
  ropes_.erase(it);
}

void BulletRopes::SetTop(int id, const glm::vec3& top) {
  auto it = ropes_.find(id);
  if (it != ropes_.end()) it->second.top = top;
}

void BulletRopes::SetLength(int id, float length) {
  auto it = ropes_.find(id);
  if (it == ropes_.end()) return;
  Rope& rope = it->second;
  rope.length = std::max(length, kMinRopeLength);
  btSoftBody& body = *rope.body;
  const btScalar rest = rope.length / static_cast<btScalar>(std::max(body.m_links.size(), 1));
  for (int i = 0; i < body.m_links.size(); ++i) body.m_links[i].m_rl = rest;
  body.updateLinkConstants();
  body.activate(true);
  PlaceJoint(rope);
}

float BulletRopes::length(int id) const {
  auto it = ropes_.find(id);
  return it == ropes_.end() ? 0.0f : it->second.length;
}

std::vector<glm::vec3> BulletRopes::Points(int id) const {
  std::vector<glm::vec3> points;
  auto it = ropes_.find(id);
  if (it == ropes_.end()) return points;
  const btSoftBody& body = *it->second.body;
  points.reserve(body.m_nodes.size());
  for (int i = 0; i < body.m_nodes.size(); ++i) points.push_back(ToGlm(body.m_nodes[i].m_x));
  return points;
}

void BulletRopes::Unanchor(Rope& rope) {
  if (rope.joint) {
    dynamics_.removeConstraint(rope.joint.get());
    rope.joint.reset();
  }
  rope.body->m_anchors.clear();
  rope.anchoredTo = nullptr;
}

void BulletRopes::Release(btRigidBody* body) {
  for (auto& [id, rope] : ropes_)
    if (rope.anchoredTo == body) Unanchor(rope);
}

void BulletRopes::Anchor(Rope& rope) {
  btRigidBody* load = rope.load ? world_.BodyOf(*rope.load) : nullptr;
  if (load == rope.anchoredTo) return;
  if (rope.anchoredTo != nullptr) Unanchor(rope);
  if (load == nullptr) return;
  btSoftBody& body = *rope.body;
  const int last = body.m_nodes.size() - 1;
  // The load hangs by its object's pivot: the hook's eye is where its object's origin is.
  const btVector3 eyeWorld = ToBt(rope.load->transform().position());
  const btTransform frame = load->getCenterOfMassTransform();
  rope.eye = frame.inverse() * eyeWorld;
  body.m_nodes[last].m_x = eyeWorld;
  body.m_nodes[last].m_q = eyeWorld;
  body.appendAnchor(last, load, rope.eye, true, 0.2f);
  rope.anchoredTo = load;
  // The joint's pivot on the load: the rope's length up from the eye, along the rope as it hangs.
  btVector3 up = frame.getBasis().transpose() * (ToBt(rope.top) - eyeWorld);
  if (up.length2() < 1e-8f) up = frame.getBasis().transpose() * btVector3(0, 1, 0);
  rope.joint = std::make_unique<btPoint2PointConstraint>(*load, rope.eye + up.normalized() * rope.length);
  rope.joint->setPivotB(ToBt(rope.top));
  dynamics_.addConstraint(rope.joint.get(), true);
  load->activate(true);
}

void BulletRopes::PlaceJoint(Rope& rope) {
  if (!rope.joint) return;
  btVector3 up = rope.joint->getPivotInA() - rope.eye;
  if (up.length2() < 1e-8f) up = btVector3(0, 1, 0);
  rope.joint->setPivotA(rope.eye + up.normalized() * rope.length);
  rope.joint->setPivotB(ToBt(rope.top));
  if (rope.anchoredTo != nullptr) rope.anchoredTo->activate(true);
}

void BulletRopes::Sync() {
  for (auto& [id, rope] : ropes_) {
    Anchor(rope);
    btSoftBody::Node& top = rope.body->m_nodes[0];
    const btVector3 to = ToBt(rope.top);
    if ((top.m_x - to).length2() > 0.0f) {
      top.m_x = to;
      top.m_q = to;
      rope.body->activate(true);
      PlaceJoint(rope);
    }
  }
}

void BulletRopes::SetGravity(const glm::vec3& gravity) { info_.m_gravity = ToBt(gravity); }

}  // namespace engine
