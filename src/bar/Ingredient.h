#pragma once

#include <string>

namespace game {

/// One kind of ingredient in the food catalogue (fish are ingredients too, see Fish).
/// Designer data, read-only once loaded.
class Ingredient {
 public:
  struct Info {
    std::string _name;
    /// Star value shown for the ingredient, 0..3.
    float _stars = 2;
    /// Kilograms per unit; the dive bag's limit counts it.
    float _weight = 1;
    /// Sprite name.
    std::string _image;
  };

  virtual ~Ingredient() = default;

  int Id() const { return _id; }
  const std::string& Name() const { return _info._name; }
  float Stars() const { return _info._stars; }
  float Weight() const { return _info._weight; }
  /// Sprite name.
  const std::string& Image() const { return _info._image; }
  /// Key of the ingredient's stock record in the player record: "ingredient_{id}".
  virtual std::string SaveKey() const;

  /// Unique in the catalogue, fish included.
  int _id = 0;
  Info _info;
};

}  // namespace game
