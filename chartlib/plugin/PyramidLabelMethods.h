#pragma once
// The label and join-line-gap methods a pyramid chart and its layers share:
// the same declaration texts on both classes, calling the chart's or the
// layer's exports. Owner describes one side: its binding (with its owned
// list and label-box views), the engine handle and the three exports.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

inline constexpr const char* kCenterLabelDeclaration =
    "setCenterLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
    "integer=-1) as VxTextBoxQb";
inline constexpr const char* kRightLabelDeclaration =
    "setRightLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
    "integer=-1) as VxTextBoxQb";
inline constexpr const char* kLeftLabelDeclaration =
    "setLeftLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
    "integer=-1) as VxTextBoxQb";
inline constexpr const char* kJoinLineGap1Declaration = "setJoinLineGap(pyramidGap as integer)";
inline constexpr const char* kJoinLineGap2Declaration = "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)";
inline constexpr const char* kJoinLineGap3Declaration =
    "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)";

template <class Owner> struct PyramidLabelMethods {
    // A gap the caller left out: the engine keeps its value.
    static constexpr int32_t kGapNotGiven = -2147483647;

    template <auto Setter>
    static PluginObject label(PluginObject self, PluginString labelTemplate, PluginString font, double fontSize,
        int32_t fontColor)
    {
        auto* owner = Owner::of(self);
        if (!owner) return nullptr;
        // Template and font go as texts, never null: the defaults empty them.
        TextBox* box = Setter(
            Owner::handle(owner), toUtf8Text(labelTemplate).text(), toUtf8Text(font).text(), fontSize, fontColor);
        return wrapTextBox(owner->owned.template make<TextBoxBinding>(box), self);
    }
    static void gap(PluginObject self, int32_t gap, int32_t margin, int32_t textGap)
    {
        if (auto* owner = Owner::of(self)) Owner::setJoinLineGap(Owner::handle(owner), gap, margin, textGap);
    }
    static void gap1(PluginObject self, int32_t g) { gap(self, g, kGapNotGiven, kGapNotGiven); }
    static void gap2(PluginObject self, int32_t g, int32_t margin) { gap(self, g, margin, kGapNotGiven); }
    static void gap3(PluginObject self, int32_t g, int32_t margin, int32_t textGap) { gap(self, g, margin, textGap); }

    static PluginMethodDefinition center() { return method<&label<Owner::setCenterLabel>>(kCenterLabelDeclaration); }
    static PluginMethodDefinition right() { return method<&label<Owner::setRightLabel>>(kRightLabelDeclaration); }
    static PluginMethodDefinition left() { return method<&label<Owner::setLeftLabel>>(kLeftLabelDeclaration); }
    static PluginMethodDefinition joinLineGap1() { return method<&gap1>(kJoinLineGap1Declaration); }
    static PluginMethodDefinition joinLineGap2() { return method<&gap2>(kJoinLineGap2Declaration); }
    static PluginMethodDefinition joinLineGap3() { return method<&gap3>(kJoinLineGap3Declaration); }
};

} // namespace pv::plugin
