// A whole evening of the largest shipped timetable, served by the bar's automatic
// controller with the use key pressed four times a second, in fixed 1/60 s frames with
// no rendering. The figure is how many times faster than real time the evening runs.
#include "bar/AutomaticBarController.h"
#include "bar/Cook.h"
#include "bar/CustomerSpawner.h"
#include "bar/SushiResultView.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/SceneIndexConsts.h"
#include "shell/SceneSwitcher.h"
#include "support/GameDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace {

bool ResultShown() {
  game::SushiResultView* view = game::SushiResultView::Instance();
  return view && view->_parent && view->_parent->activeSelf();
}

void BM_BarEveningLargestPreset(benchmark::State& state) {
  double simulated = 0.0;
  double wall = 0.0;
  int guests = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::GameDriver game;
    game.Start();
    game.RunSeconds(0.2);
    game.Tap(test::GameDriver::T("consent_accept"));
    if (!game.WaitForScene(game::SceneIndexConsts::DIVE)) throw std::runtime_error("no dive");
    // A seasoned player: every timetable seen, the wasabi board at hand.
    game::PlayerData::Instance->WasabiBoardUnlocked = true;
    game::PlayerDataSaver::Save();
    engine::PlayerPrefs::SetInt(game::Cook::kWasabiTutorialKey, 1);
    engine::PlayerPrefs::SetInt(game::CustomerSpawner::kBarOpenCountKey, 7);
    engine::FindObjectOfType<game::SceneSwitcher>()->LoadSushiScene();
    if (!game.WaitForScene(game::SceneIndexConsts::SUSHI)) throw std::runtime_error("no bar");
    // The dive's result comes first and holds the bar still until it is closed.
    game.RunFrames(2);
    if (game.Shows(test::GameDriver::T("dive_result_title"))) game.Tap(test::GameDriver::T("ok"));
    auto* spawner = engine::FindObjectOfType<game::CustomerSpawner>();
    auto* cook = engine::FindObjectOfType<game::Cook>();
    game.Find("AutomaticBarController")->GetComponent<game::AutomaticBarController>()->SetEnabled(true);
    auto arrived = game::CustomerSpawner::OnCustomerSpawned.Subscribe([&](game::BarCustomer&, std::int32_t) { ++guests; });
    const double start = engine::Time::timeAsDouble();
    const auto began = std::chrono::steady_clock::now();
    state.ResumeTiming();

    spawner->StartSpawn();
    for (int frame = 0; !ResultShown() && frame < 60 * 600; ++frame) {
      // The board game's refill, until that game is part of the bar.
      if (cook->NotEnoughWasabi()) cook->SetWasabiAmount(1.0f);
      if (frame % 15 == 0) engine::Input::FeedKey(engine::Key::Space, true);
      if (frame % 15 == 1) engine::Input::FeedKey(engine::Key::Space, false);
      game.RunFrames(1);
    }

    state.PauseTiming();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    simulated += engine::Time::timeAsDouble() - start;
    if (!ResultShown()) throw std::runtime_error("the evening did not end");
    state.ResumeTiming();
  }
  state.counters["guests"] = benchmark::Counter(static_cast<double>(guests), benchmark::Counter::kAvgIterations);
  state.counters["game_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  state.counters["x_realtime"] = wall > 0.0 ? simulated / wall : 0.0;
}
BENCHMARK(BM_BarEveningLargestPreset)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
