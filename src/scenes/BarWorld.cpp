/*
 * Builds the visible bar from a BarLayout: decorations, cook, bin, seats, player, menu signs and
 * camera, and the prefabs that make guests later. Two helpers create the positioned objects and
 * sprites that the other builders combine. Behaviour sits in components that are joined through
 * events, so the cook, the player and each guest announce what happens, and animations, sounds and
 * displays react. BuildBarWorld fixes the order of construction and returns pointers to the parts
 * that the scene and the HUD connect further. The camera stands at negative z, so a smaller z is
 * nearer to the viewer, and sorting orders settle what is drawn on top.
 */
#include "scenes/BarWorld.h"

#include "bar/BarCamera.h"
#include "bar/BarPlayerInput.h"
#include "bar/CookAnimations.h"
#include "bar/CookDishViewer.h"
#include "bar/CustomerAnimations.h"
#include "bar/CustomerSounds.h"
#include "bar/Dish.h"
#include "bar/MenueSign.h"
#include "bar/MenueView.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/math/Gradient.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Rig.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/WorldText.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The position is relative to the parent; with a null parent the object stands at the scene root
// and it is a world position.
GameObject& Object(const std::string& name, engine::Transform* parent, Vector3 local) {
  GameObject& object = engine::CreateGameObject(name, parent);
  object.transform().SetLocalPosition(local);
  return object;
}

// Each sprite gets an object of its own under the parent. An empty sprite name makes a blank
// renderer whose picture is set later, as for dishes and faces.
engine::SpriteRenderer& Sprite(const std::string& name, engine::Transform* parent, Vector3 local,
                               const std::string& sprite, Vector2 size, int order = 0) {
  auto& renderer = Object(name, parent, local).AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.sortingOrder = order;
  return renderer;
}

/// A ring under something usable, shown while the player faces it.
void HighlightRing(BarInteractable& usable, Vector3 local) {
  // Order 3 puts the ring above the guest, cook and bin bodies, which use 2. It starts inactive,
  // so nothing looks selected before the first highlight event.
  engine::SpriteRenderer& ring = Sprite("Highlight", &usable.transform(), local, "bar_highlight", {1.1f, 0.35f}, 3);
  GameObject& ringObject = ring.gameObject();
  ringObject.SetActive(false);
  engine::Ref<GameObject> shown = &ringObject;
  usable._onHighlight.Bind(engine::Ref<BarInteractable>(usable), [shown](bool on) {
    if (shown) shown->SetActive(on);
  }).Release();
}

void BuildCamera(const BarLayout& layout, engine::Transform& player) {
  // Starts level with the player's start position, raised and pulled back along negative z.
  // BarCamera then follows the player between the layout's two x limits.
  GameObject& object = Object("Main Camera", nullptr, {layout.playerX, layout.cameraHeight, -layout.cameraDistance});
  object.tag = engine::Camera::kMainCameraTag;
  object.transform().SetLocalEulerAngles({layout.cameraPitch, 0.0f, 0.0f});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetFieldOfView(layout.fieldOfView);
  camera.backgroundColor = engine::Color{0.12f, 0.08f, 0.06f, 1.0f};
  auto& follow = object.AddComponent<BarCamera>();
  follow._target = &player;
  follow._minX = layout.cameraMinX;
  follow._maxX = layout.cameraMaxX;
}

/// The cook's knife hand and free hand, chopping while a dish cooks, with the chopping
/// sound and a bell for a finished dish.
void BuildCookHands(Cook& cook) {
  // The hands are children of the cook, so their positions are offsets from its body, and order 4
  // draws them over it.
  engine::Transform* self = &cook.transform();
  auto& hands = cook.gameObject().AddComponent<CookAnimations>();
  hands._rig = &cook.gameObject().AddComponent<engine::Rig>();
  hands._rightTarget = &Sprite("RightHand", self, {0.5f, -0.3f, -0.35f}, "bar_knife", {0.45f, 0.45f}, 4).transform();
  hands._leftTarget = &Sprite("LeftHand", self, {-0.3f, -0.4f, -0.35f}, "bar_cook_hand", {0.35f, 0.35f}, 4).transform();
  hands._source = &cook.gameObject().AddComponent<engine::AudioSource>();
  hands._source->playOnAwake = false;
  // The bell has a source of its own, apart from the one used for chopping, because a finished
  // dish stops the chopping and rings at the same moment.
  hands._onReadySource = &Object("Bell", self, {}).AddComponent<engine::AudioSource>();
  hands._onReadySource->playOnAwake = false;
  const engine::SoundBank& bank = engine::SoundBank::Current();
  hands._cookingSound = bank.Clip("cook_chopping");
  hands._onReadySound = bank.Clip("cook_ready");
  engine::Ref<CookAnimations> work = &hands;
  cook._events._onDishCookStarted.Bind(work, [work](const Dish&) {
    work->StartCooking();
    work->StartCookingSounds();
  }).Release();
  // A cooked dish ends the chopping and rings the bell. The _onCookEnded handler below does the
  // same without the bell, for cooking that stops with no dish to announce.
  cook._events._onCooked.Bind(work, [work](const Dish&) {
    work->PlayerIdle();
    work->StopCookingSounds();
    work->OnReady();
  }).Release();
  cook._animEvents._onCookEnded.Bind(work, [work] {
    work->PlayerIdle();
    work->StopCookingSounds();
  }).Release();
}

/// Three slots stacked over the cook's head, nearest first: the dishes waiting for the
/// player, then the orders, the one being cooked with its time running out. A row
/// along the counter would cover the order bubbles of the guests in the first seats.
void BuildCookDishes(Cook& cook) {
  GameObject& column = Object("Dishes", &cook.transform(), {0.25f, 1.05f, -0.3f});
  auto& viewer = column.AddComponent<CookDishViewer>();
  viewer._cook = &cook;
  for (int i = 0; i < 3; ++i) {
    // The slots rise in steps of 0.8, to 0, 0.8 and 1.6, which leaves 0.1 between backs that are
    // 0.7 high.
    GameObject& slot = Object("Slot" + std::to_string(i), &column.transform(), {0.0f, 0.8f * static_cast<float>(i), 0.0f});
    Sprite("Back", &slot.transform(), {}, "bar_bubble", {0.7f, 0.7f}, 5);
    // The icon and the timer are named from the viewer's own fields, not with literals, so the
    // names used here and in the viewer cannot drift apart.
    Sprite(viewer._iconImageName, &slot.transform(), {0.0f, 0.03f, -0.02f}, "", {0.5f, 0.5f}, 6);
    engine::SpriteRenderer& track = Sprite("Track", &slot.transform(), {0.0f, -0.42f, -0.02f}, "bar_turbo", {0.6f, 0.09f}, 6);
    track.color = engine::Color{0.2f, 0.12f, 0.08f, 0.8f};
    // Pivoted at its left end, so the fill shrinks towards it.
    GameObject& timer = Object(viewer._timerImageName, &slot.transform(), {-0.3f, -0.42f, -0.04f});
    // The fill is 0.6 wide and sits 0.3 right of its parent, so its left edge lies on the parent's
    // origin. Scaling the parent to half its width makes the fill span -0.3 to 0 in the slot
    // instead of -0.3 to 0.3.
    Sprite("Fill", &timer.transform(), {0.3f, 0.0f, 0.0f}, "bar_turbo", {0.6f, 0.09f}, 7).color =
        engine::Color{0.98f, 0.72f, 0.26f, 1.0f};
    // Added once the slot has its icon and timer children, and in order from the lowest slot up.
    viewer._displayers.emplace_back(slot);
  }
  engine::Ref<CookDishViewer> view = &viewer;
  // Every change to the cook's dishes leads to a full redraw, so the dish passed by the event is
  // not needed. The two events below that carry no dish bind Render directly.
  const auto redraw = [view](const Dish&) { view->Render(); };
  cook._events._onDishGot.Bind(view, redraw).Release();
  cook._events._onDishCookStarted.Bind(view, redraw).Release();
  cook._events._onCooked.Bind(view, redraw).Release();
  cook._events._onDishClaimed.Bind(view, redraw).Release();
  cook._events._onCleared.Bind(view, &CookDishViewer::Render).Release();
  cook._animEvents._onCookEnded.Bind(view, &CookDishViewer::Render).Release();
}

// The limits and the body come first, then the ring, the hands and the dish column, which all hang
// from the cook's transform and move with it.
Cook& BuildCook(const BarLayout& layout, engine::Transform* parent) {
  GameObject& object = Object("Cook", parent, {layout.cookX, layout.height + 0.45f, 0.2f});
  Sprite("Body", &object.transform(), {}, "bar_cook", {1.3f, 1.3f}, 2);
  auto& cook = object.AddComponent<Cook>();
  cook._maxCookedDish = layout.maxCookedDish;
  cook._wasabiPerDish = layout.wasabiPerDish;
  HighlightRing(cook, {0.0f, -0.7f, -0.3f});
  BuildCookHands(cook);
  BuildCookDishes(cook);
  return cook;
}

// Carries the player's components out of BuildPlayer so that BuildBarWorld can connect them and
// copy them into BarWorld. The pointers own nothing; the components belong to the player's
// objects.
struct Player {
  PlayerInteraction* hand;
  BarPlayerMovement* movement;
  BarPlayerView* view;
  TurboBarViewer* turbo;
};

// Creates the player with movement, hand, input and views on it, and joins them through events.
// The hand does not know the bar's places yet: BuildBarWorld sets them afterwards, so the result
// is not ready for use on its own.
Player BuildPlayer(const BarLayout& layout, engine::Transform* parent) {
  GameObject& object = Object("Player", parent, {layout.playerX, layout.height + 0.4f, 0.0f});
  auto& movement = object.AddComponent<BarPlayerMovement>();
  movement._speed = layout.playerSpeed;
  movement._turboModifier = layout.turboModifier;
  movement._maxTurboTime = layout.maxTurboTime;
  movement._turboCooldown = layout.turboCooldown;
  // The walkway limits come from the layout and are separate from the camera's, so the player can
  // be allowed further than the view follows.
  movement._minX = layout.walkwayMin;
  movement._maxX = layout.walkwayMax;
  auto& hand = object.AddComponent<PlayerInteraction>();
  hand._treshold = layout.reach;
  auto& input = object.AddComponent<BarPlayerInput>();
  // Input holds no state of the bar; it is given the movement and the hand that it acts on.
  input._movement = &movement;
  input._interaction = &hand;

  auto& view = object.AddComponent<BarPlayerView>();
  // Drawn over the guests: a front-row guest would otherwise hide the player standing behind.
  view._body = &Sprite("Body", &object.transform(), {}, "bar_player", {1.3f, 1.3f}, 3);
  // An empty parent holds both the plate and the dish, so one SetActive call switches the two
  // together. It starts hidden because the player begins with empty hands.
  GameObject& plate = Object("Plate", &object.transform(), {0.0f, 0.0f, -0.35f});
  Sprite("Plate", &plate.transform(), {}, "bar_plate", {0.7f, 0.7f}, 5);
  view._plateDish = &Sprite("Dish", &plate.transform(), {0.0f, 0.1f, -0.02f}, "", {0.5f, 0.5f}, 6);
  view._plate = &plate;
  plate.SetActive(false);

  auto& turbo = Object("Turbo", &object.transform(), {1.1f, 0.0f, 0.0f}).AddComponent<TurboBarViewer>();
  turbo._image = &Sprite("Bar", &turbo.transform(), {}, "bar_turbo", {0.12f, 0.9f}, 6);
  // Green at 0 and red at 1, opaque throughout.
  turbo._gradient = engine::Gradient({{engine::Color{0.3f, 0.9f, 0.4f, 1.0f}, 0.0f}, {engine::Color{1.0f, 0.3f, 0.2f, 1.0f}, 1.0f}},
                                     {{1.0f, 0.0f}, {1.0f, 1.0f}});
  engine::Ref<TurboBarViewer> turboRef = &turbo;
  movement._onTurboProgress.Bind(turboRef, &TurboBarViewer::UpdateColor).Release();
  // _onMove has two listeners, the turbo bar here and the player's view on the next line.
  movement._onMove.Bind(turboRef, &TurboBarViewer::OnJoysticMove).Release();
  movement._onMove.Bind(engine::Ref<BarPlayerView>(view), &BarPlayerView::OnMove).Release();
  hand._onDishChange.Bind(engine::Ref<BarPlayerView>(view), &BarPlayerView::OnDishChange).Release();
  return {&hand, &movement, &view, &turbo};
}

void BuildMenuSigns(const BarLayout& layout, DishStorage& dishes, engine::Transform* parent) {
  auto& view = Object("MenuSigns", parent, {}).AddComponent<MenueView>();
  view._dishStorage = &dishes;
  int index = 0;
  // The boards hang from the bar's root and not from the MenuSigns object, so the layout positions
  // are relative to the bar. Names count up from Sign0 in layout order.
  for (const Vector3& position : layout.menuSigns) {
    GameObject& board = Object("Sign" + std::to_string(index++), parent, position);
    // The negative orders keep the signs behind stools and characters: board -5, icon -4,
    // out-of-stock mark -3, against -1 for stools and 2 or more for bodies.
    Sprite("Board", &board.transform(), {}, "bar_sign_board", {1.7f, 1.3f}, -5);
    auto& sign = board.AddComponent<MenueSign>();
    sign._iconRenderer = &Sprite("Icon", &board.transform(), {0.0f, 0.18f, -0.02f}, "", {0.75f, 0.75f}, -4);
    engine::Text& amount = WorldText("Amount", &board.transform(), {0.0f, -0.42f, -0.02f}, {1.6f, 0.4f}, 0.34f);
    amount.SetColor(engine::Color{0.25f, 0.15f, 0.1f, 1.0f});
    sign._amountText = &amount;
    GameObject& empty = Sprite("OutOfStock", &board.transform(), {0.0f, 0.15f, -0.04f}, "bar_out_of_stock",
                               {0.6f, 0.6f}, -3)
                            .gameObject();
    empty.SetActive(false);
    sign._outOfStock = &empty;
    view._signs.emplace_back(sign);
  }
}

/// A guest of type T drawn from `looks`: an order bubble with the dish, a face and a
/// line of text when leaving, eating with both hands, its sounds.
template <class T>
T& BuildGuest(const std::string& name, const BarLayout& layout, const std::vector<std::string>& looks) {
  // T must offer the speed, order time, bubble, image and events used below and must convert to
  // BarInteractable for the highlight ring; BarCustomer and QuestCustomer are the two types it is
  // used with.
  GameObject& object = engine::CreateGameObject(name);
  engine::Transform* self = &object.transform();
  auto& guest = object.AddComponent<T>();
  guest._speed = layout.guestSpeed;
  guest._orderTime = layout.guestOrderTime;
  HighlightRing(guest, {0.0f, -0.35f, -0.3f});

  auto& animations = object.AddComponent<CustomerAnimations>();
  animations._customer = &guest;
  GameObject& graphics = Object("Graphics", self, {0.0f, 0.55f, 0.0f});
  // Every look becomes a sprite at the same spot, gathered in _skins in the order of the list.
  // With a single look, as for quest guests, there is one skin.
  for (const std::string& look : looks) {
    GameObject& skin = Sprite(look, &graphics.transform(), {}, look, {1.3f, 1.3f}, 2).gameObject();
    animations._skins.emplace_back(skin);
  }
  animations._rig = &object.AddComponent<engine::Rig>();
  animations._leftTarget = &Object("LeftHand", &graphics.transform(), {-0.35f, -0.3f, -0.1f}).transform();
  animations._rightTarget = &Object("RightHand", &graphics.transform(), {0.35f, -0.3f, -0.1f}).transform();
  animations._mouthTarget = &Object("Mouth", &graphics.transform(), {0.0f, 0.05f, -0.1f}).transform();
  animations._happy = layout.happyFace;
  animations._sad = layout.sadFace;
  animations._emoji = &Sprite("Face", self, {0.5f, 1.45f, -0.2f}, "", {0.6f, 0.6f}, 7);
  engine::Text& line = WorldText("Reaction", self, {0.0f, 2.1f, -0.2f}, {2.6f, 0.45f}, 0.32f);
  // Keeps a long reaction inside the 2.6 wide box by choosing a size between 0.12 and 0.28.
  line.enableAutoSizing = true;
  line.fontSizeMin = 0.12f;
  line.fontSizeMax = 0.28f;
  animations._emojiText = &line;

  // The dish is a child of the bubble, so hiding the bubble hides the order too. Order 6 for the
  // bubble and 7 for the dish put both above the player's body at 3.
  GameObject& bubble = Sprite("Bubble", self, {0.0f, 1.55f, -0.15f}, "bar_bubble", {0.8f, 0.8f}, 6).gameObject();
  guest._bubble = &bubble;
  guest._image = &Sprite("Dish", &bubble.transform(), {0.0f, 0.0f, -0.02f}, "", {0.55f, 0.55f}, 7);

  auto& sounds = object.AddComponent<CustomerSounds>();
  sounds._source = &object.AddComponent<engine::AudioSource>();
  const engine::SoundBank& bank = engine::SoundBank::Current();
  sounds._onFoodGot = bank.Clip("customer_food_got");
  sounds._eatSounds = {bank.Clip("customer_eat_0"), bank.Clip("customer_eat_1")};
  // One entry per skin, so this loop has to run after the skins are made. All entries use the same
  // clip for now, but the pairing allows a voice for each look.
  for (const auto& skin : animations._skins) {
    sounds._angrySounds.push_back({skin, bank.Clip("customer_angry")});
  }

  // The reactions each moment of the visit plays.
  engine::Ref<CustomerAnimations> anim = &animations;
  engine::Ref<CustomerSounds> voice = &sounds;
  guest._events._onSit.Bind(anim, &CustomerAnimations::RotateToTable).Release();
  guest._events._onInteractablle.Bind(anim, &CustomerAnimations::StartLeaveSlider).Release();
  guest._events._onFoodGot.Bind(anim, &CustomerAnimations::StartEating).Release();
  guest._events._onFoodGot.Bind(voice, &CustomerSounds::PlayerEatSound).Release();
  guest._events._onOutOfTime.Bind(voice, &CustomerSounds::PlayAngrySound).Release();
  guest._events._onLeave.Bind(anim, &CustomerAnimations::OnLeave).Release();
  guest._events._onLeave.Bind(anim, &CustomerAnimations::PlayIdle).Release();
  return guest;
}

}  // namespace

// The order matters: places need the cook and the bin, the player's hand needs the places, the
// signs need the dish storage, and the camera needs the player's transform.
BarWorld BuildBarWorld(const BarLayout& layout) {
  BarWorld world;
  GameObject& root = engine::CreateGameObject("Bar");
  engine::Transform* parent = &root.transform();
  for (const BarLayout::Decoration& decoration : layout.decorations) {
    Sprite(decoration.sprite, parent, decoration.position, decoration.sprite, decoration.size, decoration.sortingOrder);
  }

  Cook& cook = BuildCook(layout, parent);
  auto& bin = Object("Bin", parent, {layout.binX, layout.height + 0.1f, 0.2f}).AddComponent<TrashBin>();
  Sprite("Body", &bin.transform(), {}, "bar_bin", {0.9f, 0.9f}, 2);
  HighlightRing(bin, {0.0f, -0.5f, -0.3f});

  auto& places = Object("Places", parent, {}).AddComponent<BarInterractionPlaces>();
  places._height = layout.height;
  places._frontLine = layout.frontLine;
  places._backLine = layout.backLine;
  places._spawnPointX = layout.spawnPointX;
  places._cook = &cook;
  places._trashBin = &bin;
  // The cook and the bin get the same x here as their objects, so the spot where the player can
  // use them matches where they are drawn.
  places._cookPosition->_position = layout.cookX;
  places._trashPosition->_position = layout.binX;
  for (const BarLayout::Seat& seat : layout.seats) {
    auto place = std::make_shared<BarInterractionPlaces::Place>();
    place->_line = seat.line;
    place->_position = seat.x;
    places._places.push_back(place);
    // A seat on any line other than Back takes the front depth. The stool stands 0.05 farther from
    // the camera than that line, and its order of -1 keeps it behind the guest.
    const float depth = seat.line == BarInterractionPlaces::Line::Back ? layout.backLine : layout.frontLine;
    Sprite("Stool", parent, {seat.x, layout.height - 0.75f, depth + 0.05f}, "bar_counter_edge", {0.5f, 0.5f}, -1);
  }

  const Player player = BuildPlayer(layout, parent);
  player.hand->_barInterractionPlaces = &places;
  engine::Ref<TrashBin> binRef = &bin;
  // The bin also listens to the carried dish, next to the player's view, which BuildPlayer has
  // already bound to the same event.
  player.hand->_onDishChange.Bind(binRef, &TrashBin::OnDishChange).Release();

  auto& dishes = Object("DishStorage", parent, {}).AddComponent<DishStorage>();
  BuildMenuSigns(layout, dishes, parent);
  BuildCamera(layout, player.hand->transform());

  world.places = &places;
  world.cook = &cook;
  world.bin = &bin;
  world.player = player.hand;
  world.movement = player.movement;
  world.view = player.view;
  world.turbo = player.turbo;
  world.dishes = &dishes;
  return world;
}

// Nothing is built here: the prefab runs BuildGuest each time it makes a guest. It captures the
// layout by reference, so the layout must outlive the prefab, and later changes to it show in new
// guests.
engine::Prefab<BarCustomer> GuestPrefab(const BarLayout& layout) {
  return engine::Prefab<BarCustomer>(
      [&layout]() -> GameObject& { return BuildGuest<BarCustomer>("Guest", layout, layout.guestLooks).gameObject(); });
}

engine::Prefab<QuestCustomer> QuestGuestPrefab(const BarLayout& layout, const std::string& look) {
  // The look is copied into the lambda while the layout is only referenced, so the caller's string
  // may go away but the layout may not.
  return engine::Prefab<QuestCustomer>([&layout, look]() -> GameObject& {
    QuestCustomer& guest = BuildGuest<QuestCustomer>("QuestGuest", layout, {look});
    // The mark that tells a quest guest from the evening's walk-ins, over the order bubble.
    Sprite("QuestBadge", &guest.transform(), {0.0f, 2.2f, -0.2f}, layout.questBadge, {0.5f, 0.5f}, 8);
    // The badge is 0.5 high and centred at 2.2, so it starts at 1.95, exactly where the 0.8 high
    // bubble centred at 1.55 ends.
    return guest.gameObject();
  });
}

}  // namespace game
