#include "business/wrappers/TraitementsKel_Matiere.h"

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Matiere.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql::TraitementsKel_Matiere {

namespace {
using S = IServiceMatiere;
TXiMatiere* TableDesMatieres() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->XiMatiere : nullptr;
}
}  // namespace

void MarquerMatiereExtraite(Cardinal ANumeroMatiere) {
  TXiMatiere* t = TableDesMatieres();
  TypeMatiere m;
  if (!t || ANumeroMatiere == 0 || !t->Lire(ANumeroMatiere, m)) return;
  m.EstExtraite = true;
  t->Modifier(ANumeroMatiere, m);
}

Cardinal CreerMatiere(const String& L, const String& C, Cardinal M, Integer Couleur, bool ASousMatieres, bool AContraintes) {
  const Cardinal cree = Enveloppe::N<&S::Creer>(L, C, M, Couleur, ASousMatieres, AContraintes);
  MarquerMatiereExtraite(cree);
  return cree;
}

bool CreerMatiereEtAcceder(const String& L, const String& C, Cardinal M, Integer Couleur, bool ASousMatieres,
                           bool AContraintes) {
  const Cardinal cree = CreerMatiere(L, C, M, Couleur, ASousMatieres, AContraintes);
  return cree != 0 && Enveloppe::Acceder(TableDesMatieres(), cree);
}

bool ModifierCodeMatiere(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierCode>(N, V); }
bool ModifierCodeMatiereCourante(const String& V) { return Enveloppe::C<&S::ModifierCode>(TableDesMatieres(), V); }
bool ModifierLibelleMatiere(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierLibelle>(N, V); }
bool ModifierLibelleMatiereCourante(const String& V) { return Enveloppe::C<&S::ModifierLibelle>(TableDesMatieres(), V); }
bool ModifierLibelleLongMatiere(Cardinal N, const String& V) { return Enveloppe::A<&S::ModifierLibelleLong>(N, V); }
bool ModifierMetaMatiereMatiere(Cardinal N, Cardinal V) { return Enveloppe::A<&S::ModifierMetaMatiere>(N, V); }
bool ModifierMetaMatiereTableauMatieres(TOpenArray<Cardinal> T, Cardinal V) {
  return Enveloppe::T<&S::ModifierMetaMatiereTableau>(T, V);
}
bool AffecterMetaMatiereParDefautMatiere(Cardinal N, Integer V) { return Enveloppe::A<&S::AffecterMetaMatiereParDefaut>(N, V); }
bool ModifierEstSpecialiteMatiere(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierEstSpecialite>(N, V); }
bool ModifierEstLVEMatiere(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierEstLVE>(N, V); }
bool SupprimerTableauMatieres(TOpenArray<Cardinal> T) { return Enveloppe::T<&S::SupprimerTableau>(T); }

}  // namespace ql::TraitementsKel_Matiere
