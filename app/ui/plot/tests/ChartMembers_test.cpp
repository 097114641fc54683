// The plot tab's chart members as start-up binds them: every key the tab
// calls binds, a plug-in that lacks one stops start-up with a message that
// names it, and the members go with the plug-in.

#include "app/ui/plot/ChartMembers.h"

#include <gtest/gtest.h>

#include <string>

#include "app/shell/PluginEntrypoints.h"
#include "app/ui/plot/tests/FakeChartPlugin.h"

namespace marvist {
namespace {

TEST(ChartMembers, BindAtStartUpAndGoWithThePlugin) {
  shell::RegisterPluginClasses(fw::plugin::PluginHost::FromEntry(&fakechart::Entry));
  shell::_InitPluginEntrypoints();
  EXPECT_EQ(shell::PluginEntrypointKeys().size(), 49u);  // slot 0 and the 48 members the tab calls
  const ChartMembers& m = ChartMembers::Bound();
  EXPECT_EQ(m.chartTime.Shared(2010, 11, 1, 0, 0, 0), 63424166400.0);
  EXPECT_EQ(m.zoomTo.Bound().DeclarationText(),
            "zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as integer) as boolean");
  shell::ReleasePluginEntrypoints();
  EXPECT_THROW(ChartMembers::Bound(), fw::NilObjectException);
}

TEST(ChartMembers, APluginWithoutAMemberStopsStartUpNamingIt) {
  fakechart::Omitted() = "canZoomOut(zoomDirection as integer) as boolean";
  shell::RegisterPluginClasses(fw::plugin::PluginHost::FromEntry(&fakechart::Entry));
  fakechart::Omitted().clear();
  try {
    shell::_InitPluginEntrypoints();
    ADD_FAILURE() << "start-up went on";
  } catch (const fw::RuntimeException& e) {
    EXPECT_NE(e.Message.find("VxViewPortManagerQb.canZoomOut(zoomDirection as integer) as boolean"), std::string::npos)
        << e.Message;
  }
  EXPECT_THROW(ChartMembers::Bound(), fw::NilObjectException);
  shell::ReleasePluginEntrypoints();
}

}  // namespace
}  // namespace marvist
