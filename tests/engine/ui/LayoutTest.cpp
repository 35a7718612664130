/*
 * Checks the layout arithmetic first and then the components that apply it. The LinearLayout and
 * GridLayout tests pass settings, a container size and child sizes or a count, and compare the
 * returned rectangles with worked numbers. The scene tests build groups under a canvas of 1080 x
 * 1920 and either force a rebuild or let a raycast trigger the layout. The last test counts the
 * passes of a column to show that layout work is done after a change and not repeated without one.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Alignment;
using engine::Rect;
using engine::Vector2;

// Compares field by field with float tolerance. A size mismatch leaves this helper, so the loop
// cannot index past the shorter list; the calling test still goes on.
void ExpectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(actual[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(actual[i].y, expected[i].y);
    EXPECT_FLOAT_EQ(actual[i].width, expected[i].width);
    EXPECT_FLOAT_EQ(actual[i].height, expected[i].height);
  }
}

// Containers below are 300 x 400; rectangles have their origin at the bottom-left.
const Vector2 kContainer(300, 400);
const engine::Padding kPadding{10, 20, 30, 40};  // left, right, top, bottom

TEST(LinearLayoutTest, ColumnStacksFromTheTopWithPaddingAndSpacing) {
  engine::LinearLayoutSettings column;
  column.padding = kPadding;
  column.spacing = 5;
  const std::vector<Vector2> sizes{{100, 50}, {80, 60}};
  // The first child starts at 400 - 30 - 50 = 320; the second lies a gap of 5 and its own 60
  // lower, at 255.
  ExpectRects(engine::LinearLayout(column, kContainer, sizes), {{10, 320, 100, 50}, {10, 255, 80, 60}});

  column.childAlignment = Alignment::BottomRight;  // 215 spare units below the block
  // Both move down by the spare 215. Each child is aligned by its own width: 300 - 20 - 100 = 180
  // and 300 - 20 - 80 = 200.
  ExpectRects(engine::LinearLayout(column, kContainer, sizes), {{180, 105, 100, 50}, {200, 40, 80, 60}});

  column.reverseArrangement = true;
  // Results stay in input order: the first child now has the bottom place at 40, and the second
  // sits above it at 40 + 50 + 5 = 95.
  ExpectRects(engine::LinearLayout(column, kContainer, sizes), {{180, 40, 100, 50}, {200, 95, 80, 60}});
}

TEST(LinearLayoutTest, RowControlsAndExpandsChildSizes) {
  engine::LinearLayoutSettings row;
  row.vertical = false;
  row.padding = kPadding;
  row.spacing = 10;
  row.childAlignment = Alignment::Center;
  const std::vector<Vector2> sizes{{50, 50}, {70, 100}};

  // Inner area 270 x 330: the pair takes 130, centred.
  ExpectRects(engine::LinearLayout(row, kContainer, sizes), {{80, 180, 50, 50}, {140, 155, 70, 100}});

  // Sizes controlled and expanded: 140 spare units shared, full inner height.
  row.controlChildWidth = row.controlChildHeight = true;
  row.expandChildWidth = row.expandChildHeight = true;
  // Each child gets 70 of the spare units: 50 + 70 = 120 and 70 + 70 = 140. The second starts at
  // 10 + 120 + 10 = 140.
  ExpectRects(engine::LinearLayout(row, kContainer, sizes), {{10, 40, 120, 330}, {140, 40, 140, 330}});

  // Expanded slots without size control: each child centred in its wider slot.
  row.controlChildWidth = row.controlChildHeight = false;
  // The slots stay 120 and 140 wide: 10 + (120 - 50) / 2 = 45 and 140 + (140 - 70) / 2 = 175.
  ExpectRects(engine::LinearLayout(row, kContainer, sizes), {{45, 180, 50, 50}, {175, 155, 70, 100}});

  // Along the row 50 + 10 + 70 plus 30 of padding; across it the taller child's 100 plus 70 of
  // padding.
  EXPECT_EQ(engine::LinearPreferredSize(row, sizes), Vector2(160, 170));
}

TEST(GridLayoutTest, FillsRowsFromTheTopLeft) {
  engine::GridLayoutSettings grid;
  grid.padding = kPadding;
  grid.cellSize = Vector2(80, 50);
  grid.spacing = Vector2(5, 10);

  // 270 inner units hold three columns of 80 with gaps of 5 (250).
  ExpectRects(engine::GridLayout(grid, kContainer, 4),
              {{10, 320, 80, 50}, {95, 320, 80, 50}, {180, 320, 80, 50}, {10, 260, 80, 50}});

  grid.constraint = engine::GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = Alignment::Top;  // block 165 wide in 270: 52.5 to each side
  // The lone cell of the second row keeps the block's left column, 10 + 52.5 = 62.5, instead of
  // being centred by itself.
  ExpectRects(engine::GridLayout(grid, kContainer, 3), {{62.5f, 320, 80, 50}, {147.5f, 320, 80, 50}, {62.5f, 260, 80, 50}});
  EXPECT_EQ(engine::GridPreferredSize(grid, kContainer, 3), Vector2(195, 180));

  grid.constraint = engine::GridConstraint::FixedRowCount;
  grid.constraintCount = 2;
  grid.childAlignment = Alignment::TopLeft;
  // Two rows for three cells need two columns; the cells still fill row by row.
  ExpectRects(engine::GridLayout(grid, kContainer, 3), {{10, 320, 80, 50}, {95, 320, 80, 50}, {10, 260, 80, 50}});
}

class LayoutGroupTest : public test::UiTest {};

TEST_F(LayoutGroupTest, FittedListGrowsWithItsRowsAndPlacesThem) {
  auto& list = Rt(engine::CreateUIObject("List", &canvasRect()));
  list.SetAnchors(Vector2(0, 1), Vector2(1, 1));
  // With the pivot on the top edge, the fitted height grows downwards and the top stays in place.
  list.SetPivot(Vector2(0.5f, 1));
  list.SetSizeDelta(Vector2(-80, 0));  // 1000 wide, 40 from each side, at the top
  auto& group = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  group.padding = engine::Padding{0, 0, 10, 10};
  group.spacing = 20;
  group.controlChildWidth = group.expandChildWidth = true;
  auto& fitter = list.gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter.verticalFit = engine::FitMode::PreferredSize;

  std::vector<engine::RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    auto& row = Rt(engine::CreateUIObject("Row", &list));
    row.SetSizeDelta(Vector2(200, 100));
    rows.push_back(&row);
  }
  rows[1]->gameObject().SetActive(false);  // hidden rows take no room

  engine::LayoutRebuilder::ForceRebuild(canvasRect());
  // Two shown rows make 10 + 100 + 20 + 100 + 10 = 240.
  EXPECT_EQ(list.worldRect().size(), Vector2(1000, 240));
  // The canvas is 1920 high, so the rows start below the padding at 1910; the second shown row has
  // its lower edge at 1910 - 100 - 20 - 100.
  EXPECT_EQ(rows[0]->worldRect().min(), Vector2(40, 1910 - 100));
  EXPECT_EQ(rows[0]->worldRect().size(), Vector2(1000, 100));
  EXPECT_EQ(rows[2]->worldRect().min(), Vector2(40, 1910 - 220));

  rows[0]->SetAsLastSibling();
  engine::LayoutRebuilder::ForceRebuild(canvasRect());
  // With the first row moved last and the second hidden, the third takes the top place.
  EXPECT_EQ(rows[2]->worldRect().min(), Vector2(40, 1910 - 100));
}

TEST_F(LayoutGroupTest, GridGivesEveryChildTheCellSize) {
  auto& panel = Rt(Box("Panel", canvasRect(), Rect(0, 0, 300, 400)));
  auto& grid = panel.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = Vector2(100, 100);
  auto& a = Rt(engine::CreateUIObject("A", &panel));
  auto& b = Rt(engine::CreateUIObject("B", &panel));
  // A size that the grid has to overwrite with its cell size.
  a.SetSizeDelta(Vector2(10, 10));
  engine::LayoutRebuilder::ForceRebuild(panel);
  EXPECT_EQ(a.worldRect(), Rect(0, 300, 100, 100));
  EXPECT_EQ(b.worldRect(), Rect(100, 300, 100, 100));
}

// A column that counts its layout passes.
class CountingColumn : public engine::VerticalLayoutGroup {
 public:
  void PlaceChildren() override {
    ++passes;
    VerticalLayoutGroup::PlaceChildren();
  }
  int passes = 0;
};

// Raycasts run the layout only after a change; each change still shows at the next one.
TEST_F(LayoutGroupTest, RaycastsLayOutOnlyAfterAChange) {
  using Rows = std::vector<engine::RectTransform*>;
  // The change gets the row list by reference, so the case that adds a row also extends the list
  // that is checked afterwards.
  struct Case {
    std::string change;
    std::function<void(engine::RectTransform& column, Rows& rows)> apply;
    std::vector<float> tops;  // the rows' top edges afterwards, canvas units (0: destroyed)
    // Whether the change must cause another pass. Moving the whole column carries its rows along,
    // so that case expects none.
    bool relayout = true;
  };
  // A row that is hidden or moved out keeps its old place at 1920 while the others close the gap;
  // a row moved by hand is put back.
  const std::vector<Case> cases{
      {"nothing", [](engine::RectTransform&, Rows&) {}, {1920, 1820, 1720}, false},
      {"a row added",
       [](engine::RectTransform& column, Rows& rows) {
         rows.push_back(&Rt(engine::CreateUIObject("Row", &column)));
         rows.back()->SetSizeDelta(Vector2(200, 100));
       },
       {1920, 1820, 1720, 1620}},
      {"a row hidden", [](engine::RectTransform&, Rows& rows) { rows[0]->gameObject().SetActive(false); },
       {1920, 1920, 1820}},
      {"a row destroyed", [](engine::RectTransform&, Rows& rows) { engine::Destroy(rows[1]->gameObject()); },
       {1920, 0, 1820}},
      {"a row taller", [](engine::RectTransform&, Rows& rows) { rows[0]->SetSizeDelta(Vector2(200, 150)); },
       {1920, 1770, 1670}},
      {"a row moved first", [](engine::RectTransform&, Rows& rows) { rows[2]->SetAsFirstSibling(); },
       {1820, 1720, 1920}},
      {"a row moved by hand", [](engine::RectTransform&, Rows& rows) { rows[1]->SetAnchoredPosition(Vector2(5, 5)); },
       {1920, 1820, 1720}},
      {"a row moved out",
       [](engine::RectTransform& column, Rows& rows) { rows[0]->SetParent(column.parent()); },
       {1920, 1920, 1820}},
      {"the column moved down", [](engine::RectTransform& column, Rows&) { column.SetAnchoredPosition(Vector2(0, -300)); },
       {1620, 1520, 1420}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    auto& column = Rt(engine::CreateUIObject("Column", &canvasRect()));
    column.SetAnchors(Vector2(0, 1), Vector2(1, 1));
    column.SetPivot(Vector2(0.5f, 1));
    column.SetSizeDelta(Vector2(0, 600));
    auto& group = column.gameObject().AddComponent<CountingColumn>();
    Rows rows;
    for (int i = 0; i < 3; ++i) {
      rows.push_back(&Rt(engine::CreateUIObject("Row", &column)));
      rows.back()->SetSizeDelta(Vector2(200, 100));
    }
    // Called for its side effect: it runs the layout still pending from the set-up, so the count
    // read next is a baseline.
    engine::RaycastUI(Vector2(10, 10));
    const int settled = group.passes;
    engine::RaycastUI(Vector2(10, 10));
    EXPECT_EQ(group.passes, settled) << "nothing changed, yet the layout ran";

    c.apply(column, rows);
    engine::RaycastUI(Vector2(10, 10));
    EXPECT_EQ(group.passes > settled, c.relayout);
    ASSERT_EQ(rows.size(), c.tops.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // A destroyed row has no rectangle to check; its 0 just keeps the two lists the same length.
      if (!rows[i]->IsAlive()) continue;
      EXPECT_FLOAT_EQ(rows[i]->worldRect().yMax(), c.tops[i]) << "row " << i;
    }
    engine::Destroy(column.gameObject());
    // A row moved out is no longer a child of the column, so it has to be destroyed by itself
    // before the next case.
    for (engine::RectTransform* row : rows)
      if (row->IsAlive()) engine::Destroy(row->gameObject());
  }
}

}  // namespace

