// Stretches a 3D mesh to a new size without stretching its edges: the vertices on each side of a
// dividing plane move out together.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

/// Vertices and triangles, with normals and bounds that follow from them.
struct NineSliceMesh {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec3> normals;
  Vec3 boundsMin{0}, boundsMax{0};

  void RecalculateNormals();
  void RecalculateBounds();
};

class NineSlice : public Component {
 public:
  std::shared_ptr<const NineSliceMesh> originalMesh;
  Vec3 originalSize{1};
  /// Fractions of the size.
  Vec3 originalPivot{0.5f};
  float checkSizeX = 0, checkSizeY = 0, checkSizeZ = 0;
  std::shared_ptr<NineSliceMesh> cloneMesh;
  /// What the object shows; the clone once scaled.
  std::shared_ptr<const NineSliceMesh> sharedMesh;

  void OnStart() override;
  void SetScale(float x, float y, float z);
};

}  // namespace lumo
