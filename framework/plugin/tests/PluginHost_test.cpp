// The plug-in host with a small plug-in written here against PluginApi.h
// alone: registration and superclasses, objects and their lifetime, member
// binding and calls, constants, pending exceptions, and load failures.
#include "framework/plugin/PluginHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginException;
using fw::plugin::PluginHost;
using fw::plugin::Value;

// ---- the test plug-in ----

PluginResolver resolver = nullptr;
// Looks a host service up by name at the moment of use. The cast is unchecked, so Proc has to be
// the type that belongs to that name, and testEntry must have stored the resolver first.
template <class Proc>
Proc service(const char* name) {
  return reinterpret_cast<Proc>(resolver(name));
}

// Log of what the plug-in functions did, in order. It is global because those functions are plain
// function pointers with no access to the fixture.
std::vector<std::string> events;
bool markedAfterRaise = false;

// The block that the host sets aside in each Base or Derived object. A non-null parent stands for
// one lock held on that object, which baseClassDestructor gives back.
struct Data {
  PluginObject parent;
  intptr_t value;
};

// Kept at namespace scope because the host writes dataOffset into it and data() reads that field
// on each access.
PluginClassDefinition baseDefinition{};
// The block lies dataOffset bytes past the start of the object. This holds for Base and its
// subclasses; a TestError object has no such block.
Data* data(PluginObject self) { return reinterpret_cast<Data*>(reinterpret_cast<char*>(self) + baseDefinition.dataOffset); }

void setValue(PluginObject self, int32_t v) { data(self)->value = v; }
int32_t getValue(PluginObject self) { return static_cast<int32_t>(data(self)->value); }
// Makes a Base object that keeps self alive: the lock taken here is matched by the unlock in
// baseClassDestructor. The reference from PluginNewInstance is not released here but goes to the
// caller with the result.
PluginObject child(PluginObject self) {
  PluginObject made = service<PluginNewInstanceProc>("PluginNewInstance")("Base");
  data(made)->parent = self;
  data(made)->value = 100;
  service<lockHostObjectProc>("lockHostObject")(self);
  return made;
}
// Raises first and fills in the exception afterwards, to show that raising neither unwinds this
// function nor copies the message at that moment.
void raiseThenMark(PluginObject) {
  markedAfterRaise = false;
  PluginObject error = service<PluginNewInstanceProc>("PluginNewInstance")("TestError");
  service<RuntimeRaiseExceptionProc>("RuntimeRaiseException")(error);
  // Still running after the raise: the message is set only now.
  PluginString text = service<buildHostStringProc>("buildHostString")("set after the raise", 19);
  service<setHostStringPropertyProc>("setHostStringProperty")(error, "Message", text);
  // Gives back the reference that buildHostString returned; the message must still be readable
  // when the host throws.
  service<unlockHostStringProc>("unlockHostString")(text);
  markedAfterRaise = true;
}
// Raises one of the host's own exception classes, which reaches the caller as the matching C++
// type, fw::NilObjectException.
void raiseNil(PluginObject) {
  PluginObject error = service<PluginNewInstanceProc>("PluginNewInstance")("NilObjectException");
  service<RuntimeRaiseExceptionProc>("RuntimeRaiseException")(error);
}
// Registered as the method "Destructor". It runs before the class destructor, while the data can
// still be read.
void baseDestructorMethod(PluginObject self) { events.push_back("Destructor " + std::to_string(data(self)->value)); }
// The event is logged before the parent is unlocked, since that unlock may be the parent's last
// release and run its destructors inside this call. The other order would put the parent's events
// ahead of this one.
void baseClassDestructor(PluginObject self) {
  events.push_back("class destructor " + std::to_string(data(self)->value));
  if (PluginObject parent = data(self)->parent) service<unlockHostObjectProc>("unlockHostObject")(parent);
  data(self)->parent = nullptr;
}
// The result shows which arguments arrived: x = 3, y = 2.5 and a true flag give 3 * 2.5 + 1000 =
// 1007.5. The name leaves its trace in events instead.
double twice(PluginObject, int32_t x, double y, PluginBoolean flag, PluginString name) {
  int32_t length = 0;
  const char* text = service<getHostStringDataProc>("getHostStringData")(name, &length);
  // The text is taken by its length, not up to a NUL. A nil string gives no data and is logged as
  // "(nil)", whose five characters are the 5 here.
  events.push_back(std::string(text ? text : "(nil)", text ? static_cast<size_t>(length) : 5));
  return x * y + (flag ? 1000 : 0);
}
// A shared method belongs to the class, so it takes no object as its first parameter.
int32_t makeShared(int32_t n) { return n * 3; }
void rename(PluginObject, PluginString* name) {
  *name = service<buildHostStringProc>("buildHostString")("renamed", 7);
}

// Erases a function's type so that functions of different signatures fit one table. The
// declaration text beside the pointer is then what tells the host how to call it, so the two must
// agree.
template <class F>
void (*fn(F f))() {
  return reinterpret_cast<void (*)()>(f);
}

// The class name, a dot and the declaration text make the key under which a test binds a member,
// as in "Base.setValue(v as integer)". Changing a spelling here changes the key.
PluginMethodDefinition baseMethods[] = {
    {fn(&setValue), nullptr, "setValue(v as integer)", 4},
    {fn(&getValue), nullptr, "getValue as integer", 4},
    {fn(&child), nullptr, "child as Base", 4},
    {fn(&raiseThenMark), nullptr, "raiseThenMark", 4},
    {fn(&raiseNil), nullptr, "raiseNil", 4},
    {fn(&baseDestructorMethod), nullptr, "Destructor", 4},
};
PluginMethodDefinition baseShared[] = {{fn(&makeShared), nullptr, "make(n as integer) as integer", 4}};
// The values are given in the text alone. &hff000000 does not fit a positive int32_t, so it is
// read back as -16777216.
PluginConstantDefinition baseConstants[] = {{"kOne = 1", {}}, {"kMask = &hff000000", {}}};
// The differing spaces around the equals signs are part of the key, so the tests repeat them
// exactly.
PluginMethodDefinition derivedMethods[] = {
    {fn(&twice), nullptr, "twice(x as integer, y as double=2.5, flag as boolean = true, name as string=\"abc\") as double", 4},
    {fn(&rename), nullptr, "rename(byref name as string)", 4},
};

PluginClassDefinition derivedDefinition{};
PluginClassDefinition errorDefinition{};

// The plug-in's entry, run by each PluginHost::FromEntry. The resolver is stored first because
// service() needs it from the next line on.
void testEntry(PluginResolver r) {
  resolver = r;
  service<RegisterPluginVersionProc>("RegisterPluginVersion")(9);
  // Cleared on each load: the definition outlives a host, and the dataOffset written by an earlier
  // one would otherwise still be there.
  baseDefinition = PluginClassDefinition{};
  baseDefinition.version = 9;
  baseDefinition.name = "Base";
  baseDefinition.dataSize = sizeof(Data);
  baseDefinition.destructor = &baseClassDestructor;
  baseDefinition.methods = baseMethods;
  baseDefinition.methodCount = std::size(baseMethods);
  baseDefinition.sharedMethods = baseShared;
  baseDefinition.sharedMethodCount = 1;
  baseDefinition.constants = baseConstants;
  baseDefinition.constantCount = 2;
  derivedDefinition = PluginClassDefinition{};
  derivedDefinition.version = 9;
  derivedDefinition.name = "Derived";
  // No dataSize is set for Derived; its objects carry the block declared by Base.
  derivedDefinition.superName = "Base";
  derivedDefinition.methods = derivedMethods;
  derivedDefinition.methodCount = std::size(derivedMethods);
  errorDefinition = PluginClassDefinition{};
  errorDefinition.version = 9;
  errorDefinition.name = "TestError";
  // This superclass is not among those registered here; the host supplies it.
  errorDefinition.superName = "RuntimeException";
  auto registerClass = service<PluginRegisterClassProc>("PluginRegisterClass");
  // The subclass comes first: superclasses are resolved after the last registration.
  registerClass(&derivedDefinition);
  registerClass(&errorDefinition);
  registerClass(&baseDefinition);
}

// A plug-in whose subclass names a superclass nobody registers.
PluginClassDefinition orphanDefinition{};
// Asks r directly and leaves the global resolver alone, so this plug-in shares nothing with the
// test plug-in above.
void orphanEntry(PluginResolver r) {
  orphanDefinition = PluginClassDefinition{};
  orphanDefinition.version = 9;
  orphanDefinition.name = "Orphan";
  orphanDefinition.superName = "Missing";
  reinterpret_cast<PluginRegisterClassProc>(r("PluginRegisterClass"))(&orphanDefinition);
}

// Gives each test a host of its own with the test plug-in loaded.
class PluginHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is global and would otherwise carry over the events of the test before.
    events.clear();
    host = PluginHost::FromEntry(&testEntry);
  }
  std::unique_ptr<PluginHost> host;
};

TEST_F(PluginHostTest, ResolvesSuperclassesAfterTheLastRegistration) {
  ASSERT_EQ(host->RegisteredClasses().size(), 3u);
  // The list keeps the order of registration, and Derived was registered first.
  EXPECT_EQ(host->RegisteredClasses()[0]->Name(), "Derived");
  EXPECT_EQ(host->FindClass("Derived")->Superclass(), host->FindClass("Base"));
  EXPECT_TRUE(host->FindClass("TestError")->IsException());
  EXPECT_EQ(host->PluginVersion(), 9);
  EXPECT_NE(baseDefinition.dataOffset, 0u);  // the host wrote where the data lies
}

TEST_F(PluginHostTest, ObjectsCarryZeroedDataOfTheRootsSize) {
  HostObject object = host->New("Derived");
  EXPECT_EQ(object.Class()->DataSize(), sizeof(Data));
  EXPECT_EQ(data(object.Raw())->parent, nullptr);
  EXPECT_EQ(data(object.Raw())->value, 0);
  // The key names Base while the object is a Derived; the next call does the reverse and reaches
  // an inherited method through the subclass's name.
  host->Call("Base.setValue(v as integer)", object, {41});
  EXPECT_EQ(host->Call("Derived.getValue as integer", object, {}).Integer(), 41);
}

TEST_F(PluginHostTest, ASubObjectKeepsItsParentAliveAndTheDestructorsRunAtTheLastRelease) {
  HostObject parent = host->New("Base");
  host->Call("Base.setValue(v as integer)", parent, {7});
  HostObject made = host->Call("Base.child as Base", parent, {}).Object();
  // Drops the test's own reference. The lock taken in child() still holds the parent, so no
  // destructor may have run yet.
  parent = nullptr;
  EXPECT_TRUE(events.empty());
  made = nullptr;
  // Releasing the child runs its two destructors, and the second unlocks the parent, whose own two
  // follow. The values 100 and 7 tell the objects apart.
  EXPECT_EQ(events, (std::vector<std::string>{"Destructor 100", "class destructor 100", "Destructor 7",
                                              "class destructor 7"}));
}

TEST_F(PluginHostTest, ManyObjectsMadeAndDroppedLeaveNothingBehind) {
  for (int i = 0; i < 100000; ++i) {
    HostObject object = host->New("Derived");
    // Destroyed before object at the end of each round, as locals go in reverse order; its class
    // destructor then unlocks object, which goes last.
    HostObject made = host->Call("Base.child as Base", object, {}).Object();
  }
  // 100000 rounds of two objects with two destructor events each; a leaked object would leave the
  // count short.
  EXPECT_EQ(events.size(), 400000u);
}

TEST_F(PluginHostTest, ARaisedExceptionIsThrownOnlyAfterTheMethodReturned) {
  HostObject object = host->New("Base");
  try {
    host->Call("Base.raiseThenMark", object, {});
    FAIL() << "nothing thrown";
  } catch (const PluginException& error) {
    EXPECT_TRUE(markedAfterRaise);
    EXPECT_EQ(error.ClassName, "TestError");
    EXPECT_EQ(error.Message, "set after the raise");
  }
  // The typed call has to check for a pending exception just as Call does.
  auto typed = host->Bind<void()>("Base.raiseNil");
  EXPECT_THROW(typed(object), fw::NilObjectException);
  // Nothing stays pending after the throw.
  EXPECT_NO_THROW(host->Call("Base.getValue as integer", object, {}));
}

TEST_F(PluginHostTest, CallsFillLeftOutArgumentsWithTheDeclaredDefaults) {
  HostObject object = host->New("Derived");
  const char* key = "Derived.twice(x as integer, y as double=2.5, flag as boolean = true, name as string=\"abc\") as double";
  // With x alone given, y is 2.5, flag is true and name is "abc": 3 * 2.5 + 1000.
  EXPECT_DOUBLE_EQ(host->Call(key, object, {3}).Double(), 1007.5);
  EXPECT_DOUBLE_EQ(host->Call(key, object, {3, 2.0, false, "xy"}).Double(), 6.0);
  // A nullptr is an argument given, not one left out: the method receives a nil string and the
  // default "abc" is not used.
  EXPECT_DOUBLE_EQ(host->Call(key, object, {3, 2.0, false, nullptr}).Double(), 6.0);
  EXPECT_EQ(events, (std::vector<std::string>{"abc", "xy", "(nil)"}));

  // The typed form spells out all four parameters; the defaults do not shorten the signature, as
  // the two-parameter binding below shows. Here 4 * 0.5 + 1000 gives 1002.
  auto typed = host->Bind<double(int32_t, double, bool, HostObject)>(key);
  EXPECT_DOUBLE_EQ(typed(object, 4, 0.5, true, fw::plugin::MakeString("t")), 1002.0);
  // The extra parentheses keep the commas of the template arguments from splitting the macro's
  // argument.
  EXPECT_THROW((host->Bind<double(int32_t, double)>(key)), fw::TypeMismatchException);
  EXPECT_THROW((host->Bind<int32_t(int32_t, double, bool, HostObject)>(key)), fw::TypeMismatchException);
  // A wrong object for the member's class.
  HostObject error = host->New("TestError");
  EXPECT_THROW(typed(error, 1, 1, true, nullptr), fw::TypeMismatchException);
  EXPECT_THROW(typed(nullptr, 1, 1, true, nullptr), fw::NilObjectException);
  // A value that is no object at all.
  EXPECT_THROW(typed(fw::plugin::MakeString("t"), 1, 1, true, nullptr), fw::TypeMismatchException);

  HostObject name = fw::plugin::MakeString("before");
  // A byref argument is given as the address of the caller's variable, so that the string set by
  // the method is found in name afterwards.
  host->Call("Derived.rename(byref name as string)", object, {Value::Variable(&name)});
  EXPECT_EQ(fw::plugin::StringBytes(name), "renamed");

  auto shared = host->Bind<int32_t(int32_t)>("Base.make(n as integer) as integer");
  EXPECT_EQ(shared.Shared(5), 15);
  // A shared member called on an object of its own class.
  EXPECT_THROW(shared(host->New("Base"), 5), fw::TypeMismatchException);
  // A shared member is reached through the subclass's name too, and takes nullptr in place of an
  // object: 2 * 3 = 6.
  EXPECT_EQ(host->Call("Derived.make(n as integer) as integer", nullptr, {2}).Integer(), 6);
}

TEST_F(PluginHostTest, ConstantsAndMissingKeys) {
  EXPECT_EQ(host->Constant("Base.kOne"), 1);
  EXPECT_EQ(host->Constant("Derived.kMask"), static_cast<int32_t>(0xff000000u));
  try {
    // The parameter is called v in the registered text. A key with another parameter name does not
    // match, even though the types agree.
    host->Bind("Base.setValue(value as integer)");
    FAIL() << "bound a key that is not registered";
  } catch (const fw::KeyNotFoundException& error) {
    EXPECT_NE(error.Message.find("Base.setValue(value as integer)"), std::string::npos) << error.Message;
  }
  EXPECT_THROW(host->Constant("Base.kTwo"), fw::KeyNotFoundException);
  // The Destructor runs at the last release, never on a program's call.
  HostObject object = host->New("Base");
  EXPECT_THROW(host->Call("Base.Destructor", object, {}), fw::RuntimeException);
  EXPECT_THROW(host->Bind<void()>("Base.Destructor"), fw::RuntimeException);
  // The object is still held here, so an entry in the log could only come from one of the refused
  // calls.
  EXPECT_TRUE(events.empty());
}

TEST(PluginHostLoading, AnUnknownSuperclassStopsTheLoadNamingIt) {
  try {
    PluginHost::FromEntry(&orphanEntry);
    FAIL() << "loaded";
  } catch (const fw::RuntimeException& error) {
    // The message has to name both the class that failed and the superclass it asked for.
    EXPECT_NE(error.Message.find("Orphan: superclass Missing is not registered"), std::string::npos)
        << error.Message;
  }
}

TEST(PluginHostLoading, ALibraryThatCannotBeLoadedIsNamedWithTheLoadersError) {
  try {
    PluginHost::LoadFile("/nonexistent/libQbPlotvane5.so");
    FAIL() << "loaded";
  } catch (const fw::RuntimeException& error) {
    EXPECT_NE(error.Message.find("/nonexistent/libQbPlotvane5.so"), std::string::npos) << error.Message;
    // The loader's own reason must be passed on along with the path.
    EXPECT_NE(error.Message.find("No such file"), std::string::npos) << error.Message;
  }
}

TEST(PluginHostServices, StringsConvertBetweenEncodings) {
  // The plug-in's classes play no part here; loading it is the way to get a host whose services
  // can be asked for through Serve.
  auto host = PluginHost::FromEntry(&testEntry);
  auto build = reinterpret_cast<buildHostStringProc>(host->Serve("buildHostString"));
  auto setEncoding = reinterpret_cast<setHostStringEncodingProc>(host->Serve("setHostStringEncoding"));
  auto convert = reinterpret_cast<convertHostStringProc>(host->Serve("convertHostString"));
  // Little-endian code units: AC 20 is U+20AC, and 3D D8 00 DE is the surrogate pair D83D DE00 for
  // U+1F600. Bytes above 7F are written as char literals because an int constant such as 0xAC
  // would be a narrowing error where char is signed.
  const char utf16[] = {'a', 0, 'b', 0, '\xAC', ' ', 0x3D, '\xD8', 0x00, '\xDE'};  // "ab€😀"
  HostObject wide = HostObject::Adopt(build(utf16, sizeof utf16));
  // Labels the bytes as UTF-16 without changing them; convert depends on this label to read them.
  setEncoding(wide.Raw(), kPluginEncodingUTF16);
  HostObject narrow = HostObject::Adopt(convert(wide.Raw(), kPluginEncodingUTF8));
  EXPECT_EQ(fw::plugin::StringBytes(narrow), "ab\xE2\x82\xAC\xF0\x9F\x98\x80");
  HostObject back = HostObject::Adopt(convert(narrow.Raw(), kPluginEncodingUTF32));
  // Four characters at four bytes each, the surrogate pair having become one character.
  EXPECT_EQ(fw::plugin::StringBytes(back)->size(), 16u);
  // An unpaired surrogate is no text.
  const char broken[] = {0x3D, '\xD8', 'a', 0};
  HostObject bad = HostObject::Adopt(build(broken, sizeof broken));
  setEncoding(bad.Raw(), kPluginEncodingUTF16);
  EXPECT_EQ(convert(bad.Raw(), kPluginEncodingUTF8), nullptr);
  // A null pointer with a length of 3 gives no string, and an unknown service name below gives a
  // null pointer.
  EXPECT_EQ(build(nullptr, 3), nullptr);
  EXPECT_EQ(host->Serve("noSuchService"), nullptr);
}

// The element procedures as a plug-in reads and grows arrays with them: the
// getter follows every insert, and any index outside the elements, or an
// array of another element kind, reads as 0.
TEST(PluginHostServices, ElementProceduresFollowInsertsAndStayInBounds) {
  auto host = PluginHost::FromEntry(&testEntry);
  auto create = reinterpret_cast<RuntimeArrayCreateSingleDimBoundedArrayProc>(
      host->Serve("RuntimeArrayCreateSingleDimBoundedArray"));
  auto getterOf = reinterpret_cast<RuntimeArrayDirectGetGetProcProc>(host->Serve("RuntimeArrayDirectGetGetProc"));
  auto setterOf = reinterpret_cast<RuntimeArrayDirectGetSetProcProc>(host->Serve("RuntimeArrayDirectGetSetProc"));
  auto inserterOf =
      reinterpret_cast<RuntimeArrayDirectGetInsertProcProc>(host->Serve("RuntimeArrayDirectGetInsertProc"));
  auto uBound = reinterpret_cast<RuntimeUBoundProc>(host->Serve("RuntimeUBound"));
  auto readInt = reinterpret_cast<RuntimeDirectReadIntArrayProc>(host->Serve("RuntimeDirectReadIntArray"));

  // The second argument is the upper bound, not the count: this array has the elements 0 and 1.
  HostObject doubles = HostObject::Adopt(create(kPluginDoubleElements, 1));
  // The procedure handed out depends on the element kind, so the cast must name the C type of that
  // kind, here double.
  auto getDouble = reinterpret_cast<double (*)(PluginArray, int32_t)>(getterOf(doubles.Raw()));
  auto setDouble = reinterpret_cast<void (*)(PluginArray, int32_t, double)>(setterOf(doubles.Raw()));
  auto insertDouble = reinterpret_cast<void (*)(PluginArray, int32_t, double)>(inserterOf(doubles.Raw()));
  setDouble(doubles.Raw(), 1, 2.5);
  insertDouble(doubles.Raw(), 0, -1.25);  // in front
  insertDouble(doubles.Raw(), -7, 9.0);   // out of range: appended
  for (int i = 0; i < 40; ++i) insertDouble(doubles.Raw(), 3, 0.5);  // storage moves as it grows
  // The array goes from {0, 2.5} to {-1.25, 0, 2.5}, then gets 9.0 at its end. Forty inserts at
  // index 3 push that 9.0 to index 43, the upper bound of 44 elements.
  ASSERT_EQ(uBound(doubles.Raw()), 43);
  EXPECT_EQ(getDouble(doubles.Raw(), 0), -1.25);
  EXPECT_EQ(getDouble(doubles.Raw(), 1), 0.0);
  EXPECT_EQ(getDouble(doubles.Raw(), 2), 2.5);
  EXPECT_EQ(getDouble(doubles.Raw(), 42), 0.5);
  EXPECT_EQ(getDouble(doubles.Raw(), 43), 9.0);
  // The element pointer is fetched after the inserts, since one taken earlier may point at storage
  // that has been left behind.
  EXPECT_EQ(static_cast<const double*>(doubles.Raw()->arrayElements)[43], 9.0);
  EXPECT_EQ(fw::plugin::DoubleElements(doubles).size(), 44u);

  HostObject integers = fw::plugin::MakeIntegerArray(std::vector<int32_t>{4, -5, 6});
  auto getInteger = reinterpret_cast<int32_t (*)(PluginArray, int32_t)>(getterOf(integers.Raw()));
  EXPECT_EQ(getInteger(integers.Raw(), 1), -5);
  EXPECT_EQ(readInt(integers.Raw(), 2), 6);
  HostObject text = fw::plugin::MakeString("not an array");
  // Index 44 is the first one past the end, as is 3 for the integers below.
  EXPECT_EQ(getDouble(doubles.Raw(), 44), 0.0);
  EXPECT_EQ(getInteger(integers.Raw(), 3), 0);
  // The extremes of int32_t would show a bounds check whose arithmetic overflows.
  for (int32_t outside : {-1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(getDouble(doubles.Raw(), outside), 0.0) << outside;
    EXPECT_EQ(getInteger(integers.Raw(), outside), 0) << outside;
  }
  // A getter used on an array of another kind, on another kind of object or on nil.
  EXPECT_EQ(getDouble(integers.Raw(), 0), 0.0);
  EXPECT_EQ(getInteger(doubles.Raw(), 0), 0);
  EXPECT_EQ(getDouble(text.Raw(), 0), 0.0);
  EXPECT_EQ(getDouble(nullptr, 0), 0.0);
  // For an object that is no array, the host hands out no getter, so a plug-in must check the
  // pointer before calling it.
  EXPECT_EQ(getterOf(text.Raw()), nullptr);
}

}  // namespace
