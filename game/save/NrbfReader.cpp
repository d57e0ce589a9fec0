// NrbfReader.cpp -- record parsing with bounds: no count may promise more than the bytes left.
#include "game/save/NrbfReader.h"

#include <cstring>

using namespace Nrbf;

namespace {
// Parses the stream in one forward pass: Read checks the header, then Record dispatches on each
// type byte and recurses through MemberValue for members and elements. Objects are stored under
// their ids once complete, and values name them by id, so a reference may come before its object;
// Get resolves it after the pass. Class layouts stay in _classes under the id of the object that
// introduced them, for later records that give only that id. The helpers share _pos, which never
// passes _size, and a failed check throws through Fail.
constexpr int kMaxDepth = 32;
}

// The first match wins if a name occurs twice. The pointer leads into this object's values, so it
// lasts only as long as they do; an array has no names and gives null.
const NrbfValue* NrbfObject::Member(const std::string& name) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == name) return &values[i];
    return nullptr;
}

NrbfReader::NrbfReader(const uint8_t* data, size_t size, ClassFilter accept, TypeHint hint)
    : _data(data), _size(size), _accept(std::move(accept)), _hint(std::move(hint)) {}

void NrbfReader::Fail(const std::string& what, size_t offset) const {
    throw SaveFormatError("[Save] " + what + " at byte " + std::to_string(offset));
}

uint8_t NrbfReader::U8() {
    if (_pos >= _size) Fail("truncated record", _pos);
    return _data[_pos++];
}

int32_t NrbfReader::I32() {
    if (_size - _pos < 4 || _pos > _size) Fail("truncated record", _pos);
    uint32_t u = 0;
    // Assembles the little-endian bytes by hand, whatever the machine's own order: 2C 01 00 00
    // gives 300. The unsigned type keeps the shift of the top byte well defined.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(_data[_pos + i]) << (8 * i);
    _pos += 4;
    return static_cast<int32_t>(u);
}

// The length comes in groups of 7 bits, lowest first, and a set high bit means another byte
// follows: AC 02 is 0x2C + (2 << 7) = 300.
std::string NrbfReader::LengthPrefixedString() {
    size_t start = _pos;
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five bytes, enough for 32 bits; a sixth would shift past the width
        // of the integer.
        if (shift > 28) Fail("bad string length", start);
        uint8_t b = U8();
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Compared by subtraction, because _pos + length could wrap where size_t is 32 bits. The check
    // also comes before the string allocates.
    if (length > _size - _pos) Fail("truncated record", _pos);
    std::string s(reinterpret_cast<const char*>(_data + _pos), length);
    _pos += length;
    return s;
}

// A count of things that each take at least one byte cannot exceed the bytes left.
int32_t NrbfReader::Count(const char* what) {
    size_t at = _pos;
    int32_t n = I32();
    if (n < 0) Fail(std::string("negative ") + what, at);
    // Callers loop or reserve by this number, so a few damaged bytes cannot make them ask for
    // gigabytes.
    if (static_cast<size_t>(n) > _size - _pos) Fail(std::string(what) + " larger than the stream", at);
    return n;
}

// Ids of class layouts count as taken too, since a layout is registered before its object is
// finished. The id is only checked here; Store claims it later.
int32_t NrbfReader::NewObjectId(size_t at) {
    int32_t id = I32();
    if (id == 0) Fail("object id 0", at);
    if (_objects.count(id) || _classes.count(id)) Fail("duplicate object id " + std::to_string(id), at);
    return id;
}

void NrbfReader::Store(int32_t id, NrbfObject object) {
    // Strings pass through here as "System.String", so the caller's filter must accept that name
    // if the stream holds any.
    if (!object.isArray && !_accept(object.className)) Fail("unexpected type '" + object.className + "'", object.offset);
    size_t at = object.offset;
    // a nested object may have claimed the id while the outer one was being read
    if (!_objects.emplace(id, std::move(object)).second) Fail("duplicate object id " + std::to_string(id), at);
}

// Reads only the extra data that follows a type code: a primitive code, a class name, or a class
// name with its library id. The remaining known codes have none and consume nothing.
MemberType NrbfReader::TypeInfo(BinaryType binary) {
    MemberType t;
    t.binary = binary;
    switch (binary) {
        case Primitive:
        case PrimitiveArray:
            t.primitive = static_cast<PrimitiveType>(U8());
            break;
        case SystemClass:
            t.className = LengthPrefixedString();
            break;
        case Class:
            t.className = LengthPrefixedString();
            t.libraryId = I32();
            break;
        case String:
        case Object:
        case ObjectArray:
        case StringArray:
            break;
        default:
            // Without this check an unknown code could have extra data of unknown length, and
            // everything after it would be read out of step.
            Fail("unknown member type " + std::to_string(binary), _pos - 1);
    }
    return t;
}

NrbfValue NrbfReader::PrimitiveValue(uint8_t type) {
    NrbfValue v;
    v.kind = NrbfValue::Kind::Primitive;
    v.primitiveType = type;
    v.offset = _pos;
    // Gathers n little-endian bytes without sign; each case below gives the result its meaning.
    auto raw = [&](size_t n) {
        if (n > _size - _pos) Fail("truncated record", _pos);
        uint64_t u = 0;
        for (size_t i = 0; i < n; ++i) u |= static_cast<uint64_t>(_data[_pos + i]) << (8 * i);
        _pos += n;
        return u;
    };
    // Integers and booleans land in integer, floating-point kinds in real, and the other field
    // stays 0. The narrow casts carry the sign: byte FF becomes 255 as Byte but -1 as SByte.
    switch (type) {
        case Boolean: v.integer = raw(1) != 0; break;
        case 2: v.integer = static_cast<int64_t>(raw(1)); break;                    // Byte
        case 10: v.integer = static_cast<int8_t>(raw(1)); break;                    // SByte
        case 7: v.integer = static_cast<int16_t>(raw(2)); break;                    // Int16
        case 14: v.integer = static_cast<int64_t>(raw(2)); break;                   // UInt16
        case Int32: v.integer = static_cast<int32_t>(raw(4)); break;
        case 15: v.integer = static_cast<int64_t>(raw(4)); break;                   // UInt32
        case 9: case 12: case 13: case 16: v.integer = static_cast<int64_t>(raw(8)); break;  // 64-bit kinds
        case Single: {
            uint32_t bits = static_cast<uint32_t>(raw(4));
            float f;
            // Copies the bit pattern; a cast would convert the integer's numeric value instead.
            std::memcpy(&f, &bits, sizeof f);
            v.real = f;
            break;
        }
        case 6: {  // Double
            uint64_t bits = raw(8);
            double d;
            std::memcpy(&d, &bits, sizeof d);
            v.real = d;
            break;
        }
        default:
            Fail("unsupported primitive type " + std::to_string(type), v.offset);
    }
    return v;
}

// A value declared primitive stands in the stream bare, without a type byte. Anything else is a
// full record, even a null or a reference.
NrbfValue NrbfReader::MemberValue(const MemberType& type, int depth) {
    if (type.binary == Primitive) return PrimitiveValue(type.primitive);
    return Record(depth);
}

NrbfValue NrbfReader::Record(int depth) {
    // Each nested object costs several stack frames, so a deep chain could exhaust the stack.
    // Top-level records have depth 0, and depth 32 is the last one read.
    if (depth > kMaxDepth) Fail("objects nested too deeply", _pos);
    while (true) {
        size_t start = _pos;
        uint8_t type = U8();
        switch (type) {
            case BinaryLibrary: {
                int32_t id = I32();
                if (_libraries.count(id)) Fail("duplicate library id " + std::to_string(id), start);
                _libraries[id] = LengthPrefixedString();
                // It yields no value itself, so the loop goes on to the record that does, at the
                // same depth.
                continue;  // a library record precedes the record that uses it
            }
            case ClassWithId:
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
                return ClassRecord(type, start, depth);
            case BinaryArray:
            case ArraySingleObject:
            case ArraySinglePrimitive:
            case ArraySingleString:
                return ArrayRecord(type, start, depth);
            case BinaryObjectString: {
                int32_t id = NewObjectId(start);
                NrbfObject o;
                o.className = "System.String";
                o.offset = start;
                // Called to check the length and step over the text; the stored object keeps only
                // its type name and offset.
                LengthPrefixedString();
                Store(id, std::move(o));
                NrbfValue v;
                v.kind = NrbfValue::Kind::Reference;
                v.ref = id;
                v.offset = start;
                return v;
            }
            case MemberPrimitiveTyped:
                return PrimitiveValue(U8());
            case MemberReference: {
                NrbfValue v;
                v.kind = NrbfValue::Kind::Reference;
                // The id is not looked up yet, because its object may come later in the stream or
                // still be under construction.
                v.ref = I32();
                v.offset = start;
                return v;
            }
            case ObjectNull: {
                NrbfValue v;
                v.offset = start;
                // A default NrbfValue is already Null, so only the offset needs setting.
                return v;
            }
            default:
                Fail("unexpected record type " + std::to_string(type), start);
        }
    }
}

// Reads the layout, or finds an earlier one, then the member values in that layout's order. The
// object itself goes into the graph, and the caller gets just a reference to it.
NrbfValue NrbfReader::ClassRecord(uint8_t recordType, size_t start, int depth) {
    int32_t id = NewObjectId(start + 1);
    const ClassInfo* info = nullptr;
    if (recordType == ClassWithId) {
        size_t at = _pos;
        // The id given here is that of an earlier object whose record carried the full layout.
        auto it = _classes.find(I32());
        if (it == _classes.end()) Fail("reference to unknown class metadata", at);
        info = &it->second;
    } else {
        ClassInfo c;
        c.name = LengthPrefixedString();
        // Refuses the class before its members are read, so none of their bytes are interpreted
        // under an unwanted type.
        if (!_accept(c.name)) Fail("unexpected type '" + c.name + "'", start);
        int32_t n = Count("member count");
        for (int32_t i = 0; i < n; ++i) c.memberNames.push_back(LengthPrefixedString());
        if (recordType == SystemClassWithMembers || recordType == ClassWithMembers) {
            // Written without types: the members' types are the ones our record declares.
            for (auto& m : c.memberNames) {
                MemberType t;
                // The hint may be an empty function, which would throw if called. Guessing a type
                // is no option, since a primitive's width decides where the next value starts.
                if (!_hint || !_hint(c.name, m, t)) Fail("no known type for member '" + m + "' of " + c.name, start);
                c.memberTypes.push_back(t);
            }
        } else {
            std::vector<BinaryType> binaries;
            // The stream holds all the type codes first and then the extra data for all members,
            // hence two loops rather than one.
            for (int32_t i = 0; i < n; ++i) binaries.push_back(static_cast<BinaryType>(U8()));
            for (int32_t i = 0; i < n; ++i) c.memberTypes.push_back(TypeInfo(binaries[i]));
        }
        if (recordType == ClassWithMembersAndTypes || recordType == ClassWithMembers) {
            size_t at = _pos;
            // The library id comes after the member types, and its library record must have been
            // read before this class.
            if (!_libraries.count(I32())) Fail("class of an unknown library", at);
        }
        // Registered before the members are read, so a nested object of the same class can already
        // use the layout. Nested records may add more classes meanwhile; unordered_map keeps
        // pointers to its elements valid when it grows.
        info = &_classes.emplace(id, std::move(c)).first->second;
    }
    NrbfObject o;
    o.className = info->name;
    o.memberNames = info->memberNames;
    o.offset = start;
    if (!_accept(o.className)) Fail("unexpected type '" + o.className + "'", start);
    for (auto& t : info->memberTypes) o.values.push_back(MemberValue(t, depth + 1));
    Store(id, std::move(o));
    NrbfValue v;
    v.kind = NrbfValue::Kind::Reference;
    v.ref = id;
    v.offset = start;
    return v;
}

NrbfValue NrbfReader::ArrayRecord(uint8_t recordType, size_t start, int depth) {
    int32_t id = NewObjectId(start + 1);
    MemberType element;
    int32_t length = 0;
    if (recordType == BinaryArray) {
        size_t at = _pos;
        uint8_t shape = U8();
        int32_t rank = I32();
        // Checked before the length, since other shapes and ranks lay out the following fields
        // differently.
        if (shape != 0 || rank != 1) Fail("only single-dimension arrays are read", at);
        length = Count("array length");
        element = TypeInfo(static_cast<BinaryType>(U8()));
    } else {
        length = Count("array length");
        if (recordType == ArraySinglePrimitive) element = MemberType::Of(static_cast<PrimitiveType>(U8()));
        else element.binary = recordType == ArraySingleString ? String : Object;
    }
    NrbfObject o;
    o.isArray = true;
    o.offset = start;
    // Count has already held the length to the bytes left, so this cannot reserve without limit.
    o.values.reserve(static_cast<size_t>(length));
    while (static_cast<int32_t>(o.values.size()) < length) {
        // Only a null run fills several elements with one record, so it is handled here and not in
        // Record. Primitive elements are excluded because their raw bytes may equal these codes by
        // chance.
        if (element.binary != Primitive && _pos < _size &&
            (_data[_pos] == ObjectNullMultiple || _data[_pos] == ObjectNullMultiple256)) {
            size_t at = _pos;
            bool small = U8() == ObjectNullMultiple256;
            int32_t nulls = small ? U8() : I32();
            // With length 5 and 2 elements read, a run of 3 fits and 4 fails. The subtraction
            // cannot overflow, as the loop keeps the size below the length.
            if (nulls < 0 || nulls > length - static_cast<int32_t>(o.values.size())) Fail("null run past the array's end", at);
            NrbfValue null;
            null.offset = at;
            o.values.insert(o.values.end(), static_cast<size_t>(nulls), null);
            continue;
        }
        o.values.push_back(MemberValue(element, depth + 1));
    }
    // Stored only after its elements, so an element that took the same id makes this fail as a
    // duplicate.
    Store(id, std::move(o));
    NrbfValue v;
    v.kind = NrbfValue::Kind::Reference;
    v.ref = id;
    v.offset = start;
    return v;
}

// Must finish before Get is used. The root id is only noted here; whether that object exists shows
// when the caller asks for it.
void NrbfReader::Read() {
    if (_size == 0) Fail("empty stream", 0);
    if (U8() != SerializedStreamHeader) Fail("no stream header", 0);
    _rootId = I32();
    I32();  // header id
    size_t at = _pos;
    int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version", at);
    while (true) {
        // Peeks without consuming. If the bytes run out before the end record, Record fails as
        // truncated, so a cut-off stream is not accepted as complete.
        if (_pos < _size && _data[_pos] == MessageEnd) break;
        size_t start = _pos;
        NrbfValue v = Record(0);
        // A top-level record must leave an object in the graph or refer to one already there; a
        // lone null or primitive belongs to nothing.
        if (v.kind != NrbfValue::Kind::Reference || !_objects.count(v.ref)) Fail("a value outside any object", start);
    }
}

// Returns a reference into the reader's own map, so the reader must outlive its use.
const NrbfObject& NrbfReader::Get(int32_t id, size_t referencedAt) const {
    auto it = _objects.find(id);
    if (it == _objects.end()) Fail("reference to missing object " + std::to_string(id), referencedAt);
    return it->second;
}
