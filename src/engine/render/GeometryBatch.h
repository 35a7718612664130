#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

/// Collects triangles that share a texture and hands them to SDL_RenderGeometry in one
/// call. Coordinates are target pixels with y down, as SDL draws. Changing the texture
/// (nullptr: untextured) or calling Flush draws what was collected.
class GeometryBatch {
 public:
  /// `renderer` must outlive the batch.
  explicit GeometryBatch(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~GeometryBatch() { Flush(); }
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;

  /// The renderer the batch draws on.
  SDL_Renderer* renderer() const { return _renderer; }
  void SetTexture(SDL_Texture* texture);
  /// Adds a vertex and returns its index for AddTriangle.
  int AddVertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv = {0.0f, 0.0f});
  void AddTriangle(int a, int b, int c);
  /// Corners in drawing order around the quad: two triangles (0,1,2) and (0,2,3).
  void AddQuad(const SDL_FPoint (&corners)[4], SDL_Color color, const SDL_FPoint (&uvs)[4]);
  void Flush();

 private:
  SDL_Renderer* _renderer;
  SDL_Texture* _texture = nullptr;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
