// Plane geometry: the MyUtils family for polygons, segments and grids.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace lumo {

struct GeometryUtils {
  /// The even-odd rule on x and y.
  static bool IsPointInPolygon(const std::vector<Vec2>& polygon, Vec2 point);
  /// The even-odd rule on x and z; false for fewer than three vertices.
  static bool IsInPolygon(const std::vector<Vec3>& polygon, Vec3 point);
  static bool LineIntersectsLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
  /// Crosses an edge, or lies wholly inside.
  static bool LineIntersectsRect(Vec2 p1, Vec2 p2, const Rect& rect);
  /// The point of the segment nearest to `point`.
  static Vec3 ProjectPointLine(Vec3 point, Vec3 start, Vec3 end);
  static float DistancePointLine(Vec3 point, Vec3 start, Vec3 end);
  static float SqrMagnitude(Vec3 p1, Vec3 p2);
  /// A grid of rows x cols becomes one of cols x rows, turned a quarter to the left.
  static std::vector<std::vector<int>> RotateMatrixCounterClockwise(
      const std::vector<std::vector<int>>& m);
};

}  // namespace lumo
