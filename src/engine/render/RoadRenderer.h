#pragma once
// A road laid along a polyline when its object wakes: the asphalt, the lane markings and the kerbs
// become MeshRenderers on generated children ("Surface", "Markings", "Kerbs"), and a MeshCollider
// on the road's own object gets the surface, so wheels roll on what is drawn. Children with those
// three names belong to the road: a rebuild (or a copy of the road waking) replaces them. Level
// files describe roads by their centre lines; the meshes never go into a file.
//
// The same band with markings and kerbs off and its own surface colour makes pavements, verges
// and the ground under a level. A carriageway (markings or kerbs on) is built in the weather of
// the level's environment (Environment::roadLook): darker and shiny when wet, pale when snowy; when
// the world's environment changes (a mode's own switched on over the scene's), the carriageways
// built in another look are built again.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {

class Environment;
class Registry;
class World;
enum class RoadSurface;

class RoadRenderer : public Component {
 public:
  // The centre line in the object's space, metres. The road lies flat on the object's ground
  // plane: each point's x and z place it, y is not used.
  std::vector<glm::vec3> points;
  float width = 7.0f;  // metres, kerb to kerb
  int lanes = 2;       // dashed lines between neighbouring lanes
  bool markings = true;
  bool kerbs = true;
  bool closed = false;  // joins the last point back to the first (a ring road, a roundabout)
  glm::vec4 surfaceColor{0.27f, 0.28f, 0.30f, 1.0f};  // asphalt; paving or grass for other bands

  void Awake() override;
  // Builds the meshes again from the fields, replacing the children made before.
  void Rebuild();
  // The weather the last build was made in (Dry for bands that never weather).
  RoadSurface builtLook() const { return builtLook_; }

  // Rebuilds the carriageways of `world` whose look differs from the world's environment now,
  // `leaving` (an environment going) left out.
  static void FollowEnvironment(World& world, const Environment* leaving = nullptr);

  // What the last build made; null when the fields could not make a road.
  const std::shared_ptr<Mesh>& surfaceMesh() const { return surface_; }
  const std::shared_ptr<Mesh>& markingsMesh() const { return markings_; }
  const std::shared_ptr<Mesh>& kerbsMesh() const { return kerbs_; }

  static void Register(Registry& registry);

 private:
  // Empty when the fields can make a road; otherwise why they cannot.
  std::string Problem() const;
  void ClearBuilt();
  void AddPart(const char* name, std::shared_ptr<Mesh> mesh, bool castShadows);
  void Build(RoadSurface look);
  bool Weathers() const { return markings || kerbs; }

  std::shared_ptr<Mesh> surface_;
  std::shared_ptr<Mesh> markings_;
  std::shared_ptr<Mesh> kerbs_;
  RoadSurface builtLook_{};
  bool built_ = false;
};

}  // namespace engine
