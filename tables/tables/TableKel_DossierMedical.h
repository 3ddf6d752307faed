// Medical files of pupils: the doctor, the hospitalisation consent and comments.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeDossierMedical {
  Cardinal Ident = 0;
  String NomMedecin;
  String TelephoneMedecin;
  ByteBool HospitatlisationAutorise;
  String Commentaire;
  String CommentaireParent;
};
QL_RECORD(TypeDossierMedical, Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
          CommentaireParent)

class TXiDossierMedical_Base : public TXiClientServeur<TypeDossierMedical> {
  QL_CLASS(TXiDossierMedical_Base, TXiClientServeur<TypeDossierMedical>)
};

class TXiDossierMedical : public TXiDossierMedical_Base {
  QL_CLASS(TXiDossierMedical, TXiDossierMedical_Base)

 public:
  // No default of its own: the engine's empty record.
  void InitialiserArticle(TypeDossierMedical& AContenu) override { TXiDossierMedical_Base::InitialiserArticle(AContenu); }
};

}  // namespace ql
