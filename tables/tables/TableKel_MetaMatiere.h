// Meta-subjects: headings of the national frameworks that subjects are grouped under. The thirty
// predefined ones can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_OrigineCreationMetaMatiere.h"

namespace ql {

class TXiPilierDeCompetence;

struct TypeMetaMatiere {
  Cardinal Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation{};
  String Libelle;
  String LibelleLong;
  Integer CouleurMeta = 0;
  Cardinal Ordre = 0;
  ByteBool EstAffichee;
  Cardinal NumeroPilierDeCompetence = 0;
};
QL_RECORD(TypeMetaMatiere, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, Ordre, EstAffichee,
          NumeroPilierDeCompetence)

class TXiMetaMatiere_Base : public TXiClientServeur<TypeMetaMatiere> {
  QL_CLASS(TXiMetaMatiere_Base, TXiClientServeur<TypeMetaMatiere>)

 public:
  explicit TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMetaMatiere& AContenu) = 0;

  // 0 for OCMM_Utilisateur, which the origin index does not hold.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine);

 protected:
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison<TypeMetaMatiere>* IndexLibelle;       // U (Libelle)
  TIndexComparaison<TypeMetaMatiere>* IndexOrdreLibelle;  // N (Ordre, Libelle)
  TIndexComparaison<TypeMetaMatiere>* IndexOrigine;       // by filter (OrigineCreation)
  TIndexComparaison<TypeMetaMatiere>* IndexPilier;        // N (NumeroPilierDeCompetence)
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
  QL_CLASS(TXiMetaMatiere, TXiMetaMatiere_Base)

 public:
  using TXiMetaMatiere_Base::TXiMetaMatiere_Base;
  bool EstModifiable(Cardinal ANumero) override { return EstMetaMatiereUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstMetaMatiereUtilisateur(ANumero); }
  void InitialiserArticle(TypeMetaMatiere& AContenu) override;
  // Predefined meta-subjects (1 to 30) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeMetaMatiere& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // With ATolerant, the label found ignoring case and accents (first record at its ASCII form).
  Cardinal ChercherParLibelleEx(const String& ALibelle, bool ATolerant);
  std::vector<Cardinal> ListeParPilierDeCompetence(Cardinal APilier);
  Cardinal NumeroPilierDeCompetence(Cardinal ANumero) const;
  // $FFFF when N is no meta-subject.
  Integer CouleurMeta(Cardinal ANumero) const;
  String LibelleMetaMatiere(Cardinal ANumero) const;
  bool EstLV1(Cardinal ANumero) { return EstLibelle(ANumero, u"LV1"); }
  bool EstLV2(Cardinal ANumero) { return EstLibelle(ANumero, u"LV2"); }
  bool EstLV3(Cardinal ANumero) { return EstLibelle(ANumero, u"LV3"); }
  bool EstLV(Cardinal ANumero) { return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero); }
  bool EstHistoireDesArts(Cardinal ANumero) const;

 private:
  bool EstMetaMatiereUtilisateur(Cardinal ANumero) const;
  bool EstLibelle(Cardinal ANumero, StringView ALibelle) {
    return ANumero != 0 && ANumero == ChercherParLibelleEx(String(ALibelle), false);
  }
};

}  // namespace ql
