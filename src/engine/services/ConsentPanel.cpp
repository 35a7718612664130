/*
 * Reads and writes the consent flag through PlayerPrefs.
 */
#include "engine/services/ConsentPanel.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

bool ConsentPanel::Agreed() { return PlayerPrefs::GetInt(kAgreedKey, 0) == 1; }

void ConsentPanel::Accept() {
  // The flag is stored before Accepted fires, so listeners already see Agreed() return true.
  PlayerPrefs::SetInt(kAgreedKey, 1);
  PlayerPrefs::Save();
  gameObject().SetActive(false);
  Accepted.Invoke();
}

}  // namespace engine
