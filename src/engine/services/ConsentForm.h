#pragma once

namespace engine {

/// The consent service's form. Nothing is collected or sent anywhere, so there is no
/// outside form to show: TryShow only records that it was asked.
class ConsentForm {
 public:
  void TryShow();
  /// How often TryShow was called on this form.
  int ShowCount() const { return _showCount; }

 private:
  int _showCount = 0;
};

}  // namespace engine
