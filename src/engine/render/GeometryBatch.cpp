/*
 * Gathers vertices and indices until the texture changes, Flush is called or the batch is
 * destroyed, then draws them in one call.
 */
#include "engine/render/GeometryBatch.h"

namespace engine {

void GeometryBatch::SetTexture(SDL_Texture* texture) {
  if (texture == _texture) return;
  Flush();
  _texture = texture;
}

int GeometryBatch::AddVertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv) {
  _vertices.push_back(SDL_Vertex{position, color, uv});
  // The index counts from the last flush, so a triangle must be added before a texture change
  // empties the lists.
  return static_cast<int>(_vertices.size()) - 1;
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
  _indices.push_back(a);
  _indices.push_back(b);
  _indices.push_back(c);
}

void GeometryBatch::AddQuad(const SDL_FPoint (&corners)[4], SDL_Color color, const SDL_FPoint (&uvs)[4]) {
  const int first = AddVertex(corners[0], color, uvs[0]);
  for (int i = 1; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void GeometryBatch::Flush() {
  // Vertices that no triangle refers to are dropped without a draw call.
  if (!_indices.empty())
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
  _vertices.clear();
  _indices.clear();
}

}  // namespace engine
