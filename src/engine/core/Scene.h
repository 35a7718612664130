#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// One loaded scene: owns its root objects in order.
class Scene {
 public:
  Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// -1 for the untitled scene a Runtime starts with and for the kept-alive scene.
  int buildIndex() const { return _buildIndex; }
  const std::string& name() const { return _name; }
  /// The live root objects in order.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Runtime;
  friend class GameObject;
  friend class Transform;
  friend GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  int _buildIndex;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
