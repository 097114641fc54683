// The main window's tabs, data hand-over and progress display, and what a
// plot's limit field shows once the user has gone elsewhere.

#include <gtest/gtest.h>

#include <functional>

#include "app/shell/RenameTabWindow.h"
#include "app/shell/tests/WindowFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/ChartMembers.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

using Tabs = std::vector<std::string>;

TEST_F(WindowTest, FreshWindowShowsThePlusTabAndTheApplicationTitle) {
  EXPECT_EQ(Captions(), Tabs{"+"});
  EXPECT_EQ(window.containerPlots.size(), 1u);
  EXPECT_EQ(window.Title(), "Marvist version 3.01");
  EXPECT_EQ(window.colorValues, (std::vector<int32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x8000FF, 0x000000, 0x800000,
                                                      0x800000, 0x4C4C4C, 0xFF0080, 0x66CCFF, 0xFF6666, 0x00FF00}));
}

TEST_F(WindowTest, DefaultTabsFollowTheKindsOfSeries) {
  struct Case {
    int32_t probes, ctds;
    Tabs tabs;
  };
  for (const Case& c : {Case{2, 2, {"pH", "CTD", "+"}}, Case{0, 1, {"CTD", "+"}}, Case{3, 0, {"pH", "+"}},
                        Case{0, 0, {}}}) {
    fw::Ref<pHDataset> ds = ImportLike(c.probes, c.ctds);
    if (c.probes == 0 && c.ctds == 0) AddSeries(*ds, Type::Thermistor, {kNov1}, {"20"});
    window.setData(ds);
    window.addDefaultTabs();
    EXPECT_EQ(Captions(), c.tabs) << c.probes << " probes, " << c.ctds << " CTDs";
    ASSERT_EQ(window.containerPlots.size(), c.tabs.size());
  }
  window.setData(ImportLike(2, 2));
  window.addDefaultTabs();
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(Plot(0).chkPH(i)->Value());
    EXPECT_FALSE(Plot(1).chkPH(i)->Value());
  }
  EXPECT_FALSE(Plot(0).chkCTD(0)->Value());
  EXPECT_TRUE(Plot(1).chkCTD(1)->Value());
  // A tab's boxes are enabled for the series the dataset has.
  EXPECT_TRUE(Plot(0).chkPH(1)->Enabled());
  EXPECT_FALSE(Plot(0).chkPH(2)->Enabled());
  EXPECT_FALSE(Plot(0).chkADCP->Enabled());
}

TEST_F(WindowTest, SelectingPlusAddsANewTabBeforeIt) {
  window.setData(ImportLike(2, 1));
  window.addDefaultTabs();
  window.TabPanel1->SetValue(2);
  EXPECT_EQ(Captions(), (Tabs{"pH", "CTD", "New4", "+"}));
  window.TabPanel1->SetValue(0);
  window.TabPanel1->SetValue(3);
  EXPECT_EQ(Captions(), (Tabs{"pH", "CTD", "New4", "New5", "+"}));
  EXPECT_EQ(window.containerPlots.size(), 5u);
  EXPECT_TRUE(Plot(2).chkPH(0)->Value());
  EXPECT_FALSE(Plot(2).chkCTD(0)->Value());
}

// A right-click shows the tab it lands on before the menu is built: the
// first tab has none even while a later one was selected.
TEST_F(WindowTest, OnlyLaterTabsHaveAMenuOfRenameAndDelete) {
  window.setData(ImportLike(1, 0));
  window.addDefaultTabs();
  window.TabPanel1->SetValue(1);  // "+": New3 comes before it
  window.TabPanel1->SetValue(1);  // New3
  ASSERT_EQ(Captions(), (Tabs{"pH", "New3", "+"}));
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  // One answer for the next menu that opens: none must open for the first
  // tab, the second one's is answered (and closed) here.
  std::vector<std::string> shown;
  fw::test::AnswerNextPopup("", &shown);
  fw::test::RightClickTab(*window.TabPanel1, 0);
  ASSERT_TRUE(shown.empty());  // else no answer is left for the next menu
  EXPECT_EQ(window.TabPanel1->Value(), 0);
  fw::test::RightClickTab(*window.TabPanel1, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Rename", "Delete"}));
  EXPECT_EQ(window.TabPanel1->Value(), 1);
  fw::MenuItem filled;
  filled.Append(fw::New<fw::MenuItem>("", "other"));
  EXPECT_FALSE(window.TabPanel1_ConstructContextualMenu(filled, 0, 0));
}

// Rename and Delete chosen from the menu of a tab that was not selected act
// on that tab.
TEST_F(WindowTest, TheTabMenuActsOnTheClickedTab) {
  window.setData(ImportLike(2, 1));
  window.addDefaultTabs();
  window.TabPanel1->SetValue(0);
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  std::string opened;
  fw::test::WhenNextModal([&](fw::Window& w) {
    auto& dialog = dynamic_cast<shell::RenameTabWindow&>(w);
    opened = dialog.tfTabName->Text();
    dialog.tfTabName->SetText("Temps");
    dialog.pbOk->Push();
  });
  fw::test::AnswerNextPopup("Rename");
  fw::test::RightClickTab(*window.TabPanel1, 1);
  EXPECT_EQ(opened, "CTD");
  EXPECT_EQ(Captions(), (Tabs{"pH", "Temps", "+"}));

  window.TabPanel1->SetValue(0);
  containerPlot* temps = &Plot(1);
  fw::test::AnswerNextPopup("Delete");
  fw::test::RightClickTab(*window.TabPanel1, 1);
  EXPECT_EQ(Captions(), (Tabs{"pH", "+"}));
  ASSERT_EQ(window.containerPlots.size(), 2u);
  for (const auto& plot : window.containerPlots) EXPECT_NE(plot.get(), temps);
  EXPECT_EQ(window.TabPanel1->Value(), 0);
}

TEST_F(WindowTest, RenameTakesAConfirmedNonEmptyNameAsItIs) {
  window.setData(ImportLike(2, 1));
  window.addDefaultTabs();
  window.TabPanel1->SetValue(1);
  fw::MenuItem rename("", "Rename");
  struct Case {
    const char* typed;
    const char* press;  // "ok", "cancel" or "close" (the close box)
    const char* caption;
  };
  for (const Case& c : {Case{"", "ok", "CTD"}, Case{"Temps", "cancel", "CTD"}, Case{"Temps", "close", "CTD"},
                        Case{"  ", "ok", "  "}, Case{"Temps", "ok", "Temps"}}) {
    std::string opened;
    fw::test::WhenNextModal([&](fw::Window& w) {
      auto& dialog = dynamic_cast<shell::RenameTabWindow&>(w);
      opened = dialog.tfTabName->Text();
      dialog.tfTabName->SetText(c.typed);
      if (std::string(c.press) == "ok") dialog.pbOk->Push();
      if (std::string(c.press) == "cancel") dialog.pbCancel->Push();
      if (std::string(c.press) == "close") dialog.Close();
    });
    const std::string before = window.TabPanel1->Caption(1);
    EXPECT_TRUE(window.TabPanel1_ContextualMenuAction(rename));
    EXPECT_EQ(opened, before);
    EXPECT_EQ(window.TabPanel1->Caption(1), c.caption) << "typed '" << c.typed << "', " << c.press;
  }
}

TEST_F(WindowTest, RenameDialogKeepsTheOldNameOnOkAndIgnoresReturnAndEscape) {
  shell::RenameTabWindow dialog("CTD");
  EXPECT_EQ(dialog.Title(), "Rename Tab");
  EXPECT_EQ(dialog.Width(), 385);
  EXPECT_EQ(dialog.Height(), 79);
  EXPECT_EQ(dialog.Label1->Text(), "Enter Tab Name");
  ASSERT_TRUE(fw::test::ShowAndActivate(dialog));
  dialog.tfTabName->SetFocus();
  fw::test::KeyClick("\r");
  fw::test::KeyClick("\x1b");
  EXPECT_TRUE(dialog.Visible());
  EXPECT_FALSE(dialog.isOkay);
  dialog.pbOk->Push();
  EXPECT_TRUE(dialog.isOkay);
  EXPECT_EQ(dialog.tabName, "CTD");
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(WindowTest, DeleteAndBackspaceRemoveTheTabWithItsPlot) {
  window.setData(ImportLike(2, 1));
  window.addDefaultTabs();
  window.TabPanel1->SetValue(0);
  window.TabPanel1->SetValue(2);  // "+": New4 comes before it
  ASSERT_EQ(Captions(), (Tabs{"pH", "CTD", "New4", "+"}));
  containerPlot* ctd = &Plot(1);
  window.TabPanel1->SetValue(1);
  fw::MenuItem del("", "Delete");
  window.TabPanel1_ContextualMenuAction(del);
  EXPECT_EQ(Captions(), (Tabs{"pH", "New4", "+"}));
  EXPECT_EQ(window.TabPanel1->Value(), 0);
  for (const auto& plot : window.containerPlots) EXPECT_NE(plot.get(), ctd);
  ASSERT_EQ(window.containerPlots.size(), 3u);

  // Backspace takes whichever tab is selected, the first one too.
  containerPlot* pH = &Plot(0);
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  window.TabPanel1->SetFocus();
  fw::test::KeyClick("\x08");
  EXPECT_EQ(Captions(), (Tabs{"New4", "+"}));
  for (const auto& plot : window.containerPlots) EXPECT_NE(plot.get(), pH);
  EXPECT_EQ(window.containerPlots.size(), 2u);
  EXPECT_EQ(window.getListBoxX1(), Plot(window.TabPanel1->Value()).lbDataX1);
}

TEST_F(WindowTest, AnyKeyOnTheLastTabAddsANewTabBeforeIt) {
  window.setData(ImportLike(1, 0));
  window.addDefaultTabs();
  window.bIgnoreTabChanges = true;  // select "+" without its own new tab
  window.TabPanel1->SetValue(1);
  window.bIgnoreTabChanges = false;
  window.TabPanel1_KeyDown("a");
  EXPECT_EQ(Captions(), (Tabs{"pH", "New3", "+"}));
  EXPECT_EQ(window.containerPlots.size(), 3u);
}

TEST_F(WindowTest, ProgressShowsAndHidesLabelBarAndStopTogether) {
  window.SetProgressMessage("Getting data for CTD 1642");
  window.SetProgressValue(40);
  window.resetProgress(false);
  EXPECT_FALSE(window.lblProgressMessage->Visible());
  EXPECT_FALSE(window.pbTimeSecs->Visible());
  EXPECT_FALSE(window.pbAbort->Visible());
  EXPECT_EQ(window.ProgressValue(), 0);
  window.SetProgressValue(40);
  window.resetProgress(true);
  EXPECT_TRUE(window.lblProgressMessage->Visible());
  EXPECT_TRUE(window.pbTimeSecs->Visible());
  EXPECT_TRUE(window.pbAbort->Visible());
  EXPECT_EQ(window.ProgressValue(), 0);
  EXPECT_EQ(window.ProgressMessage(), "Getting data for CTD 1642");
}

TEST_F(WindowTest, StopSetsTheAbortFlagUntilTheNextDataset) {
  window.pbAbort->Push();
  EXPECT_TRUE(window.bAbort);
  EXPECT_TRUE(marvist::MainWindow().bAbort);  // what the import reads
  window.setData(fw::New<pHDataset>());
  EXPECT_FALSE(window.bAbort);
  EXPECT_EQ(Captions(), Tabs{});  // an empty dataset: no tab
  EXPECT_EQ(window.getListBoxX1(), nullptr);
}

TEST_F(WindowTest, DatasetChoosesTheTemperatureMode) {
  window.setData(LoggerLike());
  EXPECT_TRUE(window.bHasTherms);
  window.setData(ImportLike(1, 1));
  EXPECT_FALSE(window.bHasTherms);
  window.setData(fw::New<pHDataset>());  // nothing to choose by: kept
  EXPECT_FALSE(window.bHasTherms);
  EXPECT_TRUE(window.bInitialized);
}

// "nan" left in Y Max or Y Min is refused and keeps the focus there; when the
// user then goes elsewhere, to the CTD tab or to another window, the field
// can no longer keep it and shows the limit that the chart keeps (8.1 and
// 7.2), before and after the user comes back.
TEST_F(WindowTest, ARefusedLimitLeftAnotherWayShowsTheLimitInForce) {
  fw::Window other;
  struct Way {
    const char* name;
    std::function<void()> away, back;
  };
  const Way ways[] = {
      {"the CTD tab", [&] { window.TabPanel1->SetValue(1); }, [&] { window.TabPanel1->SetValue(0); }},
      {"another window", [&] { ASSERT_TRUE(fw::test::ShowAndActivate(other)); },
       [&] { ASSERT_TRUE(fw::test::ShowAndActivate(window)); }},
  };
  const auto enter = [](ValidatingTextField& field, const std::string& text) {
    fw::test::FocusByClick(field);
    fw::test::PasteText(text);
    fw::test::KeyClick("\t");
    fw::test::ProcessEvents(20);
  };
  struct Limit {
    const char* name;
    ValidatingTextField* containerPlot::*field;
    std::string kept;
    double value;
    bool max;
  };
  for (const Limit& limit : {Limit{"Y Max", &containerPlot::vtxtYMax, "8.1", 8.1, true},
                             Limit{"Y Min", &containerPlot::vtxtYMin, "7.2", 7.2, false}}) {
    for (const Way& way : ways) {
      const std::string name = std::string(limit.name) + ", " + way.name;
      ASSERT_TRUE(fw::test::ShowAndActivate(window));
      window.setData(ImportLike(1, 1));
      window.addDefaultTabs();
      window.TabPanel1->SetValue(0);
      fw::test::ProcessEvents(20);
      containerPlot& pH = Plot(0);
      fw::test::Click(*pH.chkAutoscale);  // manual limits
      ValidatingTextField& field = *(pH.*limit.field);
      enter(field, limit.kept);
      enter(field, "nan");
      ASSERT_TRUE(field.HasFocus()) << name;
      const auto limitShown = [&] {
        const HostObject y = ChartMembers::Bound().yAxis(pH.Chart);
        return limit.max ? ChartMembers::Bound().getMaxValue(y) : ChartMembers::Bound().getMinValue(y);
      };
      way.away();
      EXPECT_TRUE(fw::test::RunUntil([&] { return field.Text() == limit.kept; })) << name << ": " << field.Text();
      way.back();
      fw::test::ProcessEvents(20);
      EXPECT_EQ(field.Text(), limit.kept) << name;
      pH.redrawPlot();
      EXPECT_EQ(limitShown(), limit.value) << name;
    }
  }
}

}  // namespace
}  // namespace marvist::shelltest
