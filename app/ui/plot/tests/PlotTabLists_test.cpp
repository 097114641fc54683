// The plot tab's two lists: their columns and rows for the kinds of dataset
// the workbench meets, "Show all ", short series, fills that supersede one
// another, the wait cursor, a tab that goes while its fill runs; and the
// lists' events: row clicks, row colours and help tags.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/ui/plot/tests/ListGeometry.h"
#include "app/ui/plot/tests/PlotTabFixture.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/gui/Picture.h"

namespace marvist::plottest {
namespace {

// A logger file's kind of dataset: two thermistors, then per probe its
// voltage and pH (rows samples a minute apart), and a further logger column
// with fewer samples.
fw::Ref<pHDataset> Logger(int32_t rows) {
  auto ds = fw::New<pHDataset>();
  for (int32_t p = 0; p < 2; ++p) shelltest::AddProbe(*ds, "pH" + fw::Str(p + 1), {{kNov1 - 3600, 1, 0, 0}});
  AddSamples(*ds, Type::Thermistor, rows, 60, [](int32_t i) { return 20.0 + 0.001 * i; }, "Therm1");
  AddSamples(*ds, Type::Thermistor, rows, 60, [](int32_t i) { return 21.0 + 0.001 * i; }, "Therm2");
  for (int32_t p = 0; p < 2; ++p) {
    AddSamples(*ds, Type::SensorVoltage, rows, 60, [](int32_t i) { return -10.0 - 0.001 * i; },
               "Volt" + fw::Str(p + 1));
    AddSamples(*ds, Type::PH, rows, 60, [p](int32_t i) { return 7.0 + p + 0.0001 * i; }, "PH" + fw::Str(p + 1));
  }
  AddSamples(*ds, Type::LoggerColumn8, rows - 2, 60, [](int32_t i) { return 1.0 * i; }, "Column8");
  return ds;
}

// The date text of a sample `minutes` after 2010-11-01 00:00:00.
std::string MinuteText(int32_t minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "2010-11-%02d %02d:%02d:00", 1 + minutes / 1440, minutes / 60 % 24, minutes % 60);
  return text;
}

std::vector<std::string> Headings(const fw::Listbox& list) {
  std::vector<std::string> headings;
  for (int32_t c = 0; c < list.ColumnCount(); ++c) headings.push_back(list.Heading(c));
  return headings;
}

std::vector<std::string> Row(const fw::Listbox& list, int32_t row) {
  std::vector<std::string> cells;
  for (int32_t c = 0; c < list.ColumnCount(); ++c) cells.push_back(list.Cell(row, c));
  return cells;
}

// While it lives, a fill adds one row per turn of the event loop however fast
// the build runs: each yield outlasts the shortest time slice before the
// scheduler's own yield decides, so every yield gives way.
class RowByRow {
 public:
  RowByRow() {
    fw::Thread::SetTimeSlice(1);
    scheduler_ = fw::SetYieldHook([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      scheduler_();
    });
    EXPECT_TRUE(scheduler_) << "no thread has run yet";
    if (!scheduler_) fw::SetYieldHook(nullptr);
  }
  ~RowByRow() {
    if (scheduler_) fw::SetYieldHook(std::move(scheduler_));
    fw::Thread::SetTimeSlice(8);
  }
  RowByRow(const RowByRow&) = delete;
  RowByRow& operator=(const RowByRow&) = delete;

 private:
  fw::YieldHook scheduler_;
};

class ListsTest : public PlotTabTest {
 protected:
  ListsTest() : PlotTabTest(Plugin::Fake) {}

  // Turns the event loop one turn at a time until a fill with these headings
  // has emptied the pH list and added its first rows: it is still running.
  void UntilFilling(int32_t rows, const std::vector<std::string>& headings) {
    for (int32_t turn = 0; turn < 1000; ++turn) {
      const int32_t count = tab->lbDataX1->ListCount();
      if (count > 0 && count < rows && Headings(*tab->lbDataX1) == headings) return;
      fw::DoEvents();
    }
    ADD_FAILURE() << "no fill began";
  }
};

TEST_F(ListsTest, ThePHListShowsTheShownSeriesAndShowAllAddsTheRestInAdapterOrder) {
  Open(Logger(5));
  EXPECT_EQ(Headings(*tab->lbDataX1), (std::vector<std::string>{"Date Time", "PH1", "PH2"}));
  ASSERT_EQ(tab->lbDataX1->ListCount(), 5);
  EXPECT_EQ(Row(*tab->lbDataX1, 0), (std::vector<std::string>{"2010-11-01 00:00:00", "7.0000", "8.0000"}));
  EXPECT_EQ(Row(*tab->lbDataX1, 4), (std::vector<std::string>{"2010-11-01 00:04:00", "7.0004", "8.0004"}));
  EXPECT_EQ(tab->lbDataX2->ColumnCount(), 0);  // no ADCP X series: no columns, no rows
  EXPECT_EQ(tab->lbDataX2->ListCount(), 0);

  tab->cbShowAll->SetValue(true);
  Settle();
  EXPECT_EQ(Headings(*tab->lbDataX1), (std::vector<std::string>{"Date Time", "Therm1", "Therm2", "Volt1", "PH1",
                                                                 "Volt2", "PH2", "Column8"}));
  EXPECT_EQ(Row(*tab->lbDataX1, 2).back(), "2.0000");
  EXPECT_EQ(Row(*tab->lbDataX1, 3).back(), "");  // the shorter column ends early
  EXPECT_EQ(Row(*tab->lbDataX1, 4).back(), "");

  // Unchecking a pH box refills without its column; the probe's voltage
  // follows "Show all ", not the pH box.
  tab->chkPH(0)->SetValue(false);
  Settle();
  EXPECT_EQ(Headings(*tab->lbDataX1),
            (std::vector<std::string>{"Date Time", "Therm1", "Therm2", "Volt1", "Volt2", "PH2", "Column8"}));
  EXPECT_EQ(tab->lbDataX1->ListCount(), 5);
}

TEST_F(ListsTest, TheADCPListTakesEveryVelocityWhateverItsBoxAndThePHListNeedsPH) {
  auto ds = fw::New<pHDataset>();
  AddSamples(*ds, Type::CtdTemperature, 4, 60, [](int32_t i) { return 12.0 + i; }, "Temperature");
  AddSamples(*ds, Type::AdcpVelocityX, 3, 120, [](int32_t i) { return 0.5 * i; }, "East");
  AddSamples(*ds, Type::AdcpVelocityY, 2, 120, [](int32_t i) { return -0.5 * i; }, "North");
  Open(ds, kAllPH, {true, true}, false);
  EXPECT_EQ(tab->lbDataX1->ColumnCount(), 0);  // no pH series: nothing, whatever the CTD boxes say
  EXPECT_EQ(tab->lbDataX1->ListCount(), 0);
  EXPECT_EQ(Headings(*tab->lbDataX2), (std::vector<std::string>{"Date Time", "East", "North"}));
  ASSERT_EQ(tab->lbDataX2->ListCount(), 3);
  EXPECT_EQ(Row(*tab->lbDataX2, 1), (std::vector<std::string>{"2010-11-01 00:02:00", "0.5000", "-0.5000"}));
  EXPECT_EQ(Row(*tab->lbDataX2, 2), (std::vector<std::string>{"2010-11-01 00:04:00", "1.0000", ""}));
}

TEST_F(ListsTest, FillsStartedBackToBackEndAsOneCompleteFillOfTheLatestState) {
  const int32_t rows = 200;
  Open(Logger(rows), kAllPH, kNoCTD, false, true);
  const RowByRow slow;
  // Box changes while the previous fill is still running, and in a burst.
  tab->cbShowAll->SetValue(true);
  EXPECT_EQ(window->GetMouseCursor(), fw::MouseCursor::Wait);  // from the fill's making
  UntilFilling(rows, {"Date Time", "Therm1", "Therm2", "Volt1", "PH1", "Volt2", "PH2", "Column8"});
  tab->chkPH(1)->SetValue(false);
  UntilFilling(rows, {"Date Time", "Therm1", "Therm2", "Volt1", "PH1", "Volt2", "Column8"});  // the newer fill took over
  tab->chkPH(0)->SetValue(false);
  tab->cbShowAll->SetValue(false);
  tab->chkPH(0)->SetValue(true);
  // The pointer comes back with the end of the last fill, not in between.
  for (int32_t turn = 0; turn < 100000 && window->GetMouseCursor() == fw::MouseCursor::Wait; ++turn) fw::DoEvents();
  EXPECT_EQ(Headings(*tab->lbDataX1), (std::vector<std::string>{"Date Time", "PH1"}));
  ASSERT_EQ(tab->lbDataX1->ListCount(), rows);
  for (int32_t r : {0, 1, rows / 2, rows - 1}) {
    char pH[16];
    std::snprintf(pH, sizeof pH, "%.4f", 7.0 + 0.0001 * r);
    EXPECT_EQ(Row(*tab->lbDataX1, r), (std::vector<std::string>{MinuteText(r), pH})) << r;
  }
}

// A refill with as many columns but other series shares the columns
// afresh: a width the user gave a column goes with the series it showed.
TEST_F(ListsTest, ColumnWidthsSetByHandAreDroppedForOtherSeries) {
  auto ds = fw::New<pHDataset>();
  for (int32_t p = 0; p < 3; ++p) {
    AddSamples(*ds, Type::PH, 5, 60, [p](int32_t i) { return 7.0 + p + 0.0001 * i; }, "PH" + fw::Str(p + 1));
  }
  Open(ds, {true, true, false, false, false, false});
  fw::Listbox& list = *tab->lbDataX1;
  ASSERT_EQ(Headings(list), (std::vector<std::string>{"Date Time", "PH1", "PH2"}));
  const int32_t y = FirstRowY(list);
  const int32_t shared = SecondColumnX(list, y);
  ASSERT_LT(shared + 60, list.Width());
  fw::test::Drag(list, shared, 8, shared + 60, 8, 4);
  ASSERT_TRUE(fw::test::RunUntil([&] { return SecondColumnX(list, y) == shared + 60; }));
  // Both boxes in one go: the fill that follows gets three columns again.
  tab->chkPH(0)->SetValue(false);
  tab->chkPH(2)->SetValue(true);
  Settle();
  ASSERT_EQ(Headings(list), (std::vector<std::string>{"Date Time", "PH2", "PH3"}));
  EXPECT_EQ(SecondColumnX(list, y), shared);
}

TEST_F(ListsTest, ATabThatGoesWhileItsFillRunsEndsTheFillAndTheWaitCursor) {
  Open(Logger(200), kAllPH, kNoCTD, false, true);
  const RowByRow slow;
  tab->cbShowAll->SetValue(true);
  UntilFilling(200, {"Date Time", "Therm1", "Therm2", "Volt1", "PH1", "Volt2", "PH2", "Column8"});
  ASSERT_EQ(window->GetMouseCursor(), fw::MouseCursor::Wait);
  tab.reset();
  ASSERT_TRUE(fw::test::RunUntil([&] { return window->GetMouseCursor() == fw::MouseCursor::StandardPointer; }));
}

TEST_F(ListsTest, ARowClickSelectsItsPointAndTheSelectedRowTakesTheMarkerColour) {
  Open(ScenarioData(), kAllPH, kNoCTD, true);
  ASSERT_TRUE(fw::test::RunUntil([&] { return tab->lbDataX1->ListCount() == 100; }));
  fw::Listbox& list = *tab->lbDataX1;
  const int32_t y = 40;  // below the heading row
  const int32_t row = list.RowFromXY(100, y);
  ASSERT_GT(row, 0);
  fw::test::Click(list, 100, y);
  fw::test::ProcessEvents(30);
  EXPECT_EQ(tab->SelectedPointIndexX1, row);
  EXPECT_EQ(tab->SelectedPointX1Value, kNov1ChartTime + 60 * row);
  EXPECT_EQ(list.ListIndex(), row);  // the list went on to select it
  EXPECT_EQ(tab->SelectedPointIndexX2, 0);
  // A cell of the last column, clear of the one under the pointer.
  const int32_t x = list.Left() + list.Width() - 60;
  EXPECT_EQ(fw::test::Grab(*window)->Pixel(x, list.Top() + y), fw::RGB(255, 0, 0));

  // Row 0 selected stays white.
  const int32_t first = list.RowFromXY(100, y - 20);
  ASSERT_EQ(first, 0);
  fw::test::Click(list, 100, y - 20);
  fw::test::ProcessEvents(30);
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_TRUE(list.Selected(0));
  EXPECT_EQ(fw::test::Grab(*window)->Pixel(x, list.Top() + y - 20), fw::RGB(255, 255, 255));

  // A click on the ADCP list moves X2 alone, in orange.
  tab->TabPanelListBoxes->SetValue(1);
  fw::test::ProcessEvents(30);
  fw::test::Click(*tab->lbDataX2, 100, y);
  fw::test::ProcessEvents(30);
  EXPECT_EQ(tab->SelectedPointIndexX2, row);
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_EQ(fw::test::Grab(*window)->Pixel(list.Left() + 400, list.Top() + y), fw::RGB(255, 128, 0));
}

TEST_F(ListsTest, HelpTagsNameTheSeriesAndRepeatTheCellUnderThePointer) {
  Open(Logger(3));
  fw::test::MouseMove(*tab->chkPH(1), 5, 5);
  EXPECT_EQ(tab->chkPH(1)->HelpTag(), "PH2");
  tab->chkPH(5)->SetHelpTag("kept");
  fw::test::MouseMove(*tab->chkPH(5), 5, 5);  // no sixth pH series
  EXPECT_EQ(tab->chkPH(5)->HelpTag(), "kept");
  fw::Listbox& list = *tab->lbDataX1;
  const int32_t y = 40;
  fw::test::MouseMove(list, 5, y);
  EXPECT_EQ(list.HelpTag(), "2010-11-01 00:01:00");
  fw::test::MouseMove(list, 5, list.Height() - 10);  // below the last row
  EXPECT_EQ(list.HelpTag(), "");
}

}  // namespace
}  // namespace marvist::plottest
