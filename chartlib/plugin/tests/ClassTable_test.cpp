// What the host receives from the real library, class by class, against the
// checked-in table of registered declaration texts (classes.txt): order,
// superclasses, instance data, every method, shared-method and constant text
// byte for byte, flags, and that every key binds. Classes still PV_PENDING in
// RegisteredClasses.inc are the only ones allowed to be missing.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::PluginHost;

// One class of the table. The counts come from the class line itself and the lists from the lines
// after it, so comparing the two shows a line that was lost or added. superName is "-" for a class
// without a superclass, and words is the instance data size in pointer-sized units.
struct ClassEntry {
    std::string name, superName, record;
    size_t words = 0, methodCount = 0, sharedCount = 0, constantCount = 0;
    std::vector<std::string> methods, shared, constants;
};

// Empty fields between tabs are kept, but an empty one at the end is lost, as getline finds
// nothing more to read: "a", tab, tab, "b" gives three fields, while "a", tab gives one.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

std::vector<ClassEntry> readClassTable()
{
    // A file that cannot be opened raises nothing here; the result is just empty, and the count of
    // 58 in the first test catches it.
    std::ifstream in(PV_SOURCE_DIR "/chartlib/plugin/classes.txt");
    std::vector<ClassEntry> classes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find returns npos and tab + 1 wraps to 0, so kind and text both become
        // the whole line.
        const size_t tab = line.find('\t');
        const std::string kind = line.substr(0, tab), text = line.substr(tab + 1);
        if (kind == "class") {
            auto fields = splitTabs(text);
            EXPECT_EQ(fields.size(), 7u) << line;
            // The order of the fields is fixed: name, superclass, record, words, then the method,
            // shared-method and constant counts. stoul throws if a count is not a number.
            ClassEntry entry{fields[0], fields[1], fields[2], std::stoul(fields[3]), std::stoul(fields[4]),
                std::stoul(fields[5]), std::stoul(fields[6]), {}, {}, {}};
            classes.push_back(entry);
        } else if (kind == "method") {
            // Member lines carry no class name and belong to the latest class line, so a class
            // line has to come first.
            classes.back().methods.push_back(text);
        } else if (kind == "shared") {
            classes.back().shared.push_back(text);
        } else if (kind == "constant") {
            classes.back().constants.push_back(text);
        } else {
            ADD_FAILURE() << "unknown line " << line;
        }
    }
    return classes;
}

std::set<std::string> pendingClasses()
{
    std::ifstream in(PV_SOURCE_DIR "/chartlib/plugin/RegisteredClasses.inc");
    std::set<std::string> pending;
    std::string line;
    while (std::getline(in, line)) {
        // The prefix is 11 characters and the closing bracket one more, hence 12.
        // PV_PENDING(VxBoxQb) has 19 characters, so 7 are taken from position 11: VxBoxQb. The
        // entry must start the line and end with the bracket; one trailing blank would bring the
        // bracket into the name.
        if (line.rfind("PV_PENDING(", 0) == 0) pending.insert(line.substr(11, line.size() - 12));
    }
    return pending;
}

TEST(ClassTable, TheTableHoldsTheRegisteredTotals)
{
    const auto classes = readClassTable();
    // Has to be an assertion that stops, since the loop and the check on classes[56] index up to
    // that position.
    ASSERT_EQ(classes.size(), 58u);
    size_t methods = 0, shared = 0, constants = 0;
    // Leaves out the last entry, the exception class, so the totals below do not include it.
    for (size_t i = 0; i < 57; ++i) {
        const ClassEntry& entry = classes[i];
        EXPECT_EQ(entry.methods.size(), entry.methodCount) << entry.name;
        EXPECT_EQ(entry.shared.size(), entry.sharedCount) << entry.name;
        EXPECT_EQ(entry.constants.size(), entry.constantCount) << entry.name;
        methods += entry.methods.size();
        shared += entry.shared.size();
        constants += entry.constants.size();
        for (const std::string& text : entry.methods) {
            std::string error;
            EXPECT_TRUE(fw::plugin::ParseDeclaration(text, &error)) << entry.name << "." << text << ": " << error;
        }
    }
    EXPECT_EQ(methods, 826u);
    EXPECT_EQ(shared, 51u);
    EXPECT_EQ(constants, 169u);
    EXPECT_EQ(classes.front().name, "VxMLTableQb");
    EXPECT_EQ(classes[56].name, "VxFinanceChartQb");
    EXPECT_EQ(classes.back().name, "VxNotInitialzedExceptionQb");
}

TEST(ClassTable, TheHostReceivesEveryBuiltClassAsTheTableHasIt)
{
    const auto classes = readClassTable();
    const auto pending = pendingClasses();
    auto host = PluginHost::LoadFile(PV_ENGINE_LIBRARY);

    std::vector<std::string> expected, received;
    for (const ClassEntry& entry : classes) {
        if (!pending.count(entry.name)) expected.push_back(entry.name);
    }
    for (const auto* cls : host->RegisteredClasses()) received.push_back(cls->Name());
    // Compares whole vectors, so a wrong order or an extra class fails as well as a missing one.
    ASSERT_EQ(received, expected);

    for (const ClassEntry& entry : classes) {
        const fw::plugin::HostClass* cls = host->FindClass(entry.name);
        if (pending.count(entry.name)) continue;
        ASSERT_TRUE(cls) << entry.name;
        const PluginClassDefinition* definition = cls->Definition();
        if (entry.superName == "-") {
            EXPECT_EQ(definition->superName, nullptr) << entry.name;
            // Only a class without a superclass declares instance data of its own; derived classes
            // must report 0.
            EXPECT_EQ(definition->dataSize, entry.words * sizeof(void*)) << entry.name;
        } else {
            ASSERT_TRUE(cls->Superclass()) << entry.name;
            EXPECT_EQ(cls->Superclass()->Name(), entry.superName) << entry.name;
            EXPECT_EQ(definition->dataSize, 0u) << entry.name;
        }
        EXPECT_EQ(definition->version, 9u);
        EXPECT_EQ(definition->flags, 4u);

        std::vector<std::string> methods, shared;
        for (const auto& member : cls->Methods()) {
            methods.push_back(member.DeclarationText());
            // These two methods carry one more flag bit: 0x40004 is 0x40000 plus the usual 4.
            const bool picture =
                (entry.name == "VxBaseChartQb" && member.DeclarationText() == "makeChartPicture as picture") ||
                (entry.name == "VxDrawAreaQb" && member.DeclarationText() == "outPicture as picture");
            EXPECT_EQ(member.Flags(), picture ? 0x40004u : 4u) << entry.name << "." << member.DeclarationText();
            // Compares addresses, not texts: the key must lead to this very member. Two methods of
            // a class with the same text could not both pass.
            EXPECT_EQ(&host->Bind(entry.name + "." + member.DeclarationText()), &member);
        }
        for (const auto& member : cls->SharedMethods()) {
            shared.push_back(member.DeclarationText());
            EXPECT_EQ(member.Flags(), 4u);
            EXPECT_EQ(&host->Bind(entry.name + "." + member.DeclarationText()), &member);
        }
        // Compared in order after the loop, so a method that is missing, added or moved shows up
        // here.
        EXPECT_EQ(methods, entry.methods) << entry.name;
        EXPECT_EQ(shared, entry.shared) << entry.name;
        EXPECT_EQ(cls->ConstantTexts(), entry.constants) << entry.name;
    }
}

} // namespace
