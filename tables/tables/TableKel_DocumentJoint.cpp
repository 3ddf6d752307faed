#include "tables/tables/TableKel_DocumentJoint.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {

TXiDocumentJoint_Base::TXiDocumentJoint_Base(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs)
    : FFichiersExternes(AFichiersExternes), FProfesseurs(AProfesseurs) {
  IndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"LienExterne.LibellePublie"});
  IndexFichierExterne = DeclarerIndex(false, {u"LienExterne.NumeroFichierExterne"});
}

void TXiDocumentJoint_Base::DeclarerReferences() {
  TXiClientServeur<TypeDocumentJoint>::DeclarerReferences();
  DeclarerReference(u"LienExterne.NumeroFichierExterne", FFichiersExternes, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

String TXiDocumentJoint_Base::RepertoireDuProfesseur(Cardinal AProfesseur) const {
  TypeProfesseur professeur;
  FProfesseurs->LireVerifie(AProfesseur, professeur);
  return UIntToStr(professeur.Ident) + String(1, PathDelim);
}

}  // namespace ql
