/*
 * Answers containment, crossing and distance questions about points, segments and polygons, and
 * turns integer grids. Both polygon tests share one even-odd routine and differ in the axes they
 * hand it: x and y for flat points, x and z for points on the ground plane. The rectangle test is
 * built on the segment test, and the distance to a line on the projection. Nothing is stored
 * between calls.
 */
#include "app/util/geometry_utils.h"

#include <algorithm>

namespace lumo {

namespace {

// Counts the edges that pass to the left of the point at its height; an odd count means inside.
// `x` and `y` pick the two coordinates to work in.
template <class Point, class X, class Y>
bool EvenOdd(const std::vector<Point>& polygon, Point point, X x, Y y) {
  bool inside = false;
  // `j` trails `i` by one and starts at the last vertex, so the closing edge is tested too.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const float xi = x(polygon[i]), yi = y(polygon[i]), xj = x(polygon[j]), yj = y(polygon[j]);
    const float px = x(point), py = y(point);
    // One end is strictly below and the other at or above, so a vertex shared by two edges on a
    // rising or falling side counts once. Level edges fail this test, which keeps `yj - yi` from
    // being zero in the division.
    if (((yi < py && py <= yj) || (yj < py && py <= yi)) &&
        px > xi + (py - yi) / (yj - yi) * (xj - xi))
      inside = !inside;
  }
  return inside;
}

}  // namespace

bool GeometryUtils::IsPointInPolygon(const std::vector<Vec2>& polygon, Vec2 point) {
  if (polygon.empty()) return false;
  return EvenOdd(
      polygon, point, [](Vec2 p) { return p.x; }, [](Vec2 p) { return p.y; });
}

bool GeometryUtils::IsInPolygon(const std::vector<Vec3>& polygon, Vec3 point) {
  if (polygon.size() < 3) return false;
  return EvenOdd(
      polygon, point, [](Vec3 p) { return p.x; }, [](Vec3 p) { return p.z; });
}

bool GeometryUtils::LineIntersectsLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
  // A zero cross product means parallel segments, or one without length; these count as not
  // meeting, even when they overlap.
  if (d == 0) return false;
  // `s` is the position of the crossing along b and `r` along a, with 0 and 1 at the ends. For
  // (0,0)-(2,2) and (0,2)-(2,0), `d` is -8 and both come to 0.5.
  const float s = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / d;
  const float r = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
  return r >= 0 && r <= 1 && s >= 0 && s <= 1;
}

bool GeometryUtils::LineIntersectsRect(Vec2 p1, Vec2 p2, const Rect& rect) {
  const Vec2 min = rect.Min(), max = rect.Max();
  return LineIntersectsLine(p1, p2, {min.x, min.y}, {max.x, min.y}) ||
         LineIntersectsLine(p1, p2, {max.x, min.y}, {max.x, max.y}) ||
         LineIntersectsLine(p1, p2, {max.x, max.y}, {min.x, max.y}) ||
         LineIntersectsLine(p1, p2, {min.x, max.y}, {min.x, min.y}) ||
         (rect.Contains(p1) && rect.Contains(p2));
}

Vec3 GeometryUtils::ProjectPointLine(Vec3 point, Vec3 start, Vec3 end) {
  Vec3 direction = end - start;
  const float length = glm::length(direction);
  // A segment of almost no length is not normalised; the clamp to its tiny length then keeps the
  // result at `start`.
  if (length > 1e-6f) direction /= length;
  const float along = std::clamp(glm::dot(point - start, direction), 0.0f, length);
  return start + direction * along;
}

float GeometryUtils::DistancePointLine(Vec3 point, Vec3 start, Vec3 end) {
  return glm::length(ProjectPointLine(point, start, end) - point);
}

float GeometryUtils::SqrMagnitude(Vec3 p1, Vec3 p2) {
  const Vec3 d = p2 - p1;
  return glm::dot(d, d);
}

std::vector<std::vector<int>> GeometryUtils::RotateMatrixCounterClockwise(
    const std::vector<std::vector<int>>& m) {
  if (m.empty()) return {};
  const size_t rows = m.size(), cols = m[0].size();
  std::vector<std::vector<int>> turned(cols, std::vector<int>(rows));
  // Row i of the result is a column of `m`, taken from the right: {1,2},{3,4} becomes {2,4},{1,3}.
  // The width comes from the first row, so no other row may be shorter.
  for (size_t i = 0; i < cols; ++i)
    for (size_t k = 0; k < rows; ++k) turned[i][k] = m[k][cols - 1 - i];
  return turned;
}

}  // namespace lumo
