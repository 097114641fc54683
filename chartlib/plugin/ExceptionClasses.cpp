// The plug-in's exception classes: subclasses of the host's RuntimeException
// without members. The not-initialised path raises the second (its name is
// spelt as programs know it); the first is registered for programs that name
// it, the library itself never raises it.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

PluginClassDefinition VxMissingFunctionExceptionQbDefinition =
    defineClass("VxMissingFunctionExceptionQb", "RuntimeException");
PluginClassDefinition VxNotInitialzedExceptionQbDefinition =
    defineClass("VxNotInitialzedExceptionQb", "RuntimeException");

} // namespace pv::plugin
