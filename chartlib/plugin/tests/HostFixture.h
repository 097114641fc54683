#pragma once
// A test of the plug-in's classes: the built library behind the framework's
// plug-in host, and calls of members by their keys.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace plugintest {

class HostFixture : public ::testing::Test {
protected:
    fw::plugin::Value call(
        const std::string& key, const fw::plugin::HostObject& self, std::initializer_list<fw::plugin::Value> arguments)
    {
        return host->Call(key, self, arguments);
    }
    fw::plugin::HostObject object(
        const std::string& key, const fw::plugin::HostObject& self, std::initializer_list<fw::plugin::Value> arguments)
    {
        return call(key, self, arguments).Object();
    }
    int32_t integer(const std::string& key, const fw::plugin::HostObject& self,
        std::initializer_list<fw::plugin::Value> arguments = {})
    {
        return call(key, self, arguments).Integer();
    }
    std::unique_ptr<fw::plugin::PluginHost> host = libraryHost();
};

} // namespace plugintest
