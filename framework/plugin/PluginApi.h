#pragma once
/* The plug-in interface: the one C header that the framework (the host) and a
 * plug-in library both include.
 *
 * The host loads the library, looks up its entry point `pluginEntry` and calls
 * it with a resolver. The plug-in asks the resolver for every host service by
 * name (the names are listed below with their C types); an unknown name gives
 * null, and the plug-in then treats the service as a no-op. During the entry
 * call the plug-in registers its classes with "PluginRegisterClass".
 *
 * Records keep the field order of the host's version-9 records, every field
 * pointer-sized.
 *
 * Values crossing the interface:
 *   integer, color     int32_t (a colour as 0x00RRGGBB)
 *   double             double
 *   boolean            PluginBoolean, one byte, non-zero is true
 *   string, arrays, date, folderitem, picture, memoryblock and plug-in class
 *                      types: PluginObject references, null for nil
 *   byref parameter    the address of the caller's variable
 * A member function receives the host object first (shared methods: none),
 * then the declared parameters in order. An object it returns is a new
 * reference that the caller owns. Arguments are borrowed: a plug-in that
 * keeps one locks it.
 *
 * References: "lockHostObject" adds one, "unlockHostObject" (or
 * "unlockHostString" for a string) drops one; an object dies with its last
 * reference. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Every host reference points to a host record. An array's record starts
 * with the address of its elements (doubles, 32-bit integers or
 * references, in index order); the rest of every record is the host's. */
typedef struct PluginRecord {
  void* arrayElements;
} PluginRecord;
typedef PluginRecord* PluginObject;
typedef PluginObject PluginString;
typedef PluginObject PluginArray;
typedef uint8_t PluginBoolean;

typedef void* (*PluginResolver)(const char* name);
typedef void (*PluginEntryFunction)(PluginResolver resolver);

enum { kPluginInterfaceVersion = 9 };

/* Text encodings of host strings. */
enum {
  kPluginEncodingUTF8 = 0x08000100,
  kPluginEncodingUTF16 = 0x100,
  kPluginEncodingUTF32 = 0x0C000100,
  kPluginEncodingASCII = 0x600,
  kPluginEncodingBinary = 0xFFFF /* bytes that are no text */
};

/* Element kinds of arrays the plug-in asks the host to make. */
enum {
  kPluginIntegerElements = 1,
  kPluginDoubleElements = 2,
  kPluginStringElements = 3,
  kPluginObjectElements = 4
};

/* Method and shared-method table entry. */
typedef struct PluginMethodDefinition {
  void (*function)(void); /* called through its declared signature */
  void (*setterFunction)(void);
  const char* declaration; /* "name(params) as type", the member's binding key after "Class." */
  uintptr_t flags;
} PluginMethodDefinition;

/* Property table entry (ten words, the flags the fourth). */
typedef struct PluginPropertyDefinition {
  uintptr_t words[3];
  uintptr_t flags;
  uintptr_t more[6];
} PluginPropertyDefinition;

/* Constant table entry: "name = value", decimal or &h hexadecimal. */
typedef struct PluginConstantDefinition {
  const char* declaration;
  uintptr_t reserved[2];
} PluginConstantDefinition;

typedef struct PluginClassDefinition {
  uintptr_t version; /* kPluginInterfaceVersion */
  const char* name;
  const char* superName; /* null for a family root */
  uintptr_t dataSize;    /* bytes of plug-in data in each object; 0 on subclasses */
  uintptr_t dataOffset;  /* written by the host at registration: where the data lies in its objects */
  void (*constructor)(PluginObject);
  void (*destructor)(PluginObject); /* run by the host when an object of the family dies */
  PluginPropertyDefinition* properties;
  uintptr_t propertyCount;
  PluginMethodDefinition* methods;
  uintptr_t methodCount;
  void* events;
  uintptr_t eventCount;
  void* eventInstances;
  uintptr_t eventInstanceCount;
  void* interfaces;
  uintptr_t bindingDescriptions;
  uintptr_t bindingDescriptionCount;
  PluginConstantDefinition* constants;
  uintptr_t constantCount;
  uintptr_t flags;
  PluginPropertyDefinition* sharedProperties;
  uintptr_t sharedPropertyCount;
  PluginMethodDefinition* sharedMethods;
  uintptr_t sharedMethodCount;
  uintptr_t reserved;
} PluginClassDefinition;

/* A picture's pixel rows as "lockPictureDescription" hands them out
 * (kind kPluginPictureBuffer): 32-bit pixels 0x00RRGGBB, top row first. */
typedef struct PluginImageRecord {
  uintptr_t format;   /* 0: 32-bit pixels */
  uintptr_t writable; /* non-zero while the rows may be written */
  uint32_t** rows;    /* one pointer per row */
} PluginImageRecord;

enum { kPluginPictureBuffer = 10 };

typedef struct PluginPictureDescription {
  uintptr_t kind;
  PluginImageRecord* image;
  uintptr_t width;
  uintptr_t height;
} PluginPictureDescription;

/* Host services, by the name the resolver knows them under. */
typedef void (*RegisterPluginVersionProc)(int32_t version);
typedef double (*getHostVersionProc)(void);
typedef PluginBoolean (*hostInRuntimeProc)(void);
typedef void (*PluginRegisterClassProc)(PluginClassDefinition* definition);
typedef PluginObject (*PluginNewInstanceProc)(const char* className); /* null for an unknown class */
typedef void (*lockHostObjectProc)(PluginObject object);
typedef void (*unlockHostObjectProc)(PluginObject object);
/* The exception stays pending until the plug-in method returns. */
typedef void (*RuntimeRaiseExceptionProc)(PluginObject exception);
typedef void (*setHostStringPropertyProc)(PluginObject object, const char* name, PluginString value);
/* A Date's "Year", "Month", "Day", "Hour", "Minute", "Second"; false when the object has no such property. */
typedef PluginBoolean (*getHostIntegerPropertyProc)(PluginObject object, const char* name, int32_t* value);

typedef PluginString (*buildHostStringProc)(const char* bytes, int32_t length);
typedef void (*setHostStringEncodingProc)(PluginString string, uint32_t encoding);
/* A new string in the target encoding; null when the text cannot be converted. */
typedef PluginString (*convertHostStringProc)(PluginString string, uint32_t encoding);
typedef void (*unlockHostStringProc)(PluginString string);
/* The string's bytes, followed by a zero byte that the length leaves out. */
typedef const char* (*getHostStringDataProc)(PluginString string, int32_t* length);
/* A folder item's path as a new string; null when it has none. */
typedef PluginString (*getFolderItemPathProc)(PluginObject folderItem);

typedef int32_t (*RuntimeUBoundProc)(PluginArray array); /* -1 for an empty array */
typedef void (*PluginElementProc)(void);
/* The array's typed element getter, setter or insert procedure, or null.
 * Getters: double (PluginArray, int32_t index), int32_t (...), and for strings
 * and objects a new reference PluginObject (...). Setters and inserters take
 * (PluginArray, int32_t index, value) of the element type. */
typedef PluginElementProc (*RuntimeArrayDirectGetGetProcProc)(PluginArray array);
typedef PluginElementProc (*RuntimeArrayDirectGetSetProcProc)(PluginArray array);
typedef PluginElementProc (*RuntimeArrayDirectGetInsertProcProc)(PluginArray array);
typedef int32_t (*RuntimeDirectReadIntArrayProc)(PluginArray array, int32_t index);
typedef PluginString (*RuntimeDirectReadStringArrayProc)(PluginArray array, int32_t index); /* new reference */
typedef PluginArray (*RuntimeArrayCreateSingleDimBoundedArrayProc)(int32_t elementKind, int32_t upperBound);

typedef PluginObject (*newPictureProc)(int32_t width, int32_t height, int32_t depth);
typedef void (*lockPictureDescriptionProc)(PluginObject picture, PluginPictureDescription* description);
typedef void (*unlockPictureDescriptionProc)(PluginObject picture);
typedef void (*clearHostPictureCacheProc)(PluginObject picture);

typedef PluginObject (*newMemoryBlockProc)(int32_t size);
typedef void* (*memoryBlockGetPtrProc)(PluginObject block);

#ifdef __cplusplus
}
#endif
