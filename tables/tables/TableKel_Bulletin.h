// Report-card templates: what the printed report card of a period shows. The predefined
// "Standard" template, once registered, can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_AffichageDestinataire.h"
#include "tables/types/Type_GenreOrientation.h"
#include "tables/types/Type_PilierDeCompetence.h"

namespace ql {

class TXiEntete;

enum class TypeOrigineCreationBulletin : Byte { OCB_Utilisateur, OCB_Pre_Standard };
QL_ENUM(TypeOrigineCreationBulletin, OCB_Utilisateur, OCB_Pre_Standard)
enum class TypeModeCalculEvolution : Byte { ASaisir, ComparaisonEleve, ComparaisonClasse };
QL_ENUM(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)
enum class TypeAppreciationGenerale : Byte {
  AG_Assiduite,
  AG_Autonomie,
  AG_Globale,
  AG_Commentaire1,
  AG_Commentaire2,
  AG_Commentaire3,
  AG_CPE,
  AG_Mention
};
QL_ENUM(TypeAppreciationGenerale, AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1, AG_Commentaire2,
        AG_Commentaire3, AG_CPE, AG_Mention)
enum class TypeBlocsPiedDeBulletin : Byte {
  BPB_VieScolaire,
  BPB_Orientation,
  BPB_Certificat,
  BPB_Competence,
  BPB_AppreciationCDC,
  BPB_Commentaire,
  BPB_Signataire,
  BPB_BulletinDeClasse
};
QL_ENUM(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat, BPB_Competence, BPB_AppreciationCDC,
        BPB_Commentaire, BPB_Signataire, BPB_BulletinDeClasse)

struct TypeIntituleBulletin {
  String IntituleBulletin;
  ByteBool Affiche;
};
QL_RECORD(TypeIntituleBulletin, IntituleBulletin, Affiche)
struct TypeEvolutionEleve {
  ByteBool Affiche;
  TypeModeCalculEvolution GenreEvolution{};
  Cardinal Tolerance = 0;  // tenths of a point
};
QL_RECORD(TypeEvolutionEleve, Affiche, GenreEvolution, Tolerance)
struct TypeParamPunitionsBulletin {
  ByteBool AfficherTotal;
  ByteBool AfficherDetail;
};
QL_RECORD(TypeParamPunitionsBulletin, AfficherTotal, AfficherDetail)
struct TypeParamSanctionsBulletin {
  ByteBool AfficherTotal;
  ByteBool AfficherDetail;
};
QL_RECORD(TypeParamSanctionsBulletin, AfficherTotal, AfficherDetail)
struct TypeAffichageCompetence {
  TableauEnum<TypePilierDeCompetenceEnGenre, ByteBool> AfficherPilier;
  ByteBool AfficherCompetenceAcquise;
  ByteBool AfficherResultat;
};
QL_RECORD(TypeAffichageCompetence, AfficherPilier, AfficherCompetenceAcquise, AfficherResultat)
struct TypeAffichageAbsencePourBulletinClasse {
  ByteBool AfficherAbsences;
  ByteBool PreciserAbsencesInjustifiees;
  ByteBool AfficherUniquementInjustifiees;
  ByteBool AfficherRetards;
  ByteBool AfficherPunitions;
  ByteBool AfficherSanctions;
};
QL_RECORD(TypeAffichageAbsencePourBulletinClasse, AfficherAbsences, PreciserAbsencesInjustifiees,
          AfficherUniquementInjustifiees, AfficherRetards, AfficherPunitions, AfficherSanctions)
struct TypeEsthetiqueBulletin {
  ByteBool AvecCadre;
  Integer CouleurFond = 0;  // 0x00BBGGRR
};
QL_RECORD(TypeEsthetiqueBulletin, AvecCadre, CouleurFond)

// Stored forms of bases before version 11.
#pragma pack(push, 1)
struct TypeNetParamPunitionsBulletinVERAvant11 {
  ByteBool AfficherTotal;
  ByteBool AfficherDetail;
};
struct TypeNetParamSanctionsBulletinVERAvant11 {
  ByteBool AfficherTotal;
  ByteBool AfficherDetail;
};
struct TypeNetEvolutionEleveVERAvant11 {
  ByteBool Affiche;
  TypeModeCalculEvolution GenreEvolution{};
  Byte Reserve[2]{};
  Cardinal Tolerance = 0;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetParamPunitionsBulletinVERAvant11) == 2);
static_assert(sizeof(TypeNetParamSanctionsBulletinVERAvant11) == 2);
static_assert(sizeof(TypeNetEvolutionEleveVERAvant11) == 8);
QL_RECORD(TypeNetParamPunitionsBulletinVERAvant11, AfficherTotal, AfficherDetail)
QL_RECORD(TypeNetParamSanctionsBulletinVERAvant11, AfficherTotal, AfficherDetail)
QL_RECORD(TypeNetEvolutionEleveVERAvant11, Affiche, GenreEvolution, Reserve, Tolerance)

struct TypeBulletin {
  Cardinal Ident = 0;
  TypeOrigineCreationBulletin OrigineCreation{};
  String Nom;
  String Titre;
  ByteBool AfficherEnTete;
  String NomEntete;
  ByteBool AfficherNaissance;
  ByteBool Afficher2ndPrenom;
  ByteBool AfficherNoNational;
  ByteBool AfficherPhotoEleve;
  ByteBool AfficherRegime;
  ByteBool AfficherRedoublant;
  ByteBool AfficherEtabPrecedent;
  ByteBool AfficherEffectif;
  ByteBool AfficherMEF;
  ByteBool AfficherProfPrincipal;
  ByteBool AfficherDateConseil;
  TypeAffichageDestinataire AfficherDestinataire{};
  ByteBool DestinataireNomPlusPrenom;
  ByteBool DestinataireFormatEnveloppe;
  ByteBool AfficherDateDuJour;
  ByteBool AfficherMention;
  String TexteMention;
  ByteBool AjoutMentionNoDePage;
  ByteBool AfficherVolumeHoraire;
  ByteBool AfficherCoefficient;
  ByteBool AfficherNombreDevoirs;
  ByteBool AfficherMoyenneEleve;
  ByteBool GriserLaColonne;
  ByteBool AfficherMoyenneEleveEnGras;
  ByteBool AfficherNbPointsEleve;
  ByteBool AfficherMoyenneClasse;
  ByteBool AfficherMoyenneInfSup;
  ByteBool AfficherRappelMoyenne;
  ByteBool AfficherMoyenneAnnuelle;
  ByteBool AfficherClassementEleve;
  TypeEvolutionEleve EvolutionEleve;
  ByteBool AfficherMoyenneGenerale;
  std::array<TypeIntituleBulletin, 3> Appreciations;
  Cardinal NombreAppreciations = 0;
  ByteBool AfficherMoyenneSupInf_Classe;
  ByteBool AfficherRepartitionMoyenne_Classe;
  ByteBool AfficherAbsences_Pied;
  ByteBool AfficherAbsencesInjustifiees_Pied;
  ByteBool AfficherRetards_Pied;
  ByteBool AfficherCadreAdresse;
  ByteBool AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TableauEnum<TypeGenreOrientation, ByteBool> OrientationVisible;
  TableauEnum<TypeAppreciationGenerale, TypeIntituleBulletin> AppreciationsGenerales;
  Cardinal NombreAppreciationsGenerales = 0;
  TypeIntituleBulletin ASSR;
  TypeIntituleBulletin B2I;
  TypeIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  ByteBool AfficherItemsValides;
  ByteBool AfficherEvaluations;
  ByteBool AfficherResponsable;
  String NomSignataire;
  ByteBool AfficherSignature;
  ByteBool AfficherNomCoSignataire;
  String NomCoSignataire;
  ByteBool AfficherCoSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  ByteBool AfficherOrientationComplete;
  ByteBool AfficherNombreAbsenceInternat;
  ByteBool AfficherNombreAbsenceDemiPension;
  ByteBool AfficherCachetEtablissement;
  ByteBool OrientationPortrait;
  TableauEnum<TypeBlocsPiedDeBulletin, TypeEsthetiqueBulletin> EsthetiqueBulletin;
  ByteBool AfficherECTS;
  Cardinal NumeroEntete = 0;
};
QL_RECORD(TypeBulletin, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance,
          Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant,
          AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil,
          AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherDateDuJour,
          AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient,
          AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras,
          AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne,
          AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations,
          NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied,
          AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherCadreAdresse, AfficherHCoursManquees_Pied,
          ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales,
          NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherItemsValides, AfficherEvaluations,
          AfficherResponsable, NomSignataire, AfficherSignature, AfficherNomCoSignataire, NomCoSignataire,
          AfficherCoSignature, AffichageAbsenceBulletinClasse, AfficherOrientationComplete,
          AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement,
          OrientationPortrait, EsthetiqueBulletin, AfficherECTS, NumeroEntete)

class TXiBulletin_Base : public TXiClientServeur<TypeBulletin> {
  QL_CLASS(TXiBulletin_Base, TXiClientServeur<TypeBulletin>)

 public:
  explicit TXiBulletin_Base(TXiEntete* AEntetes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeBulletin& AContenu) = 0;

  // 0 for the user's origin, without search.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationBulletin AOrigine);
  std::vector<Cardinal> ListeParEntete(Cardinal AEntete);

  TXiEntete* FEntetes;

 protected:
  TIndexComparaison<TypeBulletin>* IndexNom;      // U (Nom)
  TIndexComparaison<TypeBulletin>* IndexOrigine;  // by filter (OrigineCreation)
  TIndexComparaison<TypeBulletin>* IndexEntete;   // N (NumeroEntete)
};

struct TypeEtatBulletin {
  TypeEnsembleCardinal BulletinsProteges;
  Cardinal BulletinStandard = 0;
};

class TXiBulletin : public TXiAvecEtat<TXiBulletin_Base, TypeEtatBulletin> {
  QL_CLASS(TXiBulletin, TXiBulletin_Base)

 public:
  using TXiAvecEtat<TXiBulletin_Base, TypeEtatBulletin>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().BulletinsProteges.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().BulletinsProteges.Contient(ANumero); }
  void InitialiserArticle(TypeBulletin& AContenu) override;
  // Only "Standard" enters, as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeBulletin& AContenu) override;

  void ProtegerBulletin(Cardinal ANumero);
  Cardinal BulletinStandard() const { return EtatPropre().BulletinStandard; }
  void SetBulletinStandard(Cardinal ANumero) { ModifierEtat(&TypeEtatBulletin::BulletinStandard, ANumero); }
  // In ascending number, up to the first template showing ECTS credits.
  bool AucunBulletinAvecECTS();
  // "Standard" ignoring case.
  static bool EstNomStandard(const String& ANom);
};

}  // namespace ql
