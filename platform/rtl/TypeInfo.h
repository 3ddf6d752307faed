// Run-time type information: one description per type, written next to the type.
//
// The engine reads, at run time, the kind, name and size of a type, ordinal bounds and
// enumeration names, set bounds, the fields of records (name, offset, type) including nested
// records and arrays indexed by an enumeration, element types of arrays, interface GUIDs, and
// the attributes placed on a type. TypeInfoOf<T>() answers that description; built-in types are
// described here, enumerations with QL_ENUM, records with QL_RECORD (the compiler checks every
// field name; offsets come from the layout).
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

// Same order as the original's kinds, whose names appear in messages ("tkRecord").
enum class TTypeKind : Byte {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
  tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray,
  tkUString, tkClassRef, tkPointer, tkProcedure, tkMRecord
};
std::string_view NomTypeKind(TTypeKind k);

enum class TOrdType : Byte { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : Byte { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

struct TFieldInfo {
  std::string_view Name;
  std::size_t Offset = 0;
  PTypeInfo Type = nullptr;
};

// An attribute placed on a type (the base of every attribute class).
class TCustomAttribute : public TObject {
  QL_CLASS(TCustomAttribute, TObject)
};

struct TTypeInfo {
  TTypeKind Kind = TTypeKind::tkUnknown;
  std::string_view Name;
  Integer Size = 0;

  // Ordinals (integers, characters, enumerations, Booleans) and Int64.
  TOrdType OrdType = TOrdType::otSLong;
  Int64 MinValue = 0;
  Int64 MaxValue = 0;
  std::span<const std::string_view> EnumNames;  // enumerations: names from MinValue on
  bool EstBooleen = false;

  TFloatType FloatType = TFloatType::ftDouble;

  // Sets: the element type. Arrays and dynamic arrays: the element type.
  PTypeInfo ElemType = nullptr;
  // Static arrays: element count and, for arrays indexed by an enumeration, its type.
  Integer ElemCount = 0;
  PTypeInfo IndexType = nullptr;

  // Dynamic arrays: element count, resizing (new elements value-initialised) and the address
  // of an element; null for the other kinds.
  Integer (*LongueurTableau)(const void* tableau) = nullptr;
  void (*DefinirLongueurTableau)(void* tableau, Integer longueur) = nullptr;
  void* (*ElementTableau)(void* tableau, Integer index) = nullptr;

  // Records.
  std::span<const TFieldInfo> Fields;

  // Interfaces and classes.
  TGUID Guid{};
  TClass ClassType = nullptr;

  // Whether copies need more than a byte copy (strings, dynamic arrays, nested such records).
  bool Gere = false;
  void (*Initialiser)(void* p) = nullptr;              // default-constructs in raw storage
  void (*Finaliser)(void* p) = nullptr;                // destroys
  void (*Copier)(void* dst, const void* src) = nullptr;  // assigns
  // Dynamic arrays: element-wise equality (see ValeursEgales); other kinds leave it null.
  bool (*Egal)(const void* a, const void* b) = nullptr;

  // Attributes placed on the type, attached during start-up (see AttribuerType).
  std::span<const TCustomAttribute* const> Attributs() const;
  template <typename A>
  const A* Attribut() const {
    for (const TCustomAttribute* a : Attributs())
      if (a && a->InheritsFrom(A::ClassInfo())) return static_cast<const A*>(a);
    return nullptr;
  }
};

// Attaches an attribute to a type; the type keeps it for the life of the process.
// Meant for start-up registrations.
void AttribuerType(PTypeInfo type, const TCustomAttribute* attribut);

// Equality of two values of a type. Plain values compare their stored bytes (the same NaN is
// equal to itself, -0 differs from 0); records compare field by field and arrays element by
// element, so that strings and dynamic arrays compare by content and padding never counts.
// Without type information nothing can be compared: the values count as equal.
bool ValeursEgales(const void* a, const void* b, PTypeInfo type);

// The generic text of a value: numbers in decimal (reals with FloatToStr, TDateTime with
// DateTimeToStr), characters and strings as they are, enumerations by value name (the number
// when out of range), sets as "[e1,e2]"; composite values as a placeholder ("(record)",
// "(array)", "(dynamic array)", ...), class references by class name.
String TexteValeur(const void* valeur, PTypeInfo type);

template <typename T, typename = void>
struct TypeInfoTrait;  // specialised per type

template <typename T>
PTypeInfo TypeInfoOf() {
  return TypeInfoTrait<std::remove_cv_t<T>>::Get();
}

namespace detail {
template <typename T>
void RemplirGestion(TTypeInfo& t) {
  t.Gere = !std::is_trivially_copyable_v<T>;
  t.Initialiser = +[](void* p) { ::new (p) T(); };
  t.Finaliser = +[](void* p) { static_cast<T*>(p)->~T(); };
  t.Copier = +[](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
}
template <typename T>
TTypeInfo Ordinal(std::string_view nom, TTypeKind kind) {
  TTypeInfo t;
  t.Kind = kind;
  t.Name = nom;
  t.Size = sizeof(T);
  constexpr bool sig = std::is_signed_v<T>;
  t.OrdType = sizeof(T) == 1   ? (sig ? TOrdType::otSByte : TOrdType::otUByte)
              : sizeof(T) == 2 ? (sig ? TOrdType::otSWord : TOrdType::otUWord)
                               : (sig ? TOrdType::otSLong : TOrdType::otULong);
  if constexpr (sizeof(T) <= 4 || sig) {
    t.MinValue = static_cast<Int64>(std::numeric_limits<T>::min());
    t.MaxValue = static_cast<Int64>(std::numeric_limits<T>::max());
  } else {
    t.MinValue = 0;
    t.MaxValue = -1;  // full unsigned 64-bit range, as the original stores it
  }
  RemplirGestion<T>(t);
  return t;
}
template <typename T>
TTypeInfo Flottant(std::string_view nom, TFloatType ft) {
  TTypeInfo t;
  t.Kind = TTypeKind::tkFloat;
  t.Name = nom;
  t.Size = sizeof(T);
  t.FloatType = ft;
  RemplirGestion<T>(t);
  return t;
}
inline constexpr std::string_view NomsBooleens[] = {"False", "True"};
}  // namespace detail

#define QL_TYPEINFO_SIMPLE(Type, Expr)                  \
  template <>                                           \
  struct TypeInfoTrait<Type> {                          \
    static PTypeInfo Get() {                            \
      static const TTypeInfo info = Expr;               \
      return &info;                                     \
    }                                                   \
  };

QL_TYPEINFO_SIMPLE(ShortInt, detail::Ordinal<ShortInt>("ShortInt", TTypeKind::tkInteger))
QL_TYPEINFO_SIMPLE(Byte, detail::Ordinal<Byte>("Byte", TTypeKind::tkInteger))
QL_TYPEINFO_SIMPLE(SmallInt, detail::Ordinal<SmallInt>("SmallInt", TTypeKind::tkInteger))
QL_TYPEINFO_SIMPLE(Word, detail::Ordinal<Word>("Word", TTypeKind::tkInteger))
QL_TYPEINFO_SIMPLE(Integer, detail::Ordinal<Integer>("Integer", TTypeKind::tkInteger))
QL_TYPEINFO_SIMPLE(Cardinal, detail::Ordinal<Cardinal>("Cardinal", TTypeKind::tkInteger))
QL_TYPEINFO_SIMPLE(Int64, detail::Ordinal<Int64>("Int64", TTypeKind::tkInt64))
QL_TYPEINFO_SIMPLE(UInt64, detail::Ordinal<UInt64>("UInt64", TTypeKind::tkInt64))
QL_TYPEINFO_SIMPLE(Char, detail::Ordinal<Char>("Char", TTypeKind::tkWChar))
QL_TYPEINFO_SIMPLE(char, detail::Ordinal<unsigned char>("AnsiChar", TTypeKind::tkChar))
QL_TYPEINFO_SIMPLE(Single, detail::Flottant<Single>("Single", TFloatType::ftSingle))
QL_TYPEINFO_SIMPLE(Double, detail::Flottant<Double>("Double", TFloatType::ftDouble))
QL_TYPEINFO_SIMPLE(Extended, detail::Flottant<Extended>("Extended", TFloatType::ftExtended))
#undef QL_TYPEINFO_SIMPLE

template <>
struct TypeInfoTrait<bool> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t = detail::Ordinal<Byte>("Boolean", TTypeKind::tkEnumeration);
      t.MinValue = 0;
      t.MaxValue = 1;
      t.EnumNames = detail::NomsBooleens;
      t.EstBooleen = true;
      return t;
    }();
    return &info;
  }
};
template <>
struct TypeInfoTrait<ByteBool> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t = *TypeInfoOf<bool>();
      detail::RemplirGestion<ByteBool>(t);
      return t;
    }();
    return &info;
  }
};
template <>
struct TypeInfoTrait<TDateTime> {
  static PTypeInfo Get() {
    static const TTypeInfo info = detail::Flottant<TDateTime>("TDateTime", TFloatType::ftDouble);
    return &info;
  }
};
template <>
struct TypeInfoTrait<String> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t;
      t.Kind = TTypeKind::tkUString;
      t.Name = "string";
      t.Size = sizeof(String);
      detail::RemplirGestion<String>(t);
      return t;
    }();
    return &info;
  }
};
template <>
struct TypeInfoTrait<TClass> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t;
      t.Kind = TTypeKind::tkClassRef;
      t.Name = "TClass";
      t.Size = sizeof(TClass);
      detail::RemplirGestion<TClass>(t);
      return t;
    }();
    return &info;
  }
};

// Dynamic arrays.
template <typename T>
struct TypeInfoTrait<std::vector<T>> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t;
      t.Kind = TTypeKind::tkDynArray;
      t.Name = "TArray";
      t.Size = sizeof(std::vector<T>);
      t.ElemType = TypeInfoOf<T>();
      detail::RemplirGestion<std::vector<T>>(t);
      t.LongueurTableau = +[](const void* p) {
        return static_cast<Integer>(static_cast<const std::vector<T>*>(p)->size());
      };
      t.DefinirLongueurTableau = +[](void* p, Integer n) {
        static_cast<std::vector<T>*>(p)->resize(static_cast<std::size_t>(n < 0 ? 0 : n));
      };
      if constexpr (!std::is_same_v<T, bool>)  // vector<bool> has no addressable elements
        t.ElementTableau = +[](void* p, Integer i) -> void* {
          return &(*static_cast<std::vector<T>*>(p))[static_cast<std::size_t>(i)];
        };
      t.Egal = +[](const void* a, const void* b) {
        const auto& va = *static_cast<const std::vector<T>*>(a);
        const auto& vb = *static_cast<const std::vector<T>*>(b);
        if (va.size() != vb.size()) return false;
        for (std::size_t i = 0; i < va.size(); ++i)
          if (!ValeursEgales(&va[i], &vb[i], TypeInfoOf<T>())) return false;
        return true;
      };
      return t;
    }();
    return &info;
  }
};

// Static arrays.
template <typename T, std::size_t N>
struct TypeInfoTrait<T[N]> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t;
      t.Kind = TTypeKind::tkArray;
      t.Name = "array";
      t.Size = sizeof(T[N]);
      t.ElemType = TypeInfoOf<T>();
      t.ElemCount = static_cast<Integer>(N);
      t.Gere = !std::is_trivially_copyable_v<T>;
      t.Initialiser = +[](void* p) { ::new (p) std::array<T, N>(); };
      t.Finaliser = +[](void* p) { static_cast<std::array<T, N>*>(p)->~array(); };
      t.Copier = +[](void* d, const void* s) {
        *static_cast<std::array<T, N>*>(d) = *static_cast<const std::array<T, N>*>(s);
      };
      return t;
    }();
    return &info;
  }
};
template <typename T, std::size_t N>
struct TypeInfoTrait<std::array<T, N>> : TypeInfoTrait<T[N]> {};

// An array indexed by an enumeration described with QL_ENUM: array[E] of T. Record field
// descriptions expand it as F[ValueName].
template <typename E, typename T>
struct TableauEnum {
  static constexpr std::size_t Nombre = TypeInfoTrait<E>::Nombre;
  T Valeurs[Nombre]{};

  T& operator[](E e) { return Valeurs[static_cast<std::size_t>(e)]; }
  const T& operator[](E e) const { return Valeurs[static_cast<std::size_t>(e)]; }
  bool operator==(const TableauEnum&) const = default;
};

template <typename E, typename T>
struct TypeInfoTrait<TableauEnum<E, T>> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t = *TypeInfoOf<T[TableauEnum<E, T>::Nombre]>();
      t.IndexType = TypeInfoOf<E>();
      detail::RemplirGestion<TableauEnum<E, T>>(t);
      return t;
    }();
    return &info;
  }
};

// Sets.
template <typename E, int Min, int Max>
struct TypeInfoTrait<SetOf<E, Min, Max>> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t;
      t.Kind = TTypeKind::tkSet;
      t.Name = "set";
      t.Size = static_cast<Integer>(SetOf<E, Min, Max>::Taille);
      t.ElemType = TypeInfoOf<E>();
      t.MinValue = Min;
      t.MaxValue = Max;
      detail::RemplirGestion<SetOf<E, Min, Max>>(t);
      return t;
    }();
    return &info;
  }
};

template <>
struct TypeInfoTrait<TGUID> {
  static PTypeInfo Get();
};

// ---------------------------------------------------------------------------------------------
// Declaration macros.

#define QL_PP_PARENS ()
#define QL_PP_EXPAND(...) QL_PP_EXPAND4(QL_PP_EXPAND4(QL_PP_EXPAND4(QL_PP_EXPAND4(__VA_ARGS__))))
#define QL_PP_EXPAND4(...) QL_PP_EXPAND3(QL_PP_EXPAND3(QL_PP_EXPAND3(QL_PP_EXPAND3(__VA_ARGS__))))
#define QL_PP_EXPAND3(...) QL_PP_EXPAND2(QL_PP_EXPAND2(QL_PP_EXPAND2(QL_PP_EXPAND2(__VA_ARGS__))))
#define QL_PP_EXPAND2(...) QL_PP_EXPAND1(QL_PP_EXPAND1(QL_PP_EXPAND1(QL_PP_EXPAND1(__VA_ARGS__))))
#define QL_PP_EXPAND1(...) __VA_ARGS__
// Applies macro(data, x) to every x of the list.
#define QL_PP_FOR_EACH(macro, data, ...) \
  __VA_OPT__(QL_PP_EXPAND(QL_PP_FOR_EACH_HELPER(macro, data, __VA_ARGS__)))
#define QL_PP_FOR_EACH_HELPER(macro, data, a1, ...) \
  macro(data, a1) __VA_OPT__(QL_PP_FOR_EACH_AGAIN QL_PP_PARENS(macro, data, __VA_ARGS__))
#define QL_PP_FOR_EACH_AGAIN() QL_PP_FOR_EACH_HELPER

#define QL_PP_STRING_COMMA(data, x) #x,
#define QL_PP_FIELD_INFO(Type, f) \
  ::ql::TFieldInfo{#f, offsetof(Type, f), ::ql::TypeInfoOf<decltype(Type::f)>()},

// Describes an enumeration whose values run from 0 in the order given:
//   enum class TypeGenre : Byte { gMasculin, gFeminin };
//   QL_ENUM(TypeGenre, gMasculin, gFeminin)
// Use at namespace scope inside namespace ql.
#define QL_ENUM(Type, ...)                                                                  \
  template <>                                                                               \
  struct TypeInfoTrait<Type> {                                                              \
    static constexpr std::string_view Noms[] = {                                            \
        QL_PP_FOR_EACH(QL_PP_STRING_COMMA, _, __VA_ARGS__)};                                \
    static constexpr std::size_t Nombre = std::size(Noms);                                  \
    static PTypeInfo Get() {                                                                \
      static const TTypeInfo info = [] {                                                    \
        TTypeInfo t = ::ql::detail::Ordinal<std::underlying_type_t<Type>>(                  \
            #Type, TTypeKind::tkEnumeration);                                               \
        t.MinValue = 0;                                                                     \
        t.MaxValue = static_cast<Int64>(Nombre) - 1;                                        \
        t.EnumNames = Noms;                                                                 \
        return t;                                                                           \
      }();                                                                                  \
      return &info;                                                                         \
    }                                                                                       \
  };

// Describes a record's fields, in declaration order:
//   struct TypeEleve { Cardinal Ident; String Nom; };
//   QL_RECORD(TypeEleve, Ident, Nom)
// Use at namespace scope inside namespace ql, after the record.
#define QL_RECORD(Type, ...)                                                                \
  template <>                                                                               \
  struct TypeInfoTrait<Type> {                                                              \
    static PTypeInfo Get() {                                                                \
      _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
      static const TFieldInfo champs[] = {QL_PP_FOR_EACH(QL_PP_FIELD_INFO, Type, __VA_ARGS__)}; \
      _Pragma("GCC diagnostic pop")                                                         \
      static const TTypeInfo info = [] {                                                    \
        TTypeInfo t;                                                                        \
        t.Kind = TTypeKind::tkRecord;                                                       \
        t.Name = #Type;                                                                     \
        t.Size = sizeof(Type);                                                              \
        t.Fields = champs;                                                                  \
        ::ql::detail::RemplirGestion<Type>(t);                                              \
        return t;                                                                           \
      }();                                                                                  \
      return &info;                                                                         \
    }                                                                                       \
  };

// Describes an interface type (IPtr<I> fields and parameters).
template <typename I>
struct TypeInfoTrait<IPtr<I>> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t;
      t.Kind = TTypeKind::tkInterface;
      t.Name = "IInterface";
      t.Size = sizeof(void*);
      t.Guid = I::IID;
      detail::RemplirGestion<IPtr<I>>(t);
      return t;
    }();
    return &info;
  }
};

}  // namespace ql
