/*
 * Stores only the pose relative to the parent and works out world values on demand by walking up
 * the parent chain. World setters convert their input into the parent's space, store it and call
 * Moved. SetParent keeps parent_ and the parent's children_ in step, then hands over to the
 * GameObject for roots and activation.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = math::Euler(degrees);
  Moved();
}

// Descendants are counted as changed too, since their world pose depends on this one; the cost
// grows with the size of the subtree.
void Transform::Moved() {
  ++changes_;
  for (Transform* child : children_) child->Moved();
}

glm::mat4 Transform::localToWorldMatrix() const {
  // Applied right to left: scale, rotation, translation. With scale 2, no rotation and position
  // (5,0,0), the local point (1,0,0) becomes (7,0,0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Moved();
}

glm::quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& r) {
  // Solves parent * local = r for local, the reverse of rotation().
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : glm::normalize(r);
  Moved();
}

glm::vec3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(math::Euler(degrees)); }

// Multiplies axis by axis and ignores rotation, so it can differ from the matrix when a rotated
// child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Undoes rotation only, so position and scale have no effect and the length is kept.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

// Multiplying on the right turns the object about its own axes rather than the parent's.
void Transform::Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * math::Euler(degrees)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  SetRotation(math::LookRotation(target - position(), up));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose has to be read before parent_ changes, because all three values are computed
  // through it.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  const bool wasActive = owner_->activeInHierarchy();
  const bool wasRoot = parent_ == nullptr;
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (keepWorldPose) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 gives 3. An axis where the parent's scale is
    // zero keeps the world value instead of dividing by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  // Still needed after the setters above: localScale_ was written directly, and without
  // keepWorldPose nothing has yet recorded the change.
  Moved();
  // Comes last because it may run activation callbacks, which should see the finished links and
  // pose.
  owner_->OnParentChanged(wasRoot, wasActive);
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_->IsDestroyed() || child->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // For "A/B", a child A without a B does not end the search; a later sibling also named A is
    // tried next.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

int Transform::GetSiblingIndex() const {
  // A root has no sibling list here and gives 0, the same as a first child.
  if (parent_ == nullptr) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

}  // namespace engine
