// Prints the mesh kit's models, parts, pivots and bounds as JSON (see MeshKitJson.h):
//   busgame_meshkit_dump > content/meshkit.json
#include <iostream>

#include "meshkit-dump/MeshKitJson.h"

int main() {
  std::cout << meshkit_dump::MeshKitText();
  return 0;
}
