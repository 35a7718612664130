/*
 * Sets up the currencies, the quest registry and the reminders, and brings the main quest line of
 * a save into order. The three public steps are coroutines that run through without awaiting
 * anything. They leave their results in shared places: objects kept across scene loads, the data
 * set in SkinsSystem, and the quests' own states. The repair comes last because it works on the
 * main quest and the player data, and it leaves at once when either is missing.
 */
#include "scenes/QuestBoot.h"

#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "economy/StatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DesktopNotifier.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/ui/Image.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestList.h"
#include "record/PlayerData.h"
#include "rewards/SkinsSystem.h"
#include "scenes/QuestFeeds.h"
#include "ui/MenuWidgets.h"
#include "ui/NotificationToast.h"
#include "ui/NotificationsSingleton.h"

#include <stdexcept>

namespace game {
namespace {

engine::GameObject& KeptAlive(const char* name) {
  engine::GameObject& object = engine::CreateGameObject(name);
  object.DontDestroyOnLoad();
  return object;
}

// Quest rewards and chests pay in every scene, also in those without a wallet of their
// own: a wallet that wakes once configures both currencies for the whole run. The scenes
// bring their live wallets (a first dive has none).
void ConfigureCurrencies() {
  // If only one currency is configured, the wallet below still sets up both.
  if (PlayerMoney::Has(Currency::Gold) && PlayerMoney::Has(Currency::Gems)) return;
  engine::GameObject& object = engine::CreateGameObject("Currencies");
  // The object stays off while the wallet is filled, so that the wallet wakes on SetActive(true)
  // with both currencies in its list.
  object.SetActive(false);
  auto& wallet = object.AddComponent<PlayerMoney>();
  for (const auto& [type, sprite] : {std::pair{Currency::Gold, "currency_gold"}, {Currency::Gems, "currency_gems"}}) {
    // PlayerMoney::Currency is the wallet's entry, while plain Currency is the enum that names its
    // type.
    auto currency = std::make_shared<PlayerMoney::Currency>();
    currency->_type = type;
    currency->_image = sprite;
    wallet._currencies.push_back(currency);
  }
  object.SetActive(true);
  engine::Destroy(object);
}

NotificationToast& MakeToast() {
  engine::GameObject& canvas = widgets::Canvas("Reminders", 90);
  canvas.DontDestroyOnLoad();
  auto& toast = canvas.AddComponent<NotificationToast>();
  engine::GameObject& banner = widgets::Element("Banner", canvas.transform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 220.0f});
  auto& background = banner.AddComponent<engine::Image>();
  background.sprite = "ui_rounded";
  background.SetColor(engine::Color{0.05f, 0.2f, 0.3f, 0.95f});
  // The background takes no pointer hits, so a banner lying over a button does not block it.
  background.raycastTarget = false;
  // The toast keeps plain pointers. The banner and both labels hang under the toast's own canvas,
  // so they belong to the same object tree.
  toast._banner = &banner;
  toast._title = &widgets::Label("Title", banner.transform(), {0.5f, 1.0f}, {0.0f, -20.0f}, {940.0f, 80.0f}, "", 48.0f);
  toast._text = &widgets::Label("Text", banner.transform(), {0.5f, 0.0f}, {0.0f, 20.0f}, {940.0f, 110.0f}, "", 38.0f);
  // Only the banner is hidden. The toast component sits on the canvas and stays active.
  banner.SetActive(false);
  return toast;
}

// The stat table belongs to the scenes; at boot the stored level is read as it would.
int KnifeLevel(const GameSetup& setup) {
  // The live table wins. Without it the stored level counts, and the designer's level is only the
  // default: designer 0 and stored 2 give 2, nothing stored gives 0.
  if (PlayerEquipment::HasStat(EquipmentType::Knife)) return PlayerEquipment::GetStat(EquipmentType::Knife).Level();
  int level = 0;
  if (setup.catalogues) {
    for (const EquipmentStat& stat : setup.catalogues->_equipment._statsList) {
      if (stat._type == EquipmentType::Knife) level = stat._level;
    }
  }
  return engine::PlayerPrefs::GetInt(StatSaveKey(NameOf(EquipmentType::Knife)), level);
}

}  // namespace

engine::Task<void> StartQuestRegistry(const GameSetup& setup) {
  // Checked before anything is created, because the skins and the library below are addresses
  // inside the catalogues.
  if (!setup.catalogues) throw std::logic_error("the quest registry needs the catalogues");
  ConfigureCurrencies();
  SkinsSystem::SetData(&setup.catalogues->_skinsData);
  engine::GameObject& object = KeptAlive("Quests");
  object.AddComponent<QuestFeeds>();
  auto& registry = object.AddComponent<QuestsSystem>();
  // Set before Init(). The library still belongs to the catalogues, which must outlive the
  // registry.
  registry._library = &setup.catalogues->_questLibrary;
  registry.Init();
  co_return;
}

engine::Task<void> StartNotifications(const GameSetup& setup) {
  NotificationToast& toast = MakeToast();
  auto& notifications = toast.gameObject().AddComponent<NotificationsSingleton>();
  notifications._service = std::make_shared<engine::LocalNotificationService>(setup.saveDirectory / "notifications.json");
  auto desktop = std::make_shared<engine::DesktopNotifier>("Reef Bar");
  // The captured shared_ptr keeps the notifier alive as long as the callback. Show()'s answer is
  // handed back to the caller, since the banner is the fallback.
  notifications._desktop = [desktop](const engine::ScheduledNotification& due) {
    return desktop->Show(due.Title, due.Text, due.LargeIcon);
  };
  engine::Ref<NotificationToast> banner = &toast;
  // The Ref is tested at each call, so a reminder that falls due after the toast is gone is
  // dropped.
  notifications._toast = [banner](const engine::ScheduledNotification& due) {
    if (banner) banner->Show(due.Title, due.Text);
  };
  // Comes after the service and both outputs are set, so a reminder already due has somewhere to
  // go.
  notifications.Init();
  co_return;
}

engine::Task<void> RepairMainQuestLine(const GameSetup& setup) {
  SequenceQuestList* main = QuestsSystem::MainQuest();
  if (!main || !PlayerData::Instance) co_return;
  // A copy of the pointer list, so it stays the same while the calls below change the quests.
  const std::vector<Quest*> quests = main->Quests();
  const PlayerData& data = *PlayerData::Instance;
  // The fishing tutorial makes quest 0 current at its first step; until it exists the
  // boot does it for a player who has started nothing.
  const bool untouched = std::none_of(quests.begin(), quests.end(), [](const Quest* quest) {
    return quest->Status() == QuestStatus::Active || quest->Status() == QuestStatus::Completed;
  });
  // A player who is still in the tutorial but has begun a quest is not reset here; the check on
  // TutorialFinished further down ends the repair for them.
  if (!data.TutorialFinished && untouched) {
    main->SetCurrentQuest(0);
    co_return;
  }
  // Quests 0 to 3 are indexed below, so a shorter line is left alone.
  if (quests.size() < 4) co_return;
  const QuestStatus q3 = quests[3]->Status();
  if (q3 == QuestStatus::Completed || q3 == QuestStatus::Active || !data.TutorialFinished || data.WasabiBoardUnlocked) {
    co_return;
  }
  engine::Log::Info("Repairing the main quest line of an old save");
  // Knife level 0 completes quests 0 and 1 and makes 2 current; level 1 or more also completes 2
  // and makes 3 current. A player still on quest 2 can pass the checks above again at the next
  // boot, so these calls may meet quests that are already complete.
  QuestsSystem::CompleteQuest(*quests[0], false);
  QuestsSystem::CompleteQuest(*quests[1], false);
  const int knife = KnifeLevel(setup);
  if (knife < 1) {
    main->SetCurrentQuest(2);
  } else {
    QuestsSystem::CompleteQuest(*quests[2], false);
    main->SetCurrentQuest(3);
  }
}

}  // namespace game
