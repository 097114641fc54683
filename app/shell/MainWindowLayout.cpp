// The main window's stored layout: the window's own settings and every
// control with its place, texts, state and handlers, created in the stored
// order. Coordinates are the window's, also inside the group boxes. Each
// control gets its stored properties before its handlers are bound, so the
// stored texts raise no handler.

#include "app/shell/MainWindow.h"

#include "app/ui/daterange/ValidatingTextField.h"

namespace marvist::shell {

namespace {

// Builds the window's controls from constant tables of positions and tab indexes. CreateControls
// sets up the frame and the tab panel, then calls one builder for each group box and one for the
// progress row. A builder adds a control, places it, gives it its parent and properties, and
// stores the pointer in a member or in a six-element array that the event handlers index by row.
// Numeric fields get their events last, through BindNumericField. All six rows are created at
// once, and the later ones start hidden.
struct Box {
  int32_t left, top, width, height;
};

// Returns the pointer it was given with its own type, so adding, placing and assigning a control
// fit in one expression.
template <class T>
T* Placed(T* control, const Box& box, int32_t tabIndex) {
  control->SetBounds(box.left, box.top, box.width, box.height);
  control->TabIndex = tabIndex;
  return control;
}

// Turns the zero-based member index into the one-based number on screen: prefix "pH" with i = 0
// gives "pH1".
std::string Numbered(const char* prefix, int32_t i) { return prefix + std::to_string(i + 1); }

// A column heading in a group box.
fw::Label* Heading(fw::Window& window, fw::GroupBox& group, const char* name, const Box& box, int32_t tabIndex,
                   const char* text) {
  // Controls that stand alone are added with index -1; members of an array use their index from 0
  // to 5.
  auto* label = Placed(window.Add<fw::Label>(name, -1), box, tabIndex);
  label->SetParent(group);
  label->SetText(text);
  return label;
}

// Members 0 to 5 of the arrays: left, top, width, height and tab index.
struct Member {
  Box box;
  int32_t tabIndex;
};
using Members = std::array<Member, 6>;

// The innermost braces are the Box and the number after them is the tab index. Member 0 lies at
// left 804, top 598, which is 17 right of and 39 below the corner of GroupBox1 at 787, 559.
constexpr Members kSelectedPointCaption = {{{{804, 598, 36, 18}, 0},
                                            {{804, 618, 36, 18}, 1},
                                            {{804, 642, 36, 18}, 2},
                                            {{804, 664, 36, 18}, 3},
                                            {{804, 688, 36, 18}, 4},
                                            {{804, 715, 36, 18}, 5}}};
// The tab indexes do not rise with the rows, so each is stored and cannot be worked out from the
// member index.
constexpr Members kSelectedPH = {{{{842, 596, 80, 20}, 11},
                                  {{841, 619, 80, 20}, 10},
                                  {{841, 643, 80, 20}, 9},
                                  {{841, 665, 80, 20}, 2},
                                  {{841, 689, 80, 20}, 7},
                                  {{841, 716, 80, 20}, 6}}};
// Rows are not evenly spaced: the tops 594, 617, 641 and 663 are 23, 24 and 22 apart. That is why
// each member has a full box instead of a start and a step.
constexpr Members kTempRaw = {{{{182, 594, 65, 20}, 0},
                               {{182, 617, 65, 20}, 7},
                               {{182, 641, 62, 20}, 8},
                               {{182, 663, 62, 20}, 9},
                               {{182, 687, 65, 20}, 10},
                               {{182, 711, 65, 20}, 11}}};
constexpr Members kTempCorrected = {{{{318, 594, 62, 20}, 1},
                                     {{318, 617, 62, 20}, 17},
                                     {{318, 641, 62, 20}, 18},
                                     {{318, 663, 63, 20}, 19},
                                     {{318, 687, 62, 20}, 20},
                                     {{318, 712, 62, 20}, 21}}};
constexpr Members kTemp = {{{{161, 594, 22, 17}, 2},
                            {{160, 617, 22, 17}, 22},
                            {{160, 641, 22, 17}, 23},
                            {{160, 663, 22, 17}, 24},
                            {{160, 687, 22, 17}, 25},
                            {{160, 713, 22, 17}, 26}}};
// This column sits between the other two: raw fields end at 182 + 65 = 247 at most, offsets run
// from 255 to 311, and corrected fields begin at 318.
constexpr Members kTempOffset = {{{{255, 594, 56, 20}, 6},
                                  {{255, 617, 56, 20}, 12},
                                  {{255, 641, 56, 20}, 13},
                                  {{255, 663, 56, 20}, 14},
                                  {{255, 687, 56, 20}, 15},
                                  {{255, 712, 56, 20}, 16}}};
// The captions end at 468 at most and the slope fields begin at 532. The thermistor choices of the
// first two rows fill that gap, so widening either column would run into them.
constexpr Members kPHCalibration = {{{{435, 597, 33, 25}, 0},
                                     {{434, 621, 33, 25}, 25},
                                     {{434, 645, 33, 25}, 26},
                                     {{434, 669, 33, 25}, 27},
                                     {{434, 693, 33, 25}, 28},
                                     {{434, 717, 33, 25}, 29}}};
constexpr Members kPHSlope = {{{{533, 597, 60, 23}, 4},
                               {{532, 620, 60, 20}, 10},
                               {{532, 644, 60, 20}, 11},
                               {{532, 665, 60, 21}, 12},
                               {{532, 689, 60, 21}, 13},
                               {{532, 716, 60, 21}, 14}}};
constexpr Members kPHOffset = {{{{612, 596, 52, 22}, 5},
                                {{612, 619, 52, 22}, 15},
                                {{612, 643, 52, 22}, 16},
                                {{612, 665, 52, 22}, 17},
                                {{612, 689, 52, 22}, 18},
                                {{611, 716, 52, 22}, 19}}};
// The last row ends at 716 + 21 = 737, which leaves room for the Compute button at top 757 inside
// the same group box.
constexpr Members kPHCorr = {{{{692, 596, 57, 21}, 6},
                              {{692, 620, 57, 20}, 20},
                              {{692, 644, 57, 20}, 21},
                              {{691, 668, 57, 20}, 22},
                              {{691, 692, 57, 18}, 23},
                              {{691, 716, 57, 21}, 24}}};

// The stored display format of the temperature and calibration fields.
constexpr const char* kFourDecimals = "0.0000";

// Members shown at start: the first two probes, the first three temperature rows.
constexpr int32_t kProbesShown = 2;
// This is only the starting state. ShowTemperatureRows later decides by the data present: at most
// three rows in thermistor mode, up to six with sensor temperatures.
constexpr int32_t kTemperatureRowsShown = 3;

}  // namespace

void MainWindow::CreateControls() {
  SetTitle("Untitled");
  SetFrame(true, true, true, false);
  SetSize(958, 875);

  TabPanel1 = Placed(Add<fw::TabPanel>("TabPanel1", -1), {38, 8, 910, 548}, 2);
  // The handlers bound here capture this, so the window has to outlive the controls that hold
  // them.
  TabPanel1->KeyDown = [this](const std::string& key) { return TabPanel1_KeyDown(key); };
  TabPanel1->ConstructContextualMenu = [this](fw::MenuItem& base, int32_t x, int32_t y) {
    return TabPanel1_ConstructContextualMenu(base, x, y);
  };
  TabPanel1->ContextualMenuAction = [this](fw::MenuItem& item) { return TabPanel1_ContextualMenuAction(item); };
  TabPanel1->Change = [this] { TabPanel1_Change(); };

  CreateSelectedPointGroup();
  CreateTemperatureGroup();
  CreateCalibrationGroup();
  CreateProgressControls();
}

void MainWindow::CreateSelectedPointGroup() {
  GroupBox1 = Placed(Add<fw::GroupBox>("GroupBox1", -1), {787, 559, 161, 234}, 7);
  GroupBox1->SetCaption("Selected Point pH");
  for (int32_t i = 0; i < 6; ++i) {
    auto* label = Placed(Add<fw::Label>("stSelectedPointCaption", i), kSelectedPointCaption[i].box,
                         kSelectedPointCaption[i].tabIndex);
    label->SetParent(*GroupBox1);
    label->SetText(Numbered("pH", i));
    label->SetVisible(i < kProbesShown);
    stSelectedPointCaption_[i] = label;
  }
  // The order affects only creation. The index i still selects the place and the array slot, so
  // txtSelectedPH_[5] is member 5 although it is made first.
  for (int32_t i : {5, 4, 3, 2, 0, 1}) {
    auto* field = Placed(Add<fw::TextField>("txtSelectedPH", i), kSelectedPH[i].box, kSelectedPH[i].tabIndex);
    field->SetParent(*GroupBox1);
    field->SetVisible(i < kProbesShown);
    field->SetUseFocusRing(i != 2);
    txtSelectedPH_[i] = field;
  }
}

void MainWindow::CreateTemperatureGroup() {
  gbSelectedTemp = Placed(Add<fw::GroupBox>("gbSelectedTemp", -1), {151, 559, 233, 234}, 8);
  gbSelectedTemp->SetCaption("Selected Point Thermistors");
  // Each of these four lambdas makes one member of one column and stores it, so the calls at the
  // end can mix rows and headings in the stored order.
  auto raw = [this](int32_t i) {
    auto* field = Placed(Add<fw::TextField>("txtTempRaw", i), kTempRaw[i].box, kTempRaw[i].tabIndex);
    field->SetParent(*gbSelectedTemp);
    field->SetFormat(kFourDecimals);
    field->SetVisible(i < kTemperatureRowsShown);
    // A new raw text refills the corrected field of the same row without arming a recompute. Raw
    // 12.5 with offset 0.25 shows 12.7500; a text that is no number leaves the field empty.
    field->TextChange = [this, i] { txtTempRaw_TextChange(i); };
    txtTempRaw_[i] = field;
  };
  auto corrected = [this](int32_t i) {
    auto* field = Placed(Add<fw::TextField>("txtTempCorrected", i), kTempCorrected[i].box, kTempCorrected[i].tabIndex);
    field->SetParent(*gbSelectedTemp);
    field->SetFormat(kFourDecimals);
    // Disabled because it is a result: either raw plus offset or the corrected temperature stored
    // in the dataset.
    field->SetEnabled(false);
    field->SetVisible(i < kTemperatureRowsShown);
    txtTempCorrected_[i] = field;
  };
  auto caption = [this](int32_t i) {
    auto* label = Placed(Add<fw::Label>("stTemp", i), kTemp[i].box, kTemp[i].tabIndex);
    label->SetParent(*gbSelectedTemp);
    label->SetText(Numbered("T", i));
    label->SetVisible(i < kTemperatureRowsShown);
    stTemp_[i] = label;
  };
  auto offset = [this](int32_t i) {
    auto* field = Placed(Add<ValidatingTextField>("txtTempOffset", i), kTempOffset[i].box, kTempOffset[i].tabIndex);
    field->SetParent(*gbSelectedTemp);
    field->SetFormat(kFourDecimals);
    field->SetText(i == 0 ? "0.0000" : "0.0");
    field->SetVisible(i < kTemperatureRowsShown);
    // The null entry leaves TextChange unbound. A typed offset therefore takes effect when the
    // field loses focus, which updates the corrected value and arms the recompute.
    BindNumericField(*field, i,
                     {&MainWindow::txtTempOffset_LostFocus, &MainWindow::txtTempOffset_GotFocus,
                      &MainWindow::txtTempOffset_KeyDown, &MainWindow::txtTempOffset_Open, nullptr});
    txtTempOffset_[i] = field;
  };
  // The raw field's TextChange handler uses the offset and corrected fields of its row, which do
  // not exist yet. No text may be set on a raw field until all the calls below are done.
  raw(0);
  corrected(0);
  caption(0);
  StaticText12 = Heading(*this, *gbSelectedTemp, "StaticText12", {185, 579, 67, 19}, 3, "RawTemp");
  StaticText13 = Heading(*this, *gbSelectedTemp, "StaticText13", {264, 579, 38, 19}, 4, "Offset");
  StaticText14 = Heading(*this, *gbSelectedTemp, "StaticText14", {319, 579, 62, 19}, 5, "Corrected");
  offset(0);
  for (int32_t i = 1; i < 6; ++i) raw(i);
  for (int32_t i = 1; i < 6; ++i) offset(i);
  for (int32_t i = 1; i < 6; ++i) corrected(i);
  for (int32_t i = 1; i < 6; ++i) caption(i);
}

void MainWindow::CreateCalibrationGroup() {
  GroupBox2 = Placed(Add<fw::GroupBox>("GroupBox2", -1), {396, 559, 384, 234}, 9);
  GroupBox2->SetCaption("pH Calibration Factors");
  auto probeCaption = [this](int32_t i) {
    auto* label = Placed(Add<fw::Label>("stPHCalibration", i), kPHCalibration[i].box, kPHCalibration[i].tabIndex);
    label->SetParent(*GroupBox2);
    label->SetTextStyle("System", 0, true);
    label->SetText(Numbered("pH", i));
    label->SetVisible(i < kProbesShown);
    stPHCalibration_[i] = label;
  };
  // One set of handlers serves all six fields of a column; the bound index tells them which field
  // raised the event.
  const FieldHandlers slope{&MainWindow::vtxtPHSlope_LostFocus, &MainWindow::vtxtPHSlope_GotFocus,
                            &MainWindow::vtxtPHSlope_KeyDown, &MainWindow::vtxtPHSlope_Open,
                            &MainWindow::vtxtPHSlope_TextChange};
  const FieldHandlers offset{&MainWindow::vtxtPHOffset_LostFocus, &MainWindow::vtxtPHOffset_GotFocus,
                             &MainWindow::vtxtPHOffset_KeyDown, &MainWindow::vtxtPHOffset_Open,
                             &MainWindow::vtxtPHOffset_TextChange};
  const FieldHandlers corr{&MainWindow::vtxtPHCorr_LostFocus, &MainWindow::vtxtPHCorr_GotFocus,
                           &MainWindow::vtxtPHCorr_KeyDown, &MainWindow::vtxtPHCorr_Open,
                           &MainWindow::vtxtPHCorr_TextChange};
  // The target array comes in by reference, so the same lambda fills the slope, offset and
  // correction columns.
  auto field = [this](const char* name, Row<ValidatingTextField>& row, const Members& members, const char* text,
                      const FieldHandlers& handlers, int32_t i) {
    auto* f = Placed(Add<ValidatingTextField>(name, i), members[i].box, members[i].tabIndex);
    f->SetParent(*GroupBox2);
    f->SetFormat(kFourDecimals);
    f->SetText(text);
    f->SetVisible(i < kProbesShown);
    // Must follow SetText. The TextChange handlers call setRecomputeNeededState, which uses
    // cmdCompute, and that button is created only after the first field of each column.
    BindNumericField(*f, i, handlers);
    row[i] = f;
  };
  auto thermistorChoice = [this](const char* name, const Box& box, int32_t tabIndex) {
    auto* combo = Placed(Add<fw::ComboBox>(name, -1), box, tabIndex);
    combo->SetParent(*GroupBox2);
    // recomputePHUsingTherms passes on the list index, not the text: T1 is 0, T2 is 1 and T3 is 2.
    // Reordering these rows would change which thermistor a choice means.
    for (const char* row : {"T1", "T2", "T3"}) combo->AddRow(row);
    combo->SetListIndex(0);
    combo->SetAutoComplete(false);
    return combo;
  };
  probeCaption(0);
  StaticText17 = Heading(*this, *GroupBox2, "StaticText17", {547, 583, 45, 13}, 1, "Slope");
  StaticText18 = Heading(*this, *GroupBox2, "StaticText18", {614, 583, 45, 13}, 2, "Offset");
  StaticText19 = Heading(*this, *GroupBox2, "StaticText19", {697, 583, 78, 13}, 3, "Corrected");
  field("vtxtPHSlope", vtxtPHSlope_, kPHSlope, "1.0", slope, 0);
  field("vtxtPHOffset", vtxtPHOffset_, kPHOffset, "0.0", offset, 0);
  field("vtxtPHCorr", vtxtPHCorr_, kPHCorr, "0.0", corr, 0);
  // Only the first two probes get a choice, matching the two inputs that the thermistor
  // recomputation takes.
  cbThermPH1 = thermistorChoice("cbThermPH1", {475, 597, 48, 25}, 7);
  cbThermPH2 = thermistorChoice("cbThermPH2", {474, 620, 48, 23}, 8);
  cmdCompute = Placed(Add<fw::BevelButton>("cmdCompute", -1), {512, 757, 205, 27}, 9);
  cmdCompute->SetParent(*GroupBox2);
  // The same text that setRecomputeNeededState(true) sets, so change both together. The coloured
  // icon is not drawn here but by that method.
  cmdCompute->SetCaption("Compute (needed)");
  cmdCompute->Action = [this] { cmdCompute_Action(); };
  for (int32_t i = 1; i < 6; ++i) field("vtxtPHSlope", vtxtPHSlope_, kPHSlope, "1.0", slope, i);
  for (int32_t i = 1; i < 6; ++i) field("vtxtPHOffset", vtxtPHOffset_, kPHOffset, "0.0", offset, i);
  for (int32_t i = 1; i < 6; ++i) field("vtxtPHCorr", vtxtPHCorr_, kPHCorr, "0.0", corr, i);
  for (int32_t i = 1; i < 6; ++i) probeCaption(i);
}

// The label and the bar are created hidden. The Stop button ends at 14 + 80 = 94, clear of the
// bar, which starts at 106 on the same line.
void MainWindow::CreateProgressControls() {
  lblProgressMessage = Placed(Add<fw::Label>("lblProgressMessage", -1), {106, 794, 841, 21}, 10);
  lblProgressMessage->SetText("Loading...");
  lblProgressMessage->SetVisible(false);
  pbTimeSecs = Placed(Add<fw::ProgressBar>("pbTimeSecs", -1), {106, 827, 815, 20}, 5);
  pbTimeSecs->SetMaximum(100);
  pbTimeSecs->SetValue(0);
  pbTimeSecs->SetVisible(false);
  pbAbort = Placed(Add<fw::BevelButton>("pbAbort", -1), {14, 827, 80, 20}, 11);
  pbAbort->SetCaption("Stop");
  pbAbort->Action = [this] { pbAbort_Action(); };
}

// Connects a field's events to window methods that take the field's index; a null entry leaves its
// event unbound. Each lambda copies its method pointer into h instead of referring to handlers,
// because callers may pass a temporary, as the temperature offsets do, which is gone once this
// call returns.
void MainWindow::BindNumericField(ValidatingTextField& field, int32_t i, const FieldHandlers& handlers) {
  if (handlers.lostFocus) field.LostFocus = [this, i, h = handlers.lostFocus] { (this->*h)(i); };
  if (handlers.gotFocus) field.GotFocus = [this, i, h = handlers.gotFocus] { (this->*h)(i); };
  if (handlers.keyDown) {
    // The result goes back to the field: true swallows the key, which is how the handlers keep out
    // characters that cannot be part of a number.
    field.KeyDown = [this, i, h = handlers.keyDown](const std::string& key) { return (this->*h)(i, key); };
  }
  // The Open handlers attach the numeric validator, so a field bound without one would get no
  // validator from them.
  if (handlers.open) field.Open = [this, i, h = handlers.open] { (this->*h)(i); };
  if (handlers.textChange) field.TextChange = [this, i, h = handlers.textChange] { (this->*h)(i); };
}

}  // namespace marvist::shell
