// The level-selection view: a lazy grid of tiles in a scroll view.
#include "screens/levels/LevelScreens.h"

#include "platform/core/Entity.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/levels/CirclePlayAnimation.h"
#include "screens/packs/PackScreens.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/art/ArtCatalog.h"

namespace onestroke {

namespace {

// Builds the level-selection popup: the frame, a scroll list with a lazy grid, and one inactive
// tile that serves as the template for the others. The tile is made of two alternative views, a
// picture for won levels and a marker with a number for the rest, and the tile's own code switches
// between them. Scores, session, colour mode and thumbnails are only pointed to, so they must
// outlive the popup.
constexpr float kTile = 256;  // the template's design size; the grid fits it to the window

ui::Image* ImageOf(ui::RectTransform& rect, const Sprite& sprite) {
  auto* image = rect.entity().AddComponent<ui::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

LevelItemUI* BuildLevelTile(Entity& parent, const PopupKit& kit, const LevelSelectBindings& b) {
  ui::RectTransform* rect = AddRect(parent, "LevelTemplate", {0, 1}, {0, 0}, {kTile, kTile});
  Entity& e = rect->entity();
  e.SetActive(false);
  auto* tile = e.AddComponent<LevelItemUI>();
  tile->_rectTF = rect;
  auto* painter = e.AddComponent<UiColorPainter>();
  painter->colors = kit.colors;
  e.AddComponent<ui::Image>()->color = Color::Clear();  // catches the tap; the disc or the figure is the tile
  AddKitButton(e, kit);

  // A won level: its figure, with its number under it.
  ui::RectTransform* passed = AddCoveringRect(e, "Passed", 0);
  tile->passedViews = &passed->entity();
  ui::RectTransform* figure = AddCoveringRect(passed->entity(), "Figure", 0);
  figure->anchorMin = {0.08f, 0.24f};
  figure->anchorMax = {0.92f, 0.96f};
  tile->imgLvel = ImageOf(*figure, Sprite());
  tile->imgLvel->preserveAspect = true;
  tile->tvNumberPassed = AddLabel(passed->entity(), "Number", {0.5f, 0}, {0, kTile * 0.11f}, {kTile * 0.8f, kTile * 0.2f},
                                  34, true, UiColorRole::Text2, *painter);
  tile->tvNumberPassed->wrap = false;

  ui::RectTransform* normal = AddCoveringRect(e, "Normal", 0);
  tile->normalViews = &normal->entity();
  ui::RectTransform* marker = AddRect(normal->entity(), "Marker", {0.5f, 0.5f}, {0, 0}, {kTile * 0.62f, kTile * 0.62f});
  marker->anchorMin = {0.19f, 0.19f};
  marker->anchorMax = {0.81f, 0.81f};
  marker->sizeDelta = {0, 0};
  auto* playing = marker->entity().AddComponent<PausePlayLevelItem>();
  ui::RectTransform* ring = AddCoveringRect(marker->entity(), "Ring", 0);
  auto* pulse = ring->entity().AddComponent<CirclePlayAnimation>();
  pulse->imgCircle = ImageOf(*ring, ArtSprite(art_names::kDotRing));
  playing->imgAnimCircle = pulse;
  ui::RectTransform* disc = AddCoveringRect(marker->entity(), "Disc", 0);
  playing->imgBgCircle = ImageOf(*disc, RoundedPicture(160, 160, 80));
  tile->pausePlayLevelItem = playing;
  // Inside the disc: "Level 150" or a long translation is drawn smaller.
  tile->tvLevel = AddLabel(normal->entity(), "Number", {0.5f, 0.5f}, {0, 0}, {kTile * 0.54f, 80}, 40, true,
                           UiColorRole::Text1, *painter);
  tile->tvLevel->wrap = false;
  tile->tvLevel->minFontSize = 22;

  tile->txtLevelPrefix = "screens.levelPrefix";
  tile->inActiveColor = Color::FromHex("#E6E9F0");
  tile->activeColor = Color::FromHex("#FFC94D");
  tile->inActiveColorDark = Color::FromHex("#3A4150");
  tile->activeColorDark = Color::FromHex("#3F74E0");
  tile->isDarkMode = b.isDarkMode;
  tile->thumbnails = b.thumbnails;
  return tile;
}

}  // namespace

// Wires the popup's bindings and returns it; the list stays empty until a pack is opened. The
// title starts as an empty string and is replaced by the pack's name then.
PopupSelectLevel* BuildLevelSelect(Entity& layer, const PopupKit& kit, const LevelSelectBindings& b) {
  PopupFrame f = BuildPopupFrame(layer, "PopupSelectLevel", {0, 0}, "", kit);
  auto* popup = AttachPopup<PopupSelectLevel>(f);
  popup->popupSelectLevelInstance = b.instance;
  popup->gameViewInstance = b.session;
  popup->_levelScoreStore = b.scores;
  popup->txtTitle = f.title;

  ScrollList list = BuildScrollList(f.body->entity(), 0);
  list.content->pivot = {0, 1};  // the grid's positions count from the content's top-left corner
  popup->scrollRect = list.scroll;
  auto* lazy = list.viewport->entity().AddComponent<LazyLoadView>();
  lazy->viewPort = list.viewport;
  lazy->contentStore = list.content;
  popup->lazyLoadView = lazy;
  // Scrolling is what makes the lazy view bring in tiles for the rows that come into sight. The
  // handler holds a plain pointer, so the list and the lazy view must live and die together, as
  // they do inside one popup.
  list.scroll->onValueChanged.Subscribe([lazy](Vec2) { lazy->TriggerUpdateView(); });
  // The template hangs from the popup's body, not from the scrolled content, so it takes no place
  // among the grid's tiles.
  popup->_levelItem = BuildLevelTile(f.body->entity(), kit, b);
  return popup;
}

}  // namespace onestroke
