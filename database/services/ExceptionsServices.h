// The exceptions of the write services; each travels with a serialised call.
#pragma once

#include "foundation/values/ExceptionSerialisable.h"

namespace ql {

class TXi;

#define QL_EXCEPTION_SERVICE(Self)                                   \
  class Self : public EExceptionSerialisable {                       \
    QL_EXCEPTION_SERIALISABLE(Self, EExceptionSerialisable)          \
                                                                     \
   public:                                                           \
    Self() = default;                                                \
  };

// Each takes the raiser's message (the inherited constructor).

// A value the operation cannot take.
QL_EXCEPTION_SERVICE(EArgumentInvalide)
// A step refused inside a larger operation.
QL_EXCEPTION_SERVICE(EEtapeRefusee)
// An operation this product does not carry out.
QL_EXCEPTION_SERVICE(EOperationNonApplicable)

#undef QL_EXCEPTION_SERVICE

// A record given whole whose references designate nothing.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
  QL_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)

 public:
  EContenuArticleAvecRefInvalide() = default;
  // "Article <table class> spécifié avec références invalides".
  explicit EContenuArticleAvecRefInvalide(const TXi* ATable);
  // From a message alone (the inherited constructor): no class, as rebuilt from a serialised form.

  // The message, then the table's class by name.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  TClass ClasseXi = nullptr;
};

// A record number given to an operation that designates nothing in its table.
class EReferenceInvalide : public EExceptionSerialisable {
  QL_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)

 public:
  EReferenceInvalide() = default;
  // "Référence <table class> <number> invalide lors de : <context>".
  EReferenceInvalide(const TXi* ATable, const String& AContexte, Cardinal ANumero);
  // From a message alone (the inherited constructor): no class, number 0.

  // The message, the table's class by name, then the number.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  TClass ClasseXi = nullptr;
  Cardinal Numero = 0;
};

namespace ExceptionsServices {
// Start-up: declares the five exception classes, in the order readers expect.
void Initialiser();
}  // namespace ExceptionsServices

}  // namespace ql
