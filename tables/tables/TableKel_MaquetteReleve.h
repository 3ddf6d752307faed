// Transcript templates: every printing option of a pupil's transcript of marks, with one
// predefined standard template that can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_AffichageDestinataire.h"
#include "tables/types/Type_BlocsPiedDeReleve.h"
#include "tables/types/Type_OrigineCreationMaquetteReleve.h"

namespace ql {

class TXiEntete;

struct TypeEsthetiqueReleve {
  ByteBool AvecCadre;
  Integer CouleurFond = 0;
  bool operator==(const TypeEsthetiqueReleve&) const = default;
};
QL_RECORD(TypeEsthetiqueReleve, AvecCadre, CouleurFond)

struct TypeMaquetteReleve {
  Cardinal Ident = 0;
  TypeOrigineCreationMaquetteReleve OrigineCreation{};
  String Libelle;
  String TitreReleve;
  ByteBool AfficherEnteteEtablissement;
  String NomEntete;
  ByteBool AfficherNaissance;
  ByteBool AfficherRegime;
  ByteBool AfficherEtabPrecedent;
  ByteBool AfficherPhotoEleve;
  ByteBool AfficherNoNational;
  ByteBool AfficherRedoublant;
  ByteBool AfficherEffectif;
  ByteBool AfficherMEF;
  ByteBool AfficherDate;
  ByteBool AfficherProfPrincipal;
  ByteBool AfficherConseilDeClasse;
  ByteBool AfficherCadreAdresse;
  TypeAffichageDestinataire AfficherDestinataire{};
  ByteBool DestinataireFormatEnveloppe;
  ByteBool DestinataireNomPlusPrenom;
  ByteBool Afficher2ndPrenom;
  ByteBool AfficherMention;
  String TexteMention;
  ByteBool AjoutMentionNoDePage;
  ByteBool AfficherCommentaire;
  ByteBool AfficherCoefficients;
  ByteBool AfficherDateDevoir;
  ByteBool AfficherMoyenneGenerale;
  ByteBool AfficherMoyenneClasse;
  ByteBool AfficherClassement;
  ByteBool AfficherMoyenneDevoirs;
  ByteBool AfficheMoyennesInfEtSup;
  ByteBool AfficheMoyennesAnneeEtPeriode;
  ByteBool AfficherAppreciations;
  ByteBool AfficherAppreciationParSousService;
  ByteBool AfficherAbsence;
  ByteBool AfficherHCoursManquees;
  ByteBool AfficherAbsenceInjustifiees;
  ByteBool AfficherRetard;
  ByteBool AfficherPunition;
  ByteBool AfficherSanction;
  ByteBool AfficherNombreAbsence;
  ByteBool AfficherNombreAbsenceInternat;
  ByteBool AfficherNombreAbsenceDemiPension;
  ByteBool AfficherCachetEtablissement;
  ByteBool AfficherAppreciationPiedDeReleve;
  ByteBool AppliquerOrdreMatiereBulletin;
  ByteBool AfficherSignature;
  ByteBool AfficherNomSignataire;
  ByteBool AfficherNomCoSignataire;
  String NomCoSignataire;
  ByteBool AfficherCoSignature;
  ByteBool OrientationPortrait;
  String NomSignataire;
  TableauEnum<TypeBlocsPiedDeReleve, TypeEsthetiqueReleve> EsthetiqueReleve;
  ByteBool AfficherCompetences;
  ByteBool AfficherItemsValides;
  ByteBool AfficherEvaluations;
  Cardinal NumeroEntete = 0;
};
QL_RECORD(TypeMaquetteReleve, Ident, OrigineCreation, Libelle, TitreReleve, AfficherEnteteEtablissement, NomEntete,
          AfficherNaissance, AfficherRegime, AfficherEtabPrecedent, AfficherPhotoEleve, AfficherNoNational,
          AfficherRedoublant, AfficherEffectif, AfficherMEF, AfficherDate, AfficherProfPrincipal,
          AfficherConseilDeClasse, AfficherCadreAdresse, AfficherDestinataire, DestinataireFormatEnveloppe,
          DestinataireNomPlusPrenom, Afficher2ndPrenom, AfficherMention, TexteMention, AjoutMentionNoDePage,
          AfficherCommentaire, AfficherCoefficients, AfficherDateDevoir, AfficherMoyenneGenerale,
          AfficherMoyenneClasse, AfficherClassement, AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup,
          AfficheMoyennesAnneeEtPeriode, AfficherAppreciations, AfficherAppreciationParSousService, AfficherAbsence,
          AfficherHCoursManquees, AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition, AfficherSanction,
          AfficherNombreAbsence, AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension,
          AfficherCachetEtablissement, AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin,
          AfficherSignature, AfficherNomSignataire, AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature,
          OrientationPortrait, NomSignataire, EsthetiqueReleve, AfficherCompetences, AfficherItemsValides,
          AfficherEvaluations, NumeroEntete)

class TXiMaquetteReleve_Base : public TXiClientServeur<TypeMaquetteReleve> {
  QL_CLASS(TXiMaquetteReleve_Base, TXiClientServeur<TypeMaquetteReleve>)

 public:
  explicit TXiMaquetteReleve_Base(TXiEntete* AEntetes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMaquetteReleve& AContenu) = 0;

  std::vector<Cardinal> ListeParEntete(Cardinal AEntete);

 protected:
  TXiEntete* FEntetes;
  TIndexComparaison<TypeMaquetteReleve>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeMaquetteReleve>* IndexOrigine;  // by filter (OrigineCreation)
  TIndexComparaison<TypeMaquetteReleve>* IndexEntete;   // N (NumeroEntete)
};

namespace TableKel_MaquetteReleve {
inline constexpr StringView RS_TitreReleve = u"Relevé du <<Période>>";
inline constexpr StringView RS_NomEntete = u"ORVALIS";
inline constexpr StringView RS_NomSignataire = u"Le Chef d'établissement";
inline constexpr StringView RS_NomCoSignataire = u"Le Chef d'Etablissement-Adjoint";
}  // namespace TableKel_MaquetteReleve

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
  QL_CLASS(TXiMaquetteReleve, TXiMaquetteReleve_Base)

 public:
  using TXiMaquetteReleve_Base::TXiMaquetteReleve_Base;
  bool EstModifiable(Cardinal ANumero) override { return EstMaquetteUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstMaquetteUtilisateur(ANumero); }
  // The letterhead is the letterhead table's principal one at the time of the call.
  void InitialiserArticle(TypeMaquetteReleve& AContenu) override;
  // Only the standard template enters, as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeMaquetteReleve& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // The standard template (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationMaquetteReleve AOrigine);
  Cardinal NumeroMaquetteStandard() { return ChercherParOrigineCreation(TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard); }
  bool GetAfficherAppreciations(Cardinal ANumero) const;
  bool GetAfficherAppreciationPiedDeReleve(Cardinal ANumero) const;
  // Whether a template name of an older base is the standard one.
  static bool EstLibelleStandard(StringView ALibelle);

 private:
  bool EstMaquetteUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
