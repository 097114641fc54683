// The plot tab's stored layout: its 61 controls in creation order with their
// places (container coordinates, also inside group boxes and tab pages),
// texts and initial states, and the 70 bindings of their events.

#include <array>
#include <string>

#include "app/ui/daterange/NumericValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/containerPlot.h"

namespace marvist {

namespace {

// Builds the plot tab's controls and connects their events to the containerPlot members.
// CreateControls runs first: it makes each control, stores it in its member and sets its place,
// parent and initial state. BindControls then dereferences those members to assign the handlers,
// so it needs every control to exist. The two share the button rows from StartRow and EndRow,
// whose left-to-right order decides a button's caption and width as well as its action. Small
// local helpers carry the settings that several controls have in common.
constexpr int32_t kBevelHeight = 20;

// The step buttons of one row, left to right: to the first sample, big step
// back, small step back, small step forward, big step forward, to the last.
constexpr const char* kStepCaptions[] = {"Strt", "<<", "<", ">", ">>", "End"};
// Paired by index with kStepCaptions; stepRow reads six entries of each, so a change to one array
// must be matched in the other.
constexpr int32_t kStepWidths[] = {33, 33, 23, 23, 33, 33};

}  // namespace

// Hands out the addresses of the members, not the buttons, so it can be called while the members
// are still null. CreateControls stores the new buttons through these addresses, and BindControls
// later reads the buttons back through them. The order must follow kStepCaptions, because both
// callers go by position.
std::array<fw::BevelButton**, 6> containerPlot::StartRow() {
  return {&cmdStartFullBack,     &cmdStartBigStepBack, &cmdStartSmallStepBack,
          &cmdStartSmallStepFwd, &cmdStartBigStepFwd,  &cmdStartFullFwd};
}

// Works as StartRow does, for the row that changes vtxtEnd.
std::array<fw::BevelButton**, 6> containerPlot::EndRow() {
  return {&cmdEndFullBack, &cmdEndBigStepBack, &cmdEndSmallStepBack, &cmdEndSmallStepFwd, &cmdEndBigStepFwd,
          &cmdEndFullFwd};
}

// Creation order matters twice here: it gives the keyboard order, and a group box or tab panel
// must exist before SetParent can name it. Members stay null until their control is made.
void containerPlot::CreateControls() {
  SetSize(950, 852);
  // Counts controls as place handles them, so the first one gets TabIndex 1 and 0 stays free for
  // the Y fields. Inserting a control shifts the numbers of those after it.
  int32_t order = 0;
  // Every control of the container takes its place in the keyboard order by
  // its creation; the two Y fields come first.
  const auto place = [&](auto* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    control->SetBounds(left, top, width, height);
    control->TabIndex = ++order;
    return control;
  };
  // Members of a control array pass their index from 0 up; a control that stands alone passes -1.
  const auto label = [&](const char* name, int32_t index, const std::string& text, int32_t left, int32_t top,
                         int32_t width, int32_t height) {
    auto* l = place(Add<fw::Label>(name, index), left, top, width, height);
    l->SetText(text);
    return l;
  };
  // The box covers x 20 to 43, and its caption is a separate label that starts at 43. Each series
  // box starts checked; the value is set before BindControls attaches any Action.
  const auto seriesBox = [&](const char* name, int32_t index, int32_t top) {
    auto* box = place(Add<fw::CheckBox>(name, index), 20, top, 23, 23);
    box->SetTextStyle("System", 0, true);
    box->SetValue(true);
    return box;
  };
  // A row of step buttons, each made under its name into its member.
  const auto stepRow = [&](const std::array<fw::BevelButton**, 6>& row, const char* const names[6],
                           fw::Control& group, const int32_t lefts[6], int32_t top, bool enabled) {
    // The left edges come from the caller because the gaps differ: in the end row the first button
    // ends at 691 + 33 = 724 and the next starts at 727, while the second ends at 760 and the
    // third starts at 767.
    for (size_t k = 0; k < 6; ++k) {
      fw::BevelButton* button = place(Add<fw::BevelButton>(names[k], -1), lefts[k], top, kStepWidths[k], kBevelHeight);
      button->SetCaption(kStepCaptions[k]);
      button->SetParent(group);
      button->SetEnabled(enabled);
      *row[k] = button;
    }
  };
  const auto dateField = [&](const char* name, int32_t left, int32_t top, int32_t height) {
    return place(Add<ValidatingTextField>(name, -1), left, top, 200, height);
  };
  const auto group = [&](const char* name, const char* caption, const char* helpTag, int32_t left, int32_t top,
                         int32_t width, int32_t height) {
    auto* box = place(Add<fw::GroupBox>(name, -1), left, top, width, height);
    box->SetCaption(caption);
    box->SetHelpTag(helpTag);
    return box;
  };
  // The three empty labels lie over their group boxes' captions; drawn
  // opaque they would hide them.
  const auto emptyLabel = [&](const char* name, fw::Control& parent, int32_t left, int32_t top, int32_t width,
                              int32_t height) {
    fw::Label* l = label(name, -1, "", left, top, width, height);
    l->SetParent(parent);
    l->SetTransparent(true);
    return l;
  };

  // Series selection.
  chkPH_[0] = seriesBox("chkPH", 0, 30);
  txtpHCheckBox_[0] = label("txtpHCheckBox", 0, "pH1", 43, 31, 47, 24);
  // Label and box swap their creation order from one series to the next. That is part of the
  // keyboard order: this label takes number 3 and its box 4, while for pH1 the box takes 1 and the
  // label 2.
  txtpHCheckBox_[1] = label("txtpHCheckBox", 1, "pH2", 43, 58, 47, 24);
  chkPH_[1] = seriesBox("chkPH", 1, 58);
  chkPH_[2] = seriesBox("chkPH", 2, 85);
  txtpHCheckBox_[2] = label("txtpHCheckBox", 2, "pH3", 43, 85, 47, 24);
  txtpHCheckBox_[3] = label("txtpHCheckBox", 3, "pH4", 43, 112, 47, 24);
  chkPH_[3] = seriesBox("chkPH", 3, 112);
  chkPH_[4] = seriesBox("chkPH", 4, 139);
  txtpHCheckBox_[4] = label("txtpHCheckBox", 4, "pH5", 43, 139, 47, 24);
  txtpHCheckBox_[5] = label("txtpHCheckBox", 5, "pH6", 43, 166, 47, 24);
  chkPH_[5] = seriesBox("chkPH", 5, 167);
  chkCTD_[0] = seriesBox("chkCTD", 0, 216);
  txtCTDCheckBox_[0] = label("txtCTDCheckBox", 0, "CTD1", 43, 215, 47, 24);
  chkCTD_[1] = seriesBox("chkCTD", 1, 242);
  txtCTDCheckBox_[1] = label("txtCTDCheckBox", 1, "CTD2", 43, 241, 47, 24);

  // The canvas, the tools and autoscale.
  canvasPlot = place(Add<fw::Canvas>("canvasPlot", -1), 200, 31, 709, 249);
  // Draw renders a 700 x 325 chart from the canvas's top-left corner. In this 709 x 249 canvas, 9
  // columns on the right stay outside the picture and the chart's lowest 76 rows are cut off,
  // which is why Draw fits the legend to the visible height.
  canvasPlot->EraseBackground = true;
  const auto tool = [&](const char* name, const char* caption, int32_t top, int32_t width, int32_t height) {
    auto* button = place(Add<fw::RadioButton>(name, -1), 111, top, width, height);
    button->SetCaption(caption);
    return button;
  };
  // No tool is switched on here; canvasPlot_Open selects ToolPointPicker.
  ToolZoomIn = tool("ToolZoomIn", "ZoomIn", 79, 77, 19);
  ToolZoomOut = tool("ToolZoomOut", "ZoomOut", 104, 77, 20);
  ToolMove = tool("ToolMove", "Move", 128, 77, 20);
  ToolPointPicker = tool("ToolPointPicker", "Point Picker", 150, 80, 33);
  chkAutoscale = place(Add<fw::CheckBox>("chkAutoscale", -1), 111, 195, 23, 23);
  chkAutoscale->SetTextStyle("System", 0, true);
  // While this is on, Draw computes the Y limits from the view port and writes them into the two Y
  // fields. Once it is off and a range has been recorded, Draw reads the limits from those fields.
  chkAutoscale->SetValue(true);
  StaticText4 = label("StaticText4", -1, "Auto Scale", 137, 189, 51, 34);
  StaticText4->SetMultiline(true);

  // The Y scale.
  vtxtYMax = place(Add<ValidatingTextField>("vtxtYMax", -1), 137, 26, 57, 32);
  // Replaces the number that place has just given. The counter is not turned back, so 24 is left
  // unused and lblYMax gets 25.
  vtxtYMax->TabIndex = 0;
  lblYMax = label("lblYMax", -1, "Max", 95, 29, 39, 21);
  vtxtYMin = place(Add<ValidatingTextField>("vtxtYMin", -1), 134, 238, 57, 32);
  vtxtYMin->TabIndex = 0;
  // Despite its name, this label belongs to the Y minimum: it stands beside vtxtYMin.
  lblXMin = label("lblXMin", -1, "Min", 95, 254, 39, 19);

  // The end of the manual date range.
  gbSelectedYScaleMax = group("gbSelectedYScaleMax", "Manual Scaling Max", "X-Axis maximum when using manual scaling.",
                              687, 302, 222, 86);
  // The group's name speaks of the Y scale, but the field in it holds the end of the X range.
  vtxtEnd = dateField("vtxtEnd", 691, 330, 20);
  vtxtEnd->SetParent(*gbSelectedYScaleMax);
  // Disabling the field does not take its text out of use: in manual mode Draw still reads
  // vtxtStart and vtxtEnd, and uses them as the X range when both hold a date.
  vtxtEnd->SetEnabled(false);
  const char* const endNames[] = {"cmdEndFullBack",     "cmdEndBigStepBack", "cmdEndSmallStepBack",
                                  "cmdEndSmallStepFwd", "cmdEndBigStepFwd",  "cmdEndFullFwd"};
  const int32_t endLefts[] = {691, 727, 767, 791, 822, 858};
  stepRow(EndRow(), endNames, *gbSelectedYScaleMax, endLefts, 355, false);
  cmdEndFullBack->SetTabStop(false);
  StaticText1 = emptyLabel("StaticText1", *gbSelectedYScaleMax, 719, 303, 144, 21);

  // The selected point.
  gbSelectedPointDateTime = group("gbSelectedPointDateTime", "Selected Point DateTime", "", 426, 282, 239, 102);
  const char* const pointNames[] = {"cmdFullBack",     "cmdBigStepBack", "cmdSmallStepBack",
                                    "cmdSmallStepFwd", "cmdBigStepFwd",  "cmdFullFwd"};
  const int32_t pointLefts[] = {437, 473, 513, 537, 566, 604};
  // These six are listed on the spot because BindControls connects them by name and needs no
  // shared row.
  stepRow({&cmdFullBack, &cmdBigStepBack, &cmdSmallStepBack, &cmdSmallStepFwd, &cmdBigStepFwd, &cmdFullFwd},
          pointNames, *gbSelectedPointDateTime, pointLefts, 359, true);
  // Lifts the last button one pixel, from the 359 that stepRow gave the row to 358; it has to
  // follow that call.
  cmdFullFwd->SetBounds(604, 358, 33, kBevelHeight);
  StaticText20 = emptyLabel("StaticText20", *gbSelectedPointDateTime, 458, 281, 164, 17);
  StaticText20->SetTextAlign(1);
  TabPanel1 = place(Add<fw::TabPanel>("TabPanel1", -1), 438, 298, 211, 58);
  // Pages are numbered from 0 in the order they are appended, and SetParent below uses these
  // numbers: page 0 takes the X1 field, page 1 the X2 field.
  TabPanel1->Append("pH and CTD");
  TabPanel1->Append("ADCP");
  TabPanel1->SetParent(*gbSelectedPointDateTime);
  vtxtSelectedDateStringX2 = dateField("vtxtSelectedDateStringX2", 442, 331, 20);
  vtxtSelectedDateStringX2->SetParent(*TabPanel1, 1);
  vtxtSelectedDateStringX1 = dateField("vtxtSelectedDateStringX1", 442, 330, 22);
  vtxtSelectedDateStringX1->SetParent(*TabPanel1, 0);
  for (ValidatingTextField* field : {vtxtSelectedDateStringX1, vtxtSelectedDateStringX2}) {
    field->SetHelpTag("Currently selected data point date and time.");
  }

  // The start of the manual date range.
  gbSelectedYScaleMin = group("gbSelectedYScaleMin", "Manual Scaling Min", "X-Axis minimum when using manual scaling.",
                              206, 301, 217, 84);
  const char* const startNames[] = {"cmdStartFullBack",     "cmdStartBigStepBack", "cmdStartSmallStepBack",
                                    "cmdStartSmallStepFwd", "cmdStartBigStepFwd",  "cmdStartFullFwd"};
  const int32_t startLefts[] = {214, 249, 290, 315, 346, 382};
  stepRow(StartRow(), startNames, *gbSelectedYScaleMin, startLefts, 355, false);
  cmdStartFullBack->SetTabStop(false);
  vtxtStart = dateField("vtxtStart", 214, 327, 20);
  vtxtStart->SetParent(*gbSelectedYScaleMin);
  vtxtStart->SetEnabled(false);
  StaticText21 = emptyLabel("StaticText21", *gbSelectedYScaleMin, 241, 301, 138, 18);

  // The lists and "Show all ".
  cbShowAll = place(Add<fw::CheckBox>("cbShowAll", -1), 28, 346, 100, 20);
  cbShowAll->SetCaption("Show all ");
  chkADCP = place(Add<fw::CheckBox>("chkADCP", -1), 20, 285, 100, 20);
  chkADCP->SetCaption("ADCP");
  chkADCP->SetValue(true);
  TabPanelListBoxes = place(Add<fw::TabPanel>("TabPanelListBoxes", -1), 29, 381, 880, 150);
  TabPanelListBoxes->Append("pH and CTD");
  TabPanelListBoxes->Append("ADCP");
  lbDataX1 = place(Add<fw::Listbox>("lbDataX1", -1), 31, 416, 870, 114);
  // The page numbers repeat those of TabPanel1: 0 for the pH/CTD grid, 1 for the ADCP grid.
  lbDataX1->SetParent(*TabPanelListBoxes, 0);
  lbDataX2 = place(Add<fw::Listbox>("lbDataX2", -1), 31, 416, 872, 114);
  lbDataX2->SetParent(*TabPanelListBoxes, 1);
  // The lists get their shape here but no rows; canvasPlot_Open starts a fill when either is still
  // empty.
  for (fw::Listbox* list : {lbDataX1, lbDataX2}) {
    list->SetColumnCount(1);
    list->SetHasHeading(true);
  }
}

// Call it once CreateControls has filled the members. The handlers keep a plain pointer to this
// container, so they must not run after it is gone.
void containerPlot::BindControls() {
  for (int32_t i = 0; i < 6; ++i) {
    // The index is captured by value: the handler runs long after the loop variable has ended.
    chkPH(i)->Action = [this, i] { chkPH_Action(i); };
    chkPH(i)->MouseMove = [this, i](int32_t x, int32_t y) { chkPH_MouseMove(i, x, y); };
  }
  for (int32_t i = 0; i < 2; ++i) {
    chkCTD(i)->Action = [this, i] { chkCTD_Action(i); };
    chkCTD(i)->MouseMove = [this, i](int32_t x, int32_t y) { chkCTD_MouseMove(i, x, y); };
  }
  chkADCP->Action = [this] { chkADCP_Action(); };
  cbShowAll->Action = [this] { cbShowAll_Action(); };

  // Each paint builds a whole new chart through Draw and then invalidates both lists, so painting
  // is not a cheap operation.
  canvasPlot->Paint = [this](fw::Graphics& g) { canvasPlot_Paint(g); };
  canvasPlot->Open = [this] { canvasPlot_Open(); };
  canvasPlot->MouseDown = [this](int32_t x, int32_t y) { return canvasPlot_MouseDown(x, y); };
  canvasPlot->MouseDrag = [this](int32_t x, int32_t y) { canvasPlot_MouseDrag(x, y); };
  canvasPlot->MouseUp = [this](int32_t x, int32_t y) { canvasPlot_MouseUp(x, y); };
  ToolZoomIn->Action = [this] { ToolZoomIn_Action(); };
  ToolZoomOut->Action = [this] { ToolZoomOut_Action(); };
  ToolMove->Action = [this] { ToolMove_Action(); };
  ToolPointPicker->Action = [this] { ToolPointPicker_Action(); };
  chkAutoscale->Action = [this] { chkAutoscale_Action(); };
  // Draw writes these two fields as well, so a change of text does not always come from the user;
  // drawing_ is set while Draw writes.
  vtxtYMax->TextChange = [this] { vtxtYMax_TextChange(); };
  vtxtYMin->TextChange = [this] { vtxtYMin_TextChange(); };
  // A limit that is no finite number is refused as the numeric fields of
  // the main window refuse it: the field keeps the focus.
  for (ValidatingTextField* field : {vtxtYMax, vtxtYMin}) field->AddValidator(fw::New<NumericValidator>());
  // Keeps the limit to return to. Say 8 is in force in manual mode and the user types 7, then 7x:
  // a draw at 7 sets shown to 7, but at 7x Draw falls back to the 8 in beforeEdit while the field
  // has the focus.
  vtxtYMax->GotFocus = [this] { yMax_.beforeEdit = yMax_.shown; };
  vtxtYMin->GotFocus = [this] { yMin_.beforeEdit = yMin_.shown; };
  vtxtYMax->FocusNotKept = [this] { ShowLimitInForce(*vtxtYMax, yMax_); };
  vtxtYMin->FocusNotKept = [this] { ShowLimitInForce(*vtxtYMin, yMin_); };

  vtxtStart->Open = [this] { vtxtStart_Open(); };
  vtxtStart->GotFocus = [this] { vtxtStart_GotFocus(); };
  vtxtStart->LostFocus = [this] { vtxtStart_LostFocus(); };
  // Both events share one handler, which leaves a text that fails validation alone and otherwise
  // turns the field white and calls updateMinMax.
  vtxtStart->ManualLostFocusEvent = [this] { vtxtStart_LostFocus(); };
  vtxtEnd->Open = [this] { vtxtEnd_Open(); };
  vtxtEnd->GotFocus = [this] { vtxtEnd_GotFocus(); };
  vtxtEnd->LostFocus = [this] { vtxtEnd_LostFocus(); };
  vtxtEnd->ManualLostFocusEvent = [this] { vtxtEnd_LostFocus(); };
  // The handlers refer to the field control itself, which outlives this call; the row is read only
  // during the call and is not captured. The middle four buttons step in seconds, so << turns
  // 12:00:05 into 11:59:55.
  const auto rangeButtons = [this](ValidatingTextField& field, const std::array<fw::BevelButton**, 6>& row) {
    (*row[0])->Action = [this, &field] { RangeFieldToSample(field, false); };
    (*row[1])->Action = [this, &field] { StepRangeField(field, -10); };
    (*row[2])->Action = [this, &field] { StepRangeField(field, -1); };
    (*row[3])->Action = [this, &field] { StepRangeField(field, 1); };
    (*row[4])->Action = [this, &field] { StepRangeField(field, 10); };
    (*row[5])->Action = [this, &field] { RangeFieldToSample(field, true); };
  };
  rangeButtons(*vtxtStart, StartRow());
  rangeButtons(*vtxtEnd, EndRow());
  // This one button of the two rows also redraws.
  cmdStartBigStepFwd->Action = [this] {
    // This assignment replaces the action rangeButtons gave the button, so it must come after that
    // call, and it has to repeat the ten-second step.
    StepRangeField(*vtxtStart, 10);
    redrawPlot();
  };

  for (ValidatingTextField* field : {vtxtSelectedDateStringX1, vtxtSelectedDateStringX2}) {
    // The loop's pointer is copied into each handler, so each one keeps its own field. Opening
    // adds the date validator and enters the field in ValidatingControl.
    field->Open = [this, field] { OpenDateField(*field); };
    field->GotFocus = [this, field] { FocusDateField(*field); };
  }
  vtxtSelectedDateStringX1->LostFocus = [this] { vtxtSelectedDateStringX1_LostFocus(); };
  // X1 has a separate handler for the manual event, whereas X2 uses one handler for both.
  vtxtSelectedDateStringX1->ManualLostFocusEvent = [this] { vtxtSelectedDateStringX1_ManualLostFocusEvent(); };
  vtxtSelectedDateStringX2->LostFocus = [this] { vtxtSelectedDateStringX2_LostFocus(); };
  vtxtSelectedDateStringX2->ManualLostFocusEvent = [this] { vtxtSelectedDateStringX2_LostFocus(); };
  cmdFullBack->Action = [this] { cmdFullBack_Action(); };
  // The unit here is samples, not seconds as in the range rows, and both halves of the selected
  // point move, whichever tab page is in front.
  cmdBigStepBack->Action = [this] { StepForwardBack(-10); };
  cmdSmallStepBack->Action = [this] { StepForwardBack(-1); };
  cmdSmallStepFwd->Action = [this] { StepForwardBack(1); };
  cmdBigStepFwd->Action = [this] { StepForwardBack(10); };
  cmdFullFwd->Action = [this] { StepEnd(); };

  // The handlers' bool results are passed back to the list, here and for the background painting
  // below, so the lambdas must return them.
  lbDataX1->CellClick = [this](int32_t r, int32_t c, int32_t x, int32_t y) { return lbDataX1_CellClick(r, c, x, y); };
  lbDataX2->CellClick = [this](int32_t r, int32_t c, int32_t x, int32_t y) { return lbDataX2_CellClick(r, c, x, y); };
  lbDataX1->MouseMove = [this](int32_t x, int32_t y) { lbDataX1_MouseMove(x, y); };
  lbDataX2->MouseMove = [this](int32_t x, int32_t y) { lbDataX2_MouseMove(x, y); };
  lbDataX1->CellBackgroundPaint = [this](fw::Graphics& g, int32_t r, int32_t c) {
    return lbDataX1_CellBackgroundPaint(g, r, c);
  };
  lbDataX2->CellBackgroundPaint = [this](fw::Graphics& g, int32_t r, int32_t c) {
    return lbDataX2_CellBackgroundPaint(g, r, c);
  };
}

}  // namespace marvist
