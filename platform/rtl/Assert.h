// Assertions of the class library. A failed assertion calls the current assertion procedure with
// its message, source file, line and the address of its site; the default procedure raises
// EAssertionFailed. The debugging aids replace the procedure while the program runs.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

using TAssertErrorProc = void (*)(const String& message, const String& fichier, Integer ligne,
                                  const void* adresse);

namespace Assert {

// Raises EAssertionFailed "<message> (<file>, ligne <line>)"; a blank message reads
// "Echec de l'assertion".
void ProcedureParDefaut(const String& message, const String& fichier, Integer ligne,
                        const void* adresse);
TAssertErrorProc ProcedureCourante();
// A null procedure puts the default back.
void DefinirProcedure(TAssertErrorProc procedure);
// Called by QL_ASSERT when its condition is false.
void Echec(const String& message, const char* fichier, int ligne, const void* adresse);

}  // namespace Assert
}  // namespace ql

// QL_ASSERT(condition) or QL_ASSERT(condition, u"message"). Each site has its own address (a
// static byte of the site), so that a handler can tell assertion sites apart.
#define QL_ASSERT(condition, ...)                                                          \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      static const char qlSiteAssertion = 0;                                               \
      ::ql::Assert::Echec(::ql::String(__VA_OPT__(__VA_ARGS__)), __FILE__, __LINE__,       \
                          &qlSiteAssertion);                                               \
    }                                                                                      \
  } while (false)
