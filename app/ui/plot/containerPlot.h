#pragma once
// The plot tab: the container that the main window places on each of its
// tabs. It shows the series of the main window's dataset that its check
// boxes select as one chart, built through the chart plug-in's members and
// drawn into its canvas; the mouse zooms, pans and picks points; two selected
// points (X1 on the pH/CTD time grid, X2 on the ADCP grid) are stepped and
// typed; the Y scale follows the view port or two fields; two lists show the
// samples, filled by a cooperative thread. It shares the dataset, its
// plot-ready arrays and the colour table with the main window and never
// copies them.
//
// The members live in one file per concern: state and construction here,
// the control layout (containerPlotLayout.cpp), the chart
// (containerPlotDraw.cpp), the lists (containerPlotLists.cpp and
// UpdateListBox), the mouse tools (containerPlotMouse.cpp), the series boxes
// and list events (containerPlotSeries.cpp), the date range
// (containerPlotDateRange.cpp) and the selected points
// (containerPlotSelectedPoint.cpp).
//
// A time grid counts as present only while the dataset has its series (the
// first pH series, the first ADCP X series): the plot-ready arrays keep
// placeholders for what the dataset lacks, and a placeholder is no sample.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/dataset/phDataSetDouble.h"
#include "app/ui/plot/ChartMembers.h"
#include "framework/core/Date.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/ContainerControl.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Picture.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/TabPanel.h"

namespace marvist {

class ValidatingControl;
class ValidatingTextField;
struct ListFill;

class containerPlot : public fw::ContainerControl {
 public:
  using DoubleArray = fw::Array<double>;

  // Keeps the three references; sets up the lists, the view port (the full
  // range) and the zoom rectangle's picture; enables each series box by the
  // series the dataset has; writes the first and last sample time into the
  // start and end fields (empty without a time grid).
  containerPlot(const fw::Ref<phDataSetDouble>& dsdbl, const fw::Ref<pHDataset>& ds,
                const std::vector<int32_t>& colorValues);
  ~containerPlot() override;

  // ---- the chart ----
  // Builds a new chart of every shown series, renders it into g at (0, 0)
  // and hands its plot area to the view port.
  void Draw(fw::Graphics& g);
  // Draws into the canvas now.
  void redrawPlot();
  void canvasPlot_Paint(fw::Graphics& g);
  void canvasPlot_Open();

  // ---- state ----
  // Whether the adapter's series is shown: its own box for the pH and CTD
  // temperature series of this dataset and the ADCP velocities, "Show all "
  // for every other series and for nil.
  bool isPlotEnabled(const fw::Ref<pHRecordAdapter>& adapter);
  // Selects point X1's row in the pH list, runs the pending checks of the
  // date fields, shows both points' dates, suggests the Y range of the
  // checked series in the Y fields and has the main window refresh.
  void updateMinMax();
  int32_t getSelectedPointX1() const { return SelectedPointIndexX1; }
  int32_t getSelectedPointX2() const { return SelectedPointIndexX2; }
  // The chart time of the date's own calendar fields.
  double ConvertZtDateToQmChartTime(const fw::Ref<fw::Date>& date) const;
  // The date written in a date-time text (see ParseDateTimeText); nil when
  // the text holds none.
  fw::Ref<fw::Date> ConvertSQLDateStringToZtDate(const std::string& text) const;
  std::optional<double> ConvertSQLDateStringToQmChartTime(const std::string& text) const;

  // The pH/CTD and the ADCP time grid; empty when the dataset lacks its series.
  const DoubleArray& PHGrid() const;
  const DoubleArray& ADCPGrid() const;

  // ---- the lists ----
  // Starts a new fill of both lists, which supersedes any fill still running.
  void updateListBoxCells();

  // ---- mouse tools and Y scaling ----
  void ToolZoomIn_Action();
  void ToolZoomOut_Action();
  void ToolMove_Action();
  void ToolPointPicker_Action();
  bool canvasPlot_MouseDown(int32_t x, int32_t y);
  void canvasPlot_MouseDrag(int32_t x, int32_t y);
  void canvasPlot_MouseUp(int32_t x, int32_t y);
  void chkAutoscale_Action();
  void vtxtYMax_TextChange();
  void vtxtYMin_TextChange();

  // ---- series boxes and list events ----
  void chkPH_Action(int32_t index);
  void chkCTD_Action(int32_t index);
  void chkADCP_Action();
  void cbShowAll_Action();
  void chkPH_MouseMove(int32_t index, int32_t x, int32_t y);
  void chkCTD_MouseMove(int32_t index, int32_t x, int32_t y);
  void lbDataX1_MouseMove(int32_t x, int32_t y);
  void lbDataX2_MouseMove(int32_t x, int32_t y);
  bool lbDataX1_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
  bool lbDataX2_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
  bool lbDataX1_CellBackgroundPaint(fw::Graphics& g, int32_t row, int32_t column);
  bool lbDataX2_CellBackgroundPaint(fw::Graphics& g, int32_t row, int32_t column);

  // ---- the date range (its controls stay disabled) ----
  void vtxtStart_Open();
  void vtxtEnd_Open();
  void vtxtStart_GotFocus();
  void vtxtEnd_GotFocus();
  void vtxtStart_LostFocus();
  void vtxtEnd_LostFocus();
  // The step buttons of the start and end rows: seconds, or the first or
  // last pH/CTD sample.
  void StepRangeField(ValidatingTextField& field, int32_t seconds);
  void RangeFieldToSample(ValidatingTextField& field, bool last);

  // ---- the selected points ----
  // Moves each half of the selected point by step samples.
  void StepForwardBack(int32_t step);
  // Moves each half to its last sample.
  void StepEnd();
  void cmdFullBack_Action();
  void vtxtSelectedDateStringX1_LostFocus();
  void vtxtSelectedDateStringX1_ManualLostFocusEvent();
  void vtxtSelectedDateStringX2_LostFocus();

  // ---- the controls, in creation order ----
  fw::CheckBox* chkPH(int32_t i) const { return chkPH_.at(static_cast<size_t>(i)); }
  fw::Label* txtpHCheckBox(int32_t i) const { return txtpHCheckBox_.at(static_cast<size_t>(i)); }
  fw::CheckBox* chkCTD(int32_t i) const { return chkCTD_.at(static_cast<size_t>(i)); }
  fw::Label* txtCTDCheckBox(int32_t i) const { return txtCTDCheckBox_.at(static_cast<size_t>(i)); }
  fw::Canvas* canvasPlot = nullptr;
  fw::RadioButton* ToolZoomIn = nullptr;
  fw::RadioButton* ToolZoomOut = nullptr;
  fw::RadioButton* ToolMove = nullptr;
  fw::RadioButton* ToolPointPicker = nullptr;
  fw::CheckBox* chkAutoscale = nullptr;
  fw::Label* StaticText4 = nullptr;
  ValidatingTextField* vtxtYMax = nullptr;
  fw::Label* lblYMax = nullptr;
  ValidatingTextField* vtxtYMin = nullptr;
  fw::Label* lblXMin = nullptr;
  fw::GroupBox* gbSelectedYScaleMax = nullptr;
  ValidatingTextField* vtxtEnd = nullptr;
  fw::BevelButton* cmdEndFullBack = nullptr;
  fw::BevelButton* cmdEndBigStepBack = nullptr;
  fw::BevelButton* cmdEndSmallStepBack = nullptr;
  fw::BevelButton* cmdEndSmallStepFwd = nullptr;
  fw::BevelButton* cmdEndBigStepFwd = nullptr;
  fw::BevelButton* cmdEndFullFwd = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::GroupBox* gbSelectedPointDateTime = nullptr;
  fw::BevelButton* cmdFullBack = nullptr;
  fw::BevelButton* cmdBigStepBack = nullptr;
  fw::BevelButton* cmdSmallStepBack = nullptr;
  fw::BevelButton* cmdSmallStepFwd = nullptr;
  fw::BevelButton* cmdBigStepFwd = nullptr;
  fw::BevelButton* cmdFullFwd = nullptr;
  fw::Label* StaticText20 = nullptr;
  fw::TabPanel* TabPanel1 = nullptr;
  ValidatingTextField* vtxtSelectedDateStringX2 = nullptr;
  ValidatingTextField* vtxtSelectedDateStringX1 = nullptr;
  fw::GroupBox* gbSelectedYScaleMin = nullptr;
  fw::BevelButton* cmdStartFullBack = nullptr;
  fw::BevelButton* cmdStartBigStepBack = nullptr;
  fw::BevelButton* cmdStartSmallStepBack = nullptr;
  fw::BevelButton* cmdStartSmallStepFwd = nullptr;
  fw::BevelButton* cmdStartBigStepFwd = nullptr;
  fw::BevelButton* cmdStartFullFwd = nullptr;
  ValidatingTextField* vtxtStart = nullptr;
  fw::Label* StaticText21 = nullptr;
  fw::CheckBox* cbShowAll = nullptr;
  fw::CheckBox* chkADCP = nullptr;
  fw::TabPanel* TabPanelListBoxes = nullptr;
  fw::Listbox* lbDataX1 = nullptr;
  fw::Listbox* lbDataX2 = nullptr;

  // ---- properties ----
  fw::Ref<pHDataset> ds;
  fw::Ref<phDataSetDouble> dsdbl;
  std::vector<int32_t> colorValues;
  HostObject Viewport;  // VxViewPortManagerQb, for the tab's whole life
  HostObject Chart;     // VxXYChartQb of the latest draw
  fw::Ref<fw::Picture> LastPicture;
  fw::Ref<fw::Picture> RectanglePicture;
  double MinY = 0.0;  // both 0.0: no range recorded, the next draw lays out
  double MaxY = 0.0;
  double ScaleMin = 0.0;
  double ScaleMax = 0.0;
  int32_t SelectedPointIndexX1 = 0;
  int32_t SelectedPointIndexX2 = 0;
  double SelectedPointX1Value = 0.0;
  double SelectedPointX2Value = 0.0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t StartX2 = 0;
  int32_t StartY2 = 0;
  std::vector<marvist::ValidatingControl*> ValidatingControl;
  bool foobar = true;

 private:
  friend class UpdateListBox;
  // One series that the chart shows, as Draw adds it.
  struct ShownSeries {
    fw::Ref<DoubleArray> values;
    int32_t color;
    std::string name;
    int32_t symbol;
    bool adcp;  // on the second layer, against the ADCP dates
    bool ctd;
  };

  void CreateControls();
  void BindControls();
  // The members of the start and of the end row of step buttons, left to right.
  std::array<fw::BevelButton**, 6> StartRow();
  std::array<fw::BevelButton**, 6> EndRow();
  void SeriesBoxChanged();
  // True enables the manual Y-scale controls, false the zoom and move tools.
  void enableAxisScaleControls(bool enable);
  // The series the chart shows now, in the order Draw adds them: a series is
  // shown when the dataset has it, its box is on and it has samples.
  std::vector<ShownSeries> SeriesShown();
  int32_t ColorValue(size_t index) const;
  // Writes a Y field from Draw: the field's change raises no further draw.
  void WriteYField(ValidatingTextField& field, const std::string& text);
  // Zoom in or out at a release.
  void ZoomIn(int32_t x, int32_t y);
  void ZoomOut(int32_t x, int32_t y);
  // A zoom the view port cannot make: redraw and beep.
  bool ZoomRefused(bool possible);
  void PickPoint(int32_t x);
  // The time at pixel x on an axis of the latest chart; nothing when the
  // axis maps no width.
  std::optional<double> TimeAtPixel(const HostObject& axis, int32_t x) const;
  // Moves one half of the selected point to sample `index` of its grid, index
  // and time together; false (and nothing changed) when the grid has no such
  // sample.
  bool SelectX1(int64_t index);
  bool SelectX2(int64_t index);
  // Moves each half on its own to the index its target gives, and shows each
  // move that was made; an error in one half leaves the other to move. Each
  // target is asked when its half's turn comes: the first half's update may
  // have moved the second (a date still pending in a field).
  void MoveEachHalf(const std::function<int64_t()>& targetX1, const std::function<int64_t()>& targetX2);
  // The date fields' shared handlers: the validator given on opening, the
  // tint while the field has the focus, white once its text is accepted.
  void OpenDateField(ValidatingTextField& field);
  void FocusDateField(ValidatingTextField& field);
  void AcceptField(ValidatingTextField& field);
  // The chart time a date field's accepted text holds (the field turns
  // white); nothing, and no change, for text refused or holding no date.
  std::optional<double> AcceptedTime(ValidatingTextField& field);

  std::array<fw::CheckBox*, 6> chkPH_{};
  std::array<fw::Label*, 6> txtpHCheckBox_{};
  std::array<fw::CheckBox*, 2> chkCTD_{};
  std::array<fw::Label*, 2> txtCTDCheckBox_{};
  bool drawing_ = false;
  // A Y limit as the latest draw set it, and as it stood when the user began
  // to edit its field. A field whose text is no finite number leaves the
  // limit where it was: where the user began while they edit the field (the
  // numbers typed on the way to the refused text count for nothing), else as
  // drawn last.
  struct YLimit {
    double shown = 0.0;
    double beforeEdit = 0.0;
  };
  YLimit yMin_;
  YLimit yMax_;
  // A Y field left without the focus shows no text that the chart did not
  // take: a refused one gives way to the limit in force.
  void ShowLimitInForce(ValidatingTextField& field, const YLimit& limit);
  // What the running fill checks at its yield points; outlives the tab.
  std::shared_ptr<ListFill> fill_;
};

}  // namespace marvist
