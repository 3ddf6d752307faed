// File formats of the report-card templates: the current layout, that of family bases before 21,
// those of product bases before the family format (two wide-string ones and the raw one before
// 11), and the "Standard" template every base holds.
#pragma once

#include <array>

#include "engine/base/Type_ChaineCourte30.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte127.h"
#include "formats/toolkit/Type_ChaineCourte23.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "foundation/stores/Type_ChaineCourte20.h"
#include "tables/tables/TableKel_Bulletin.h"

namespace ql {

// The block titles and looks of the current layouts are stored as their memory records are.
using TypeNetIntituleBulletin = TypeIntituleBulletin;
using TypeNetEsthetiqueBulletin = TypeEsthetiqueBulletin;

#pragma pack(push, 1)
struct TypeNetIntituleBulletinVERAvantKelvra {
  TypeChaineCourte127 IntituleBulletin;
  ByteBool Affiche;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetIntituleBulletinVERAvantKelvra) == 257);
QL_RECORD(TypeNetIntituleBulletinVERAvantKelvra, IntituleBulletin, Affiche)

struct TypeNetIntituleBulletinVERAvant11 {
  TypeChaineCourte127Ansi IntituleBulletin;
  ByteBool Affiche;
  std::array<Byte, 2> PeriodeNotation{};  // a set of grading periods, never read
};
static_assert(sizeof(TypeNetIntituleBulletinVERAvant11) == 131);
QL_RECORD(TypeNetIntituleBulletinVERAvant11, IntituleBulletin, Affiche, PeriodeNotation)
using TypeNetIntituleBulletinVERAvant11_0_0 = TypeNetIntituleBulletinVERAvant11;

struct TypeNetEsthetiqueBulletinAvant12_0_0 {
  ByteBool AvecCadre;
  Byte Bidon1 = 0;
  Byte Bidon2 = 0;
  Byte Bidon3 = 0;
  Integer CouleurFond = 0;
};
static_assert(sizeof(TypeNetEsthetiqueBulletinAvant12_0_0) == 8);
QL_RECORD(TypeNetEsthetiqueBulletinAvant12_0_0, AvecCadre, Bidon1, Bidon2, Bidon3, CouleurFond)

struct TypeNetBulletin {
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
  std::array<TypeNetIntituleBulletin, 3> Appreciations;
  Cardinal NombreAppreciations = 0;
  ByteBool AfficherMoyenneSupInf_Classe;
  ByteBool AfficherRepartitionMoyenne_Classe;
  ByteBool AfficherAbsences_Pied;
  ByteBool AfficherCadreAdresse;
  ByteBool AfficherAbsencesInjustifiees_Pied;
  ByteBool AfficherRetards_Pied;
  ByteBool AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TableauEnum<TypeGenreOrientation, ByteBool> OrientationVisible;
  TableauEnum<TypeAppreciationGenerale, TypeNetIntituleBulletin> AppreciationsGenerales;
  Cardinal NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  ByteBool AfficherItemsValides;
  ByteBool AfficherEvaluations;
  ByteBool AfficherResponsable;
  String NomSignataire;
  ByteBool AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  ByteBool OrientationPortrait;
  TableauEnum<TypeBlocsPiedDeBulletin, TypeNetEsthetiqueBulletin> EsthetiqueBulletin;
  ByteBool AfficherECTS;
  ByteBool AfficherOrientationComplete;
  ByteBool AfficherNombreAbsenceInternat;
  ByteBool AfficherNombreAbsenceDemiPension;
  ByteBool AfficherCachetEtablissement;
  ByteBool AfficherNomCoSignataire;
  String NomCoSignataire;
  ByteBool AfficherCoSignature;
  Cardinal IdentEntete = 0;
};
QL_RECORD(TypeNetBulletin, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherItemsValides, AfficherEvaluations, AfficherResponsable, NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin, AfficherECTS, AfficherOrientationComplete, AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement, AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature, IdentEntete)
QL_FORMAT_EMPAQUETE(TypeNetBulletin, 234,
    QL_CHAMP_FORMAT(TypeNetBulletin, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, Nom, 5, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, Titre, 9, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherEnTete, 13, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, NomEntete, 14, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNaissance, 18, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, Afficher2ndPrenom, 19, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNoNational, 20, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherPhotoEleve, 21, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherRegime, 22, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherRedoublant, 23, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherEtabPrecedent, 24, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherEffectif, 25, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMEF, 26, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherProfPrincipal, 27, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherDateConseil, 28, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherDestinataire, 29, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, DestinataireNomPlusPrenom, 30, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, DestinataireFormatEnveloppe, 31, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherDateDuJour, 32, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMention, 33, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, TexteMention, 34, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, AjoutMentionNoDePage, 38, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherVolumeHoraire, 39, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherCoefficient, 40, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNombreDevoirs, 41, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneEleve, 42, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, GriserLaColonne, 43, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneEleveEnGras, 44, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNbPointsEleve, 45, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneClasse, 46, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneInfSup, 47, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherRappelMoyenne, 48, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneAnnuelle, 49, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherClassementEleve, 50, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, EvolutionEleve, 51, 6),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneGenerale, 57, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, Appreciations, 58, 15),
    QL_CHAMP_FORMAT(TypeNetBulletin, NombreAppreciations, 73, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherMoyenneSupInf_Classe, 77, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherRepartitionMoyenne_Classe, 78, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherAbsences_Pied, 79, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherCadreAdresse, 80, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherAbsencesInjustifiees_Pied, 81, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherRetards_Pied, 82, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherHCoursManquees_Pied, 83, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, ParamAffPunitions, 84, 2),
    QL_CHAMP_FORMAT(TypeNetBulletin, ParamAffSanctions, 86, 2),
    QL_CHAMP_FORMAT(TypeNetBulletin, OrientationVisible, 88, 7),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, AppreciationsGenerales, 95, 40),
    QL_CHAMP_FORMAT(TypeNetBulletin, NombreAppreciationsGenerales, 135, 4),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, ASSR, 139, 5),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, B2I, 144, 5),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, AFPS, 149, 5),
    QL_CHAMP_FORMAT(TypeNetBulletin, AffichageCompetence, 154, 10),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherItemsValides, 164, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherEvaluations, 165, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherResponsable, 166, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, NomSignataire, 167, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherSignature, 171, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AffichageAbsenceBulletinClasse, 172, 6),
    QL_CHAMP_FORMAT(TypeNetBulletin, OrientationPortrait, 178, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletin, EsthetiqueBulletin, 179, 40),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherECTS, 219, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherOrientationComplete, 220, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNombreAbsenceInternat, 221, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNombreAbsenceDemiPension, 222, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherCachetEtablissement, 223, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherNomCoSignataire, 224, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, NomCoSignataire, 225, 4),
    QL_CHAMP_FORMAT(TypeNetBulletin, AfficherCoSignature, 229, 1),
    QL_CHAMP_FORMAT(TypeNetBulletin, IdentEntete, 230, 4))

struct TypeNetBulletinAvant21_0_0 {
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
  std::array<TypeNetIntituleBulletin, 3> Appreciations;
  Cardinal NombreAppreciations = 0;
  ByteBool AfficherMoyenneSupInf_Classe;
  ByteBool AfficherRepartitionMoyenne_Classe;
  ByteBool AfficherAbsences_Pied;
  ByteBool AfficherCadreAdresse;
  ByteBool AfficherAbsencesInjustifiees_Pied;
  ByteBool AfficherRetards_Pied;
  ByteBool AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TableauEnum<TypeGenreOrientation, ByteBool> OrientationVisible;
  TableauEnum<TypeAppreciationGenerale, TypeNetIntituleBulletin> AppreciationsGenerales;
  Cardinal NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  ByteBool AfficherResponsable;
  String NomSignataire;
  ByteBool AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  ByteBool OrientationPortrait;
  TableauEnum<TypeBlocsPiedDeBulletin, TypeNetEsthetiqueBulletin> EsthetiqueBulletin;
};
QL_RECORD(TypeNetBulletinAvant21_0_0, Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherResponsable, NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin)
QL_FORMAT_EMPAQUETE(TypeNetBulletinAvant21_0_0, 217,
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, Nom, 5, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, Titre, 9, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherEnTete, 13, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, NomEntete, 14, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherNaissance, 18, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, Afficher2ndPrenom, 19, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherNoNational, 20, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherPhotoEleve, 21, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherRegime, 22, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherRedoublant, 23, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherEtabPrecedent, 24, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherEffectif, 25, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMEF, 26, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherProfPrincipal, 27, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherDateConseil, 28, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherDestinataire, 29, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, DestinataireNomPlusPrenom, 30, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, DestinataireFormatEnveloppe, 31, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherDateDuJour, 32, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMention, 33, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, TexteMention, 34, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AjoutMentionNoDePage, 38, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherVolumeHoraire, 39, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherCoefficient, 40, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherNombreDevoirs, 41, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneEleve, 42, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, GriserLaColonne, 43, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneEleveEnGras, 44, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherNbPointsEleve, 45, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneClasse, 46, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneInfSup, 47, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherRappelMoyenne, 48, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneAnnuelle, 49, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherClassementEleve, 50, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, EvolutionEleve, 51, 6),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneGenerale, 57, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, Appreciations, 58, 15),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, NombreAppreciations, 73, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherMoyenneSupInf_Classe, 77, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherRepartitionMoyenne_Classe, 78, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherAbsences_Pied, 79, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherCadreAdresse, 80, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherAbsencesInjustifiees_Pied, 81, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherRetards_Pied, 82, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherHCoursManquees_Pied, 83, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, ParamAffPunitions, 84, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, ParamAffSanctions, 86, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, OrientationVisible, 88, 7),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, AppreciationsGenerales, 95, 40),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, NombreAppreciationsGenerales, 135, 4),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, ASSR, 139, 5),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, B2I, 144, 5),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, AFPS, 149, 5),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AffichageCompetence, 154, 10),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherResponsable, 164, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, NomSignataire, 165, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AfficherSignature, 169, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, AffichageAbsenceBulletinClasse, 170, 6),
    QL_CHAMP_FORMAT(TypeNetBulletinAvant21_0_0, OrientationPortrait, 176, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinAvant21_0_0, EsthetiqueBulletin, 177, 40))

#pragma pack(push, 1)
struct TypeNetBulletinVerAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte20 Nom;
  TypeChaineCourte40 Titre;
  ByteBool AfficherEnTete;
  TypeChaineCourte30 NomEntete;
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
  ByteBool AfficherAdresseEnvoi;
  ByteBool AfficherDateDuJour;
  ByteBool AfficherMention;
  TypeChaineCourte40 TexteMention;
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
  std::array<TypeNetIntituleBulletinVERAvantKelvra, 3> Appreciations;
  Cardinal NombreAppreciations = 0;
  ByteBool AfficherMoyenneSupInf_Classe;
  ByteBool AfficherRepartitionMoyenne_Classe;
  ByteBool AfficherAbsences_Entete;
  ByteBool AfficherAbsences_Pied;
  ByteBool AfficherCadreAdresse;
  ByteBool PreciserAbsencesInjustifiees_EnTete;
  ByteBool AfficherAbsencesInjustifiees_Pied;
  ByteBool AfficherRetards_Entete;
  ByteBool AfficherRetards_Pied;
  ByteBool PreciserRetardsInjustifies_Entete;
  ByteBool PreciserRetardsInjustifies_Pied;
  ByteBool AfficherHCoursManquees_Entete;
  ByteBool AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TableauEnum<TypeGenreOrientation, ByteBool> OrientationVisible;
  TableauEnum<TypeAppreciationGenerale, TypeNetIntituleBulletinVERAvantKelvra> AppreciationsGenerales;
  Cardinal NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletinVERAvantKelvra ASSR;
  TypeNetIntituleBulletinVERAvantKelvra B2I;
  TypeNetIntituleBulletinVERAvantKelvra AFPS;
  TypeAffichageCompetence AffichageCompetence;
  ByteBool AfficherResponsable;
  TypeChaineCourte40 NomSignataire;
  ByteBool AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  ByteBool OrientationPortrait;
  TableauEnum<TypeBlocsPiedDeBulletin, TypeNetEsthetiqueBulletin> EsthetiqueBulletin;
};
#pragma pack(pop)
QL_RECORD(TypeNetBulletinVerAvantKelvra, Ident, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherAdresseEnvoi, AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe, AfficherAbsences_Entete, AfficherAbsences_Pied, AfficherCadreAdresse, PreciserAbsencesInjustifiees_EnTete, AfficherAbsencesInjustifiees_Pied, AfficherRetards_Entete, AfficherRetards_Pied, PreciserRetardsInjustifies_Entete, PreciserRetardsInjustifies_Pied, AfficherHCoursManquees_Entete, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherResponsable, NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin)
QL_FORMAT_EMPAQUETE(TypeNetBulletinVerAvantKelvra, 4081,
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, Nom, 4, 42),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, Titre, 46, 82),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherEnTete, 128, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, NomEntete, 129, 62),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherNaissance, 191, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, Afficher2ndPrenom, 192, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherNoNational, 193, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherPhotoEleve, 194, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherRegime, 195, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherRedoublant, 196, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherEtabPrecedent, 197, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherEffectif, 198, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMEF, 199, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherProfPrincipal, 200, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherDateConseil, 201, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherDestinataire, 202, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, DestinataireNomPlusPrenom, 203, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, DestinataireFormatEnveloppe, 204, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherAdresseEnvoi, 205, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherDateDuJour, 206, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMention, 207, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, TexteMention, 208, 82),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AjoutMentionNoDePage, 290, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherVolumeHoraire, 291, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherCoefficient, 292, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherNombreDevoirs, 293, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneEleve, 294, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, GriserLaColonne, 295, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneEleveEnGras, 296, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherNbPointsEleve, 297, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneClasse, 298, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneInfSup, 299, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherRappelMoyenne, 300, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneAnnuelle, 301, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherClassementEleve, 302, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinVerAvantKelvra, EvolutionEleve, 303, 6),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneGenerale, 309, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, Appreciations, 310, 771),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, NombreAppreciations, 1081, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherMoyenneSupInf_Classe, 1085, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherRepartitionMoyenne_Classe, 1086, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherAbsences_Entete, 1087, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherAbsences_Pied, 1088, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherCadreAdresse, 1089, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, PreciserAbsencesInjustifiees_EnTete, 1090, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherAbsencesInjustifiees_Pied, 1091, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherRetards_Entete, 1092, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherRetards_Pied, 1093, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, PreciserRetardsInjustifies_Entete, 1094, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, PreciserRetardsInjustifies_Pied, 1095, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherHCoursManquees_Entete, 1096, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherHCoursManquees_Pied, 1097, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, ParamAffPunitions, 1098, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, ParamAffSanctions, 1100, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, OrientationVisible, 1102, 7),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AppreciationsGenerales, 1109, 2056),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, NombreAppreciationsGenerales, 3165, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, ASSR, 3169, 257),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, B2I, 3426, 257),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AFPS, 3683, 257),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AffichageCompetence, 3940, 10),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherResponsable, 3950, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, NomSignataire, 3951, 82),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AfficherSignature, 4033, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, AffichageAbsenceBulletinClasse, 4034, 6),
    QL_CHAMP_FORMAT(TypeNetBulletinVerAvantKelvra, OrientationPortrait, 4040, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinVerAvantKelvra, EsthetiqueBulletin, 4041, 40))

#pragma pack(push, 1)
struct TypeNetBulletinVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte20 Nom;
  TypeChaineCourte40 Titre;
  ByteBool AfficherEnTete;
  TypeChaineCourte30 NomEntete;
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
  ByteBool AfficherAdresseEnvoi;
  ByteBool AfficherDateDuJour;
  ByteBool AfficherMention;
  TypeChaineCourte40 TexteMention;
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
  std::array<TypeNetIntituleBulletinVERAvantKelvra, 3> Appreciations;
  Cardinal NombreAppreciations = 0;
  ByteBool AfficherMoyenneSupInf_Classe;
  ByteBool AfficherRepartitionMoyenne_Classe;
  ByteBool AfficherAbsences_Entete;
  ByteBool AfficherAbsences_Pied;
  ByteBool AfficherCadreAdresse;
  ByteBool AfficherAbsencesInjustifiees_Pied;
  ByteBool AfficherRetards_Entete;
  ByteBool AfficherRetards_Pied;
  ByteBool PreciserRetardsInjustifies_Entete;
  ByteBool PreciserRetardsInjustifies_Pied;
  ByteBool AfficherHCoursManquees_Entete;
  ByteBool AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TableauEnum<TypeGenreOrientation, ByteBool> OrientationVisible;
  TableauEnum<TypeAppreciationGenerale, TypeNetIntituleBulletinVERAvantKelvra> AppreciationsGenerales;
  Cardinal NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletinVERAvantKelvra ASSR;
  TypeNetIntituleBulletinVERAvantKelvra B2I;
  TypeNetIntituleBulletinVERAvantKelvra AFPS;
  TypeAffichageCompetence AffichageCompetence;
  ByteBool AfficherResponsable;
  TypeChaineCourte40 NomSignataire;
  ByteBool AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  ByteBool OrientationPortrait;
  TableauEnum<TypeBlocsPiedDeBulletin, TypeNetEsthetiqueBulletinAvant12_0_0> EsthetiqueBulletin;
};
#pragma pack(pop)
QL_RECORD(TypeNetBulletinVERAvant12_0_0, Ident, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherAdresseEnvoi, AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe, AfficherAbsences_Entete, AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied, AfficherRetards_Entete, AfficherRetards_Pied, PreciserRetardsInjustifies_Entete, PreciserRetardsInjustifies_Pied, AfficherHCoursManquees_Entete, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence, AfficherResponsable, NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin)
QL_FORMAT_EMPAQUETE(TypeNetBulletinVERAvant12_0_0, 4104,
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, Nom, 4, 42),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, Titre, 46, 82),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherEnTete, 128, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, NomEntete, 129, 62),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherNaissance, 191, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, Afficher2ndPrenom, 192, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherNoNational, 193, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherPhotoEleve, 194, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherRegime, 195, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherRedoublant, 196, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherEtabPrecedent, 197, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherEffectif, 198, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMEF, 199, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherProfPrincipal, 200, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherDateConseil, 201, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherDestinataire, 202, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, DestinataireNomPlusPrenom, 203, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, DestinataireFormatEnveloppe, 204, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherAdresseEnvoi, 205, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherDateDuJour, 206, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMention, 207, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, TexteMention, 208, 82),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AjoutMentionNoDePage, 290, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherVolumeHoraire, 291, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherCoefficient, 292, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherNombreDevoirs, 293, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneEleve, 294, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, GriserLaColonne, 295, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneEleveEnGras, 296, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherNbPointsEleve, 297, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneClasse, 298, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneInfSup, 299, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherRappelMoyenne, 300, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneAnnuelle, 301, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherClassementEleve, 302, 1),
    QL_CHAMP_FORMAT_COMPOSE(TypeNetBulletinVERAvant12_0_0, EvolutionEleve, 303, 6),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneGenerale, 309, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, Appreciations, 310, 771),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, NombreAppreciations, 1081, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherMoyenneSupInf_Classe, 1085, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherRepartitionMoyenne_Classe, 1086, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherAbsences_Entete, 1087, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherAbsences_Pied, 1088, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherCadreAdresse, 1089, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherAbsencesInjustifiees_Pied, 1090, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherRetards_Entete, 1091, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherRetards_Pied, 1092, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, PreciserRetardsInjustifies_Entete, 1093, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, PreciserRetardsInjustifies_Pied, 1094, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherHCoursManquees_Entete, 1095, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherHCoursManquees_Pied, 1096, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, ParamAffPunitions, 1097, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, ParamAffSanctions, 1099, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, OrientationVisible, 1101, 7),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AppreciationsGenerales, 1108, 2056),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, NombreAppreciationsGenerales, 3164, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, ASSR, 3168, 257),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, B2I, 3425, 257),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AFPS, 3682, 257),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AffichageCompetence, 3939, 10),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherResponsable, 3949, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, NomSignataire, 3950, 82),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AfficherSignature, 4032, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, AffichageAbsenceBulletinClasse, 4033, 6),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, OrientationPortrait, 4039, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant12_0_0, EsthetiqueBulletin, 4040, 64))

struct TypeNetBulletinVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte23Ansi Nom;
  Cardinal NombreAppreciations = 0;
  std::array<TypeNetIntituleBulletinVERAvant11, 3> Appreciations;
  Cardinal NombreAppreciationsGenerales = 0;
  Cardinal NombreCommentaires = 0;
  std::array<TypeNetIntituleBulletinVERAvant11, 8> AppreciationsGenerales;
  TableauEnum<TypeGenreOrientation, ByteBool> OrientationVisible;
  ByteBool AfficherMoyenneEleve;
  ByteBool AfficherMoyenneClasse;
  ByteBool AfficherMoyenneInfSup;
  ByteBool AfficherNombreDevoirs;
  ByteBool AfficherRappelMoyenne;
  ByteBool AfficherMoyenneAnnuelle;
  ByteBool AfficherEnseignant;
  ByteBool AfficherVolumeHoraire;
  ByteBool AfficherMoyenneGenerale;
  ByteBool AfficherCoefficient;
  ByteBool AfficherResponsable;
  ByteBool AfficherEffectif;
  ByteBool AfficherRedoublant;
  ByteBool AfficherAbsences;
  ByteBool AfficherAbsencesVS;
  ByteBool PreciserAbsencesInjustifiees;
  ByteBool PreciserAbsencesInjustifieesVS;
  ByteBool AfficherRetards;
  ByteBool AfficherRetardsVS;
  ByteBool PreciserRetardsInjustifies;
  ByteBool PreciserRetardsInjustifiesVS;
  ByteBool AfficherHCoursManquees;
  ByteBool AfficherHCoursManqueesVS;
  ByteBool AfficherNaissance;
  ByteBool AfficherAdresseEnvoi;
  ByteBool AfficherEnTete;
  ByteBool OrientationPortrait;
  ByteBool AfficherProfPrincipal;
  ByteBool AfficherDateDuJour;
  ByteBool AfficherDateConseil;
  ByteBool AfficherRegime;
  ByteBool AfficherMEF;
  ByteBool AfficherNoNational;
  ByteBool AfficherClassementEleve;
  ByteBool AfficherEtabPrecedent;
  ByteBool AfficherEvenementSuivi;
  alignas(4) TypeNetEvolutionEleveVERAvant11 EvolutionEleve;
  TypeChaineCourte40Ansi NomSignataire;
  TypeChaineCourte30Ansi NomEntete;
  TypeNetIntituleBulletinVERAvant11_0_0 ASSR;
  ByteBool AfficherPhotoEleve;
  TypeNetParamPunitionsBulletinVERAvant11 ParamAffPunitions;
  TypeNetParamSanctionsBulletinVERAvant11 ParamAffSanctions;
  TypeNetIntituleBulletinVERAvant11_0_0 B2I;
  ByteBool AfficherNbPointsEleve;
  TypeNetIntituleBulletinVERAvant11_0_0 AFPS;
  ByteBool AfficherMoyenneNiveau;
};
QL_RECORD(TypeNetBulletinVERAvant11_0_0, Ident, Nom, NombreAppreciations, Appreciations, NombreAppreciationsGenerales, NombreCommentaires, AppreciationsGenerales, OrientationVisible, AfficherMoyenneEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherNombreDevoirs, AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherEnseignant, AfficherVolumeHoraire, AfficherMoyenneGenerale, AfficherCoefficient, AfficherResponsable, AfficherEffectif, AfficherRedoublant, AfficherAbsences, AfficherAbsencesVS, PreciserAbsencesInjustifiees, PreciserAbsencesInjustifieesVS, AfficherRetards, AfficherRetardsVS, PreciserRetardsInjustifies, PreciserRetardsInjustifiesVS, AfficherHCoursManquees, AfficherHCoursManqueesVS, AfficherNaissance, AfficherAdresseEnvoi, AfficherEnTete, OrientationPortrait, AfficherProfPrincipal, AfficherDateDuJour, AfficherDateConseil, AfficherRegime, AfficherMEF, AfficherNoNational, AfficherClassementEleve, AfficherEtabPrecedent, AfficherEvenementSuivi, EvolutionEleve, NomSignataire, NomEntete, ASSR, AfficherPhotoEleve, ParamAffPunitions, ParamAffSanctions, B2I, AfficherNbPointsEleve, AFPS, AfficherMoyenneNiveau)
QL_FORMAT_ALIGNE(TypeNetBulletinVERAvant11_0_0, 2008,
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, Nom, 4, 24),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, NombreAppreciations, 28, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, Appreciations, 32, 393),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, NombreAppreciationsGenerales, 428, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, NombreCommentaires, 432, 4),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AppreciationsGenerales, 436, 1048),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, OrientationVisible, 1484, 7),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMoyenneEleve, 1491, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMoyenneClasse, 1492, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMoyenneInfSup, 1493, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherNombreDevoirs, 1494, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherRappelMoyenne, 1495, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMoyenneAnnuelle, 1496, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherEnseignant, 1497, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherVolumeHoraire, 1498, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMoyenneGenerale, 1499, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherCoefficient, 1500, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherResponsable, 1501, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherEffectif, 1502, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherRedoublant, 1503, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherAbsences, 1504, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherAbsencesVS, 1505, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, PreciserAbsencesInjustifiees, 1506, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, PreciserAbsencesInjustifieesVS, 1507, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherRetards, 1508, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherRetardsVS, 1509, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, PreciserRetardsInjustifies, 1510, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, PreciserRetardsInjustifiesVS, 1511, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherHCoursManquees, 1512, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherHCoursManqueesVS, 1513, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherNaissance, 1514, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherAdresseEnvoi, 1515, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherEnTete, 1516, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, OrientationPortrait, 1517, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherProfPrincipal, 1518, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherDateDuJour, 1519, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherDateConseil, 1520, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherRegime, 1521, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMEF, 1522, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherNoNational, 1523, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherClassementEleve, 1524, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherEtabPrecedent, 1525, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherEvenementSuivi, 1526, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, EvolutionEleve, 1528, 8),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, NomSignataire, 1536, 41),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, NomEntete, 1577, 31),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, ASSR, 1608, 131),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherPhotoEleve, 1739, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, ParamAffPunitions, 1740, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, ParamAffSanctions, 1742, 2),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, B2I, 1744, 131),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherNbPointsEleve, 1875, 1),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AFPS, 1876, 131),
    QL_CHAMP_FORMAT(TypeNetBulletinVERAvant11_0_0, AfficherMoyenneNiveau, 2007, 1))

namespace NetTableKel_Bulletin {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Bulletin

struct TInstanciateurBulletin {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The "Standard" template: found by origin, else by name (then given the origin), else created
// through the report-card service; registered as the table's protected standard template.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxBulletin, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesPredefinis(bool ASansCreation) override;
};

}  // namespace ql
