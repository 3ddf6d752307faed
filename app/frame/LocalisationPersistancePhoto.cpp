#include "app/frame/LocalisationPersistancePhoto.h"

#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

void TLocalisationPersistancePhoto::GetRepertoire(bool ADansPhoto, String& ARepertoire) {
  ARepertoire = ADansPhoto ? IncludeTrailingPathDelimiter(FRacine) + u"PHOTO" : FRacine;
}

void TLocalisationPersistancePhoto::GetRepertoireEntite(const TypeEntitePhoto& AEntite, String& ARepertoire) {
  Integer numero = AEntite.Numero;
  if (AEntite.DesigneBaseOuverte) {
    // The number given to the open base at its creation; an empty slot has none.
    TNetBase* base = ListeNetBases::EstNetBaseAssignee(AEntite.Base) ? ListeNetBases::ObtenirNetBase(AEntite.Base) : nullptr;
    numero = base ? base->GetNumeroBase() : 0;
  }
  GetRepertoire(true, ARepertoire);
  ARepertoire = IncludeTrailingPathDelimiter(ARepertoire) + IntToStr(numero);
}

void TLocalisationPersistancePhoto::GetRepertoireEntiteGenre(const TypeEntitePhoto& AEntite, Integer AGenre,
                                                             String& ARepertoire) {
  static const Char* const genres[] = {u"ELEVES", u"ENSEIGNANTS", u"PERSONNEL"};
  GetRepertoireEntite(AEntite, ARepertoire);
  if (AGenre >= 0 && AGenre < 3) ARepertoire = IncludeTrailingPathDelimiter(ARepertoire) + genres[AGenre];
}

bool TLocalisationPersistancePhoto::RepertoireEntiteExiste(const TypeEntitePhoto& AEntite) {
  String r;
  GetRepertoireEntite(AEntite, r);
  return DirectoryExists(r);
}

}  // namespace ql
