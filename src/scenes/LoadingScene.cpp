/*
 * Builds the loading scene's objects and wires up the Loading component. The background, title,
 * diver and save status come first, because they are wanted whether or not the boot succeeded.
 * With a boot problem or no catalogues the error screen is added and building stops there.
 * Otherwise the loader gets pointers into the catalogues, and Loading gets its helpers, the hidden
 * consent panel, the boot services and two callbacks for applying the settings.
 */
#include "scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/ConsentPanel.h"
#include "engine/ui/Image.h"
#include "scenes/BootServices.h"
#include "shell/BootErrorScreen.h"
#include "shell/InGameTimeManager.h"
#include "shell/Loading.h"
#include "shell/PlayerDataLoader.h"
#include "record/PlayerDataSaver.h"
#include "shell/SaveStatusView.h"
#include "shell/SceneSwitcher.h"
#include "ui/SettingsApp.h"
#include "ui/SettingsScreenPrefab.h"
#include "engine/media/AudioMixer.h"
#include "ui/MenuWidgets.h"

#include <memory>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

const Color kDeepSea{0.02f, 0.16f, 0.30f, 1.0f};
const Color kText{0.92f, 0.97f, 1.0f, 1.0f};

engine::ConsentPanel& BuildConsentPanel(engine::Transform& canvas) {
  // Light enough that the game's title still shows above the window.
  engine::GameObject& dimmer = widgets::Fill("ConsentPanel", canvas, Color{0.0f, 0.0f, 0.0f, 0.4f});
  // The component sits on the dimmer, the window's parent, so switching this one object shows or
  // hides the whole panel.
  auto& panel = dimmer.AddComponent<engine::ConsentPanel>();
  engine::GameObject& window =
      widgets::Element("Window", dimmer.transform(), {0.5f, 0.5f}, {0.0f, -190.0f}, {900.0f, 760.0f});
  auto& frame = window.AddComponent<engine::Image>();
  frame.sprite = "ui_rounded";
  frame.SetColor(Color{0.06f, 0.24f, 0.38f, 1.0f});
  widgets::Element("Lock", window.transform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {110.0f, 110.0f})
      .AddComponent<engine::Image>()
      .sprite = "ui_lock";
  widgets::LocalizedLabel("Title", window.transform(), {0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 90.0f},
                          "consent_title", 56.0f)
      .SetColor(kText);
  widgets::LocalizedLabel("Text", window.transform(), {0.5f, 1.0f}, {0.0f, -255.0f}, {780.0f, 280.0f},
                          "consent_text", 38.0f, engine::Alignment::Top)
      .SetColor(kText);
  // The button holds a Ref and tests it at each click, so a click after the panel is gone does
  // nothing.
  engine::Ref<engine::ConsentPanel> accept(panel);
  widgets::Button("AcceptButton", window.transform(), {0.5f, 0.0f}, {0.0f, 60.0f}, {420.0f, 130.0f}, "consent_accept",
                  [accept] {
                    if (accept) accept.Get()->Accept();
                  });
  // Shown by the loading sequence only when consent is missing.
  dimmer.SetActive(false);
  return panel;
}

}  // namespace

void BuildLoadingScene(GameSetup& setup) {
  engine::GameObject& canvas = widgets::Canvas("Canvas");
  widgets::Fill("Background", canvas.transform(), kDeepSea);
  widgets::LocalizedLabel("Title", canvas.transform(), {0.5f, 0.5f}, {0.0f, 260.0f}, {1000.0f, 200.0f}, "game_title",
                          110.0f)
      .SetColor(kText);
  widgets::Element("Diver", canvas.transform(), {0.5f, 0.5f}, {0.0f, -40.0f}, {260.0f, 260.0f})
      .AddComponent<engine::Image>()
      .sprite = "scene_diver";
  const auto& movedAside = engine::PlayerPrefs::Store().OpenProblemFound();
  // The view is created with or without a message, and before the boot check below, so a problem
  // found on opening the save is passed on even when the error screen appears.
  SaveStatusView::Create(movedAside ? std::optional<std::string>(movedAside->Message()) : std::nullopt);
  // Either condition is enough. Missing catalogues without a stated problem get the fallback text,
  // and the return keeps the code below from dereferencing a null pointer.
  if (setup.bootProblem || !setup.catalogues) {
    BootErrorScreen::Show(setup.bootProblem.value_or("The designer data is missing."));
    return;
  }

  engine::Text& progress = widgets::Label("LoadingText", canvas.transform(), {0.5f, 0.0f}, {0.0f, 260.0f},
                                          {800.0f, 100.0f}, "", 52.0f);
  progress.SetColor(kText);

  engine::GameObject& loadingObject = engine::CreateGameObject("Loading");
  // The switcher and the loader are created before Loading, whose fields are set to them below.
  auto& switcher = loadingObject.AddComponent<SceneSwitcher>();
  auto& loader = loadingObject.AddComponent<PlayerDataLoader>();
  Catalogues& catalogues = *setup.catalogues;
  // The loader gets addresses, not copies, so the catalogues must outlive it.
  loader._possibleFish = &catalogues._ingredientsPreset;
  loader._questLibrary = &catalogues._questLibrary;
  loader._skinsData = &catalogues._skinsData;
  // The clock keeps its own object: Init() carries it over every later scene load.
  auto& clock = engine::CreateGameObject("InGameTime").AddComponent<InGameTimeManager>();

  auto& loading = loadingObject.AddComponent<Loading>();
  loading._loadingText = progress;
  // The panel arrives inactive, so its dimmer covers nothing until it is switched on.
  loading._gdpr = BuildConsentPanel(canvas.transform());
  loading._consentForm = std::make_shared<engine::ConsentForm>();
  loading._sceneSwitcher = switcher;
  loading._playerDataLoader = loader;
  loading._timeManager = clock;
  loading._services = MakeBootServices(setup);
  // Nothing in this callback runs while the scene is built; the mixer is fetched only when it is
  // called. Graphics have a callback of their own, so the two can be applied at different moments.
  loading._loadSettings = [] {
    SettingsApp::LoadSettings(engine::AudioMixer::Main());
    InstallFPSCounter();
  };
  loading._loadGraphics = [] { SettingsApp::LoadGraphics(); };
}

}  // namespace game
