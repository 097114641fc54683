// VxTextBoxQb: the text boxes that charts, axes, layers and tables hand out
// for titles, label styles, data labels and cells: text, font, alignment,
// margins, size and truncation.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Lets scripts change a text box's text, font, margins and size through the engine pointer found
// by textBoxOf. The slot is typed as the general draw-object binding, so textBoxOf casts it down
// with static_cast, which checks nothing at run time: an object of this class must hold a
// TextBoxBinding there. Setters with one integer share the setInteger template and the rest are
// written out; in both cases a null box makes the call do nothing.
TextBox* textBoxOf(PluginObject self)
{
    DrawObjBinding* binding = bound(self, &DrawObjInstanceData::binding);
    return binding ? static_cast<TextBoxBinding*>(binding)->textBox : nullptr;
}

// Set is a template argument, so each instance is a plain function with the handler's signature
// and can stand in the method table by address.
template <void (*Set)(TextBox*, int)> void setInteger(PluginObject self, int32_t value)
{
    if (TextBox* box = textBoxOf(self)) Set(box, value);
}

PluginMethodDefinition VxTextBoxQbMethods[] = {
    PV_METHOD("setAlignment(a as integer)", &setInteger<CTextBox_setAlignment>),
    PV_METHOD("setFontStyle(font as string, fontIndex as integer=0)",
        [](PluginObject self, PluginString font, int32_t index) {
            // toUtf8Text makes a temporary that lasts until the statement ends, long enough for
            // the engine call that takes its pointer.
            if (TextBox* box = textBoxOf(self)) CTextBox_setFontStyle(box, toUtf8Text(font).text(), index);
        }),
    PV_METHOD("setText(text as string)",
        [](PluginObject self, PluginString text) {
            if (TextBox* box = textBoxOf(self)) CTextBox_setText(box, toUtf8Text(text).text());
        }),
    PV_METHOD("setFontSize(fontHeight as double, fontWidth as double=0)",
        [](PluginObject self, double height, double width) {
            if (TextBox* box = textBoxOf(self)) CTextBox_setFontSize(box, height, width);
        }),
    // The first argument is the angle, whatever its name says.
    PV_METHOD("setFontAngle(fontHeight as double, vertical as boolean=false)",
        [](PluginObject self, double angle, PluginBoolean vertical) {
            if (TextBox* box = textBoxOf(self)) CTextBox_setFontAngle(box, angle, toBool(vertical));
        }),
    PV_METHOD("setFontColor(colorvalue as integer)", &setInteger<CTextBox_setFontColor>),
    PV_METHOD("setMargin(m as integer)", &setInteger<CTextBox_setMargin>),
    PV_METHOD("setMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as "
              "integer)",
        [](PluginObject self, int32_t left, int32_t right, int32_t top, int32_t bottom) {
            // The four-margin form has its own engine function, CTextBox_setMargin2, and the order
            // is left, right, top, bottom.
            if (TextBox* box = textBoxOf(self)) CTextBox_setMargin2(box, left, right, top, bottom);
        }),
    PV_METHOD("setWidth(width as integer)", &setInteger<CTextBox_setWidth>),
    PV_METHOD("setHeight(height as integer)", &setInteger<CTextBox_setHeight>),
    PV_METHOD("setMaxWidth(width as integer)", &setInteger<CTextBox_setMaxWidth>),
    PV_METHOD("setTruncate(maxWidth as integer, maxLines as integer=1)",
        [](PluginObject self, int32_t maxWidth, int32_t maxLines) {
            if (TextBox* box = textBoxOf(self)) CTextBox_setTruncate(box, maxWidth, maxLines);
        }),
};

} // namespace

PluginClassDefinition VxTextBoxQbDefinition = defineClass("VxTextBoxQb", "VxBoxQb", 0, nullptr, VxTextBoxQbMethods);

} // namespace pv::plugin
