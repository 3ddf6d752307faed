#include "database/services/ExceptionsServices.h"

#include "engine/tables/XiObj.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const TXi* ATable)
    : ClasseXi(ATable ? ATable->ClassType() : nullptr) {
  SetMessage(Format(u"Article %s spécifié avec références invalides",
                    {ClasseXi ? ClasseXi->ClassName() : String()}));
}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EExceptionSerialisable::Serialiser(formateur, format);
  formateur->EcrireClasse(ClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EExceptionSerialisable::Deserialiser(formateur, format);
  formateur->LireClasse(ClasseXi);
}

EReferenceInvalide::EReferenceInvalide(const TXi* ATable, const String& AContexte, Cardinal ANumero)
    : ClasseXi(ATable ? ATable->ClassType() : nullptr), Numero(ANumero) {
  SetMessage(Format(u"Référence %s %u invalide lors de : %s",
                    {ClasseXi ? ClasseXi->ClassName() : String(), ANumero, AContexte}));
}

void EReferenceInvalide::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EExceptionSerialisable::Serialiser(formateur, format);
  formateur->EcrireClasse(ClasseXi);
  formateur->EcrireCardinal(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EExceptionSerialisable::Deserialiser(formateur, format);
  formateur->LireClasse(ClasseXi);
  formateur->LireCardinal(Numero);
}

namespace ExceptionsServices {

void Initialiser() {
  for (const TClasseExceptionSerialisable classe : {
           EArgumentInvalide::ClasseSerialisable(),
           EContenuArticleAvecRefInvalide::ClasseSerialisable(),
           EReferenceInvalide::ClasseSerialisable(),
           EEtapeRefusee::ClasseSerialisable(),
           EOperationNonApplicable::ClasseSerialisable(),
       })
    EExceptionSerialisable::DeclarerMetaInfoClasse(classe);
}

}  // namespace ExceptionsServices

}  // namespace ql
