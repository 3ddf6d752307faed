#include "formats/tables/NetTableKel_Bulletin.h"

#include "database/services/ServiceKel_Bulletin.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Entete.h"

namespace ql {

namespace NetTableKel_Bulletin {

using F = Formats::TContexteConversion;
using M = TypeBulletin;
using O = TypeOrigineCreationBulletin;

constexpr StringView RS_Standard = u"Standard";
constexpr StringView RS_VerBulletinAttestationSecuriteASSR1 = u"Attestation Scolaire de Sécurité Routière ";
constexpr StringView RS_VerBulletinB2I = u"Brevet Informatique et Internet";
constexpr StringView RS_VerBulletinAFPS = u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"";

TXiBulletin* Bulletins(F& c) { return static_cast<TXiBulletin*>(c.Fichier->GetTable()); }

// Older layouts have no origin: the name tells it.
void OrigineDepuisNom(M& m) { m.OrigineCreation = TXiBulletin::EstNomStandard(m.Nom) ? O::OCB_Pre_Standard : O::OCB_Utilisateur; }
// ... and no letterhead: the predefined one.
void EntetePredefinie(M& m, F& c) {
  TXiEntete* entetes = Bulletins(c)->FEntetes;
  m.NumeroEntete = entetes ? entetes->NumeroEntetePrincipale() : 0;
}
void DepuisAvant21(const TypeNetBulletinAvant21_0_0&, M& m, F& c) {
  OrigineDepuisNom(m);
  EntetePredefinie(m, c);
}

// A title of the product's older layouts (a short string, wide or single-byte).
template <typename I>
void Intitule(const I& n, TypeIntituleBulletin& m) {
  const auto texte = n.IntituleBulletin;
  Formats::Valeur::Lire(texte, m.IntituleBulletin);
  m.Affiche = n.Affiche;
}
// The titles of the product's layouts from 11 on, the name's origin.
template <typename N>
void IntitulesVER(const N& n, M& m, F&) {
  for (std::size_t i = 0; i < 3; ++i) Intitule(n.Appreciations[i], m.Appreciations[i]);
  for (std::size_t i = 0; i < m.AppreciationsGenerales.Nombre; ++i)
    Intitule(n.AppreciationsGenerales[TypeAppreciationGenerale(i)], m.AppreciationsGenerales[TypeAppreciationGenerale(i)]);
  const auto assr = n.ASSR;
  const auto b2i = n.B2I;
  const auto afps = n.AFPS;
  Intitule(assr, m.ASSR);
  Intitule(b2i, m.B2I);
  Intitule(afps, m.AFPS);
  OrigineDepuisNom(m);
}
void EsthetiqueAvant12(const TypeNetBulletinVERAvant12_0_0& n, M& m, F&) {
  for (std::size_t i = 0; i < m.EsthetiqueBulletin.Nombre; ++i) {
    const auto e = n.EsthetiqueBulletin[TypeBlocsPiedDeBulletin(i)];
    m.EsthetiqueBulletin[TypeBlocsPiedDeBulletin(i)] = {e.AvecCadre, e.CouleurFond};
  }
  // Layouts of 11 knew seven competence pillars.
  m.AffichageCompetence.AfficherPilier.Valeurs[m.AffichageCompetence.AfficherPilier.Nombre - 1] = false;
}

// The raw layout before 11: the table's default record, the fields it shares, the footer flags
// from their two sources, the fixed titles of the three certificates.
void DepuisVERAvant11(const TypeNetBulletinVERAvant11_0_0& n, M& m, F& c) {
  m = Bulletins(c)->NouvelArticle();
  m.Ident = n.Ident;
  Formats::Valeur::Lire(n.Nom, m.Nom);
  OrigineDepuisNom(m);
  m.NombreAppreciations = n.NombreAppreciations;
  for (std::size_t i = 0; i < 3; ++i) Intitule(n.Appreciations[i], m.Appreciations[i]);
  for (std::size_t i = 0; i < m.AppreciationsGenerales.Nombre; ++i)
    Intitule(n.AppreciationsGenerales[i], m.AppreciationsGenerales[TypeAppreciationGenerale(i)]);
  m.NombreAppreciationsGenerales = n.NombreAppreciationsGenerales;
  m.OrientationVisible = n.OrientationVisible;
#define QL_COPIE_BULLETIN(F) m.F = n.F;
  QL_COPIE_BULLETIN(AfficherMoyenneEleve) QL_COPIE_BULLETIN(AfficherMoyenneClasse) QL_COPIE_BULLETIN(AfficherMoyenneInfSup)
  QL_COPIE_BULLETIN(AfficherNombreDevoirs) QL_COPIE_BULLETIN(AfficherRappelMoyenne) QL_COPIE_BULLETIN(AfficherMoyenneAnnuelle)
  QL_COPIE_BULLETIN(AfficherVolumeHoraire) QL_COPIE_BULLETIN(AfficherMoyenneGenerale) QL_COPIE_BULLETIN(AfficherCoefficient)
  QL_COPIE_BULLETIN(AfficherResponsable) QL_COPIE_BULLETIN(AfficherEffectif) QL_COPIE_BULLETIN(AfficherRedoublant)
  QL_COPIE_BULLETIN(AfficherNaissance) QL_COPIE_BULLETIN(AfficherEnTete) QL_COPIE_BULLETIN(OrientationPortrait)
  QL_COPIE_BULLETIN(AfficherProfPrincipal) QL_COPIE_BULLETIN(AfficherDateDuJour) QL_COPIE_BULLETIN(AfficherDateConseil)
  QL_COPIE_BULLETIN(AfficherRegime) QL_COPIE_BULLETIN(AfficherMEF) QL_COPIE_BULLETIN(AfficherNoNational)
  QL_COPIE_BULLETIN(AfficherClassementEleve) QL_COPIE_BULLETIN(AfficherEtabPrecedent) QL_COPIE_BULLETIN(AfficherPhotoEleve)
  QL_COPIE_BULLETIN(AfficherNbPointsEleve)
#undef QL_COPIE_BULLETIN
  m.EvolutionEleve.Affiche = n.EvolutionEleve.Affiche;
  Formats::Valeur::Lire(n.EvolutionEleve.GenreEvolution, m.EvolutionEleve.GenreEvolution);
  m.EvolutionEleve.Tolerance = n.EvolutionEleve.Tolerance;
  Formats::Valeur::Lire(n.NomSignataire, m.NomSignataire);
  Formats::Valeur::Lire(n.NomEntete, m.NomEntete);
  m.ParamAffPunitions = {n.ParamAffPunitions.AfficherTotal, n.ParamAffPunitions.AfficherDetail};
  m.ParamAffSanctions = {n.ParamAffSanctions.AfficherTotal, n.ParamAffSanctions.AfficherDetail};
  m.AfficherAbsences_Pied = n.AfficherAbsences || n.AfficherAbsencesVS;
  m.AfficherAbsencesInjustifiees_Pied = n.PreciserAbsencesInjustifiees || n.PreciserAbsencesInjustifieesVS;
  m.AfficherRetards_Pied = n.AfficherRetards || n.AfficherRetardsVS;
  m.AfficherHCoursManquees_Pied = n.AfficherHCoursManquees || n.AfficherHCoursManqueesVS;
  m.ASSR = {String(RS_VerBulletinAttestationSecuriteASSR1), n.ASSR.Affiche};
  m.B2I = {String(RS_VerBulletinB2I), n.B2I.Affiche};
  m.AFPS = {String(RS_VerBulletinAFPS), n.AFPS.Affiche};
}

using N = TypeNetBulletin;
using ConversionCourante = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>,
    Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>,
    Formats::Copie<&N::Nom, &M::Nom>,
    Formats::Copie<&N::Titre, &M::Titre>,
    Formats::Copie<&N::AfficherEnTete, &M::AfficherEnTete>,
    Formats::Copie<&N::NomEntete, &M::NomEntete>,
    Formats::Copie<&N::AfficherNaissance, &M::AfficherNaissance>,
    Formats::Copie<&N::Afficher2ndPrenom, &M::Afficher2ndPrenom>,
    Formats::Copie<&N::AfficherNoNational, &M::AfficherNoNational>,
    Formats::Copie<&N::AfficherPhotoEleve, &M::AfficherPhotoEleve>,
    Formats::Copie<&N::AfficherRegime, &M::AfficherRegime>,
    Formats::Copie<&N::AfficherRedoublant, &M::AfficherRedoublant>,
    Formats::Copie<&N::AfficherEtabPrecedent, &M::AfficherEtabPrecedent>,
    Formats::Copie<&N::AfficherEffectif, &M::AfficherEffectif>,
    Formats::Copie<&N::AfficherMEF, &M::AfficherMEF>,
    Formats::Copie<&N::AfficherProfPrincipal, &M::AfficherProfPrincipal>,
    Formats::Copie<&N::AfficherDateConseil, &M::AfficherDateConseil>,
    Formats::Copie<&N::AfficherDestinataire, &M::AfficherDestinataire>,
    Formats::Copie<&N::DestinataireNomPlusPrenom, &M::DestinataireNomPlusPrenom>,
    Formats::Copie<&N::DestinataireFormatEnveloppe, &M::DestinataireFormatEnveloppe>,
    Formats::Copie<&N::AfficherDateDuJour, &M::AfficherDateDuJour>,
    Formats::Copie<&N::AfficherMention, &M::AfficherMention>,
    Formats::Copie<&N::TexteMention, &M::TexteMention>,
    Formats::Copie<&N::AjoutMentionNoDePage, &M::AjoutMentionNoDePage>,
    Formats::Copie<&N::AfficherVolumeHoraire, &M::AfficherVolumeHoraire>,
    Formats::Copie<&N::AfficherCoefficient, &M::AfficherCoefficient>,
    Formats::Copie<&N::AfficherNombreDevoirs, &M::AfficherNombreDevoirs>,
    Formats::Copie<&N::AfficherMoyenneEleve, &M::AfficherMoyenneEleve>,
    Formats::Copie<&N::GriserLaColonne, &M::GriserLaColonne>,
    Formats::Copie<&N::AfficherMoyenneEleveEnGras, &M::AfficherMoyenneEleveEnGras>,
    Formats::Copie<&N::AfficherNbPointsEleve, &M::AfficherNbPointsEleve>,
    Formats::Copie<&N::AfficherMoyenneClasse, &M::AfficherMoyenneClasse>,
    Formats::Copie<&N::AfficherMoyenneInfSup, &M::AfficherMoyenneInfSup>,
    Formats::Copie<&N::AfficherRappelMoyenne, &M::AfficherRappelMoyenne>,
    Formats::Copie<&N::AfficherMoyenneAnnuelle, &M::AfficherMoyenneAnnuelle>,
    Formats::Copie<&N::AfficherClassementEleve, &M::AfficherClassementEleve>,
    Formats::Copie<&N::EvolutionEleve, &M::EvolutionEleve>,
    Formats::Copie<&N::AfficherMoyenneGenerale, &M::AfficherMoyenneGenerale>,
    Formats::Copie<&N::Appreciations, &M::Appreciations>,
    Formats::Copie<&N::NombreAppreciations, &M::NombreAppreciations>,
    Formats::Copie<&N::AfficherMoyenneSupInf_Classe, &M::AfficherMoyenneSupInf_Classe>,
    Formats::Copie<&N::AfficherRepartitionMoyenne_Classe, &M::AfficherRepartitionMoyenne_Classe>,
    Formats::Copie<&N::AfficherAbsences_Pied, &M::AfficherAbsences_Pied>,
    Formats::Copie<&N::AfficherCadreAdresse, &M::AfficherCadreAdresse>,
    Formats::Copie<&N::AfficherAbsencesInjustifiees_Pied, &M::AfficherAbsencesInjustifiees_Pied>,
    Formats::Copie<&N::AfficherRetards_Pied, &M::AfficherRetards_Pied>,
    Formats::Copie<&N::AfficherHCoursManquees_Pied, &M::AfficherHCoursManquees_Pied>,
    Formats::Copie<&N::ParamAffPunitions, &M::ParamAffPunitions>,
    Formats::Copie<&N::ParamAffSanctions, &M::ParamAffSanctions>,
    Formats::Copie<&N::OrientationVisible, &M::OrientationVisible>,
    Formats::Copie<&N::AppreciationsGenerales, &M::AppreciationsGenerales>,
    Formats::Copie<&N::NombreAppreciationsGenerales, &M::NombreAppreciationsGenerales>,
    Formats::Copie<&N::ASSR, &M::ASSR>,
    Formats::Copie<&N::B2I, &M::B2I>,
    Formats::Copie<&N::AFPS, &M::AFPS>,
    Formats::Copie<&N::AffichageCompetence, &M::AffichageCompetence>,
    Formats::Copie<&N::AfficherItemsValides, &M::AfficherItemsValides>,
    Formats::Copie<&N::AfficherEvaluations, &M::AfficherEvaluations>,
    Formats::Copie<&N::AfficherResponsable, &M::AfficherResponsable>,
    Formats::Copie<&N::NomSignataire, &M::NomSignataire>,
    Formats::Copie<&N::AfficherSignature, &M::AfficherSignature>,
    Formats::Copie<&N::AffichageAbsenceBulletinClasse, &M::AffichageAbsenceBulletinClasse>,
    Formats::Copie<&N::OrientationPortrait, &M::OrientationPortrait>,
    Formats::Copie<&N::EsthetiqueBulletin, &M::EsthetiqueBulletin>,
    Formats::Copie<&N::AfficherECTS, &M::AfficherECTS>,
    Formats::Copie<&N::AfficherOrientationComplete, &M::AfficherOrientationComplete>,
    Formats::Copie<&N::AfficherNombreAbsenceInternat, &M::AfficherNombreAbsenceInternat>,
    Formats::Copie<&N::AfficherNombreAbsenceDemiPension, &M::AfficherNombreAbsenceDemiPension>,
    Formats::Copie<&N::AfficherCachetEtablissement, &M::AfficherCachetEtablissement>,
    Formats::Copie<&N::AfficherNomCoSignataire, &M::AfficherNomCoSignataire>,
    Formats::Copie<&N::NomCoSignataire, &M::NomCoSignataire>,
    Formats::Copie<&N::AfficherCoSignature, &M::AfficherCoSignature>,
    Formats::Reference<&N::IdentEntete, &M::NumeroEntete, TXiEntete>>;

using N21 = TypeNetBulletinAvant21_0_0;
using ConversionAvant21 = Formats::TConversion<
    Formats::Copie<&N21::Ident, &M::Ident>,
    Formats::Copie<&N21::Nom, &M::Nom>,
    Formats::Copie<&N21::Titre, &M::Titre>,
    Formats::Copie<&N21::AfficherEnTete, &M::AfficherEnTete>,
    Formats::Copie<&N21::NomEntete, &M::NomEntete>,
    Formats::Copie<&N21::AfficherNaissance, &M::AfficherNaissance>,
    Formats::Copie<&N21::Afficher2ndPrenom, &M::Afficher2ndPrenom>,
    Formats::Copie<&N21::AfficherNoNational, &M::AfficherNoNational>,
    Formats::Copie<&N21::AfficherPhotoEleve, &M::AfficherPhotoEleve>,
    Formats::Copie<&N21::AfficherRegime, &M::AfficherRegime>,
    Formats::Copie<&N21::AfficherRedoublant, &M::AfficherRedoublant>,
    Formats::Copie<&N21::AfficherEtabPrecedent, &M::AfficherEtabPrecedent>,
    Formats::Copie<&N21::AfficherEffectif, &M::AfficherEffectif>,
    Formats::Copie<&N21::AfficherMEF, &M::AfficherMEF>,
    Formats::Copie<&N21::AfficherProfPrincipal, &M::AfficherProfPrincipal>,
    Formats::Copie<&N21::AfficherDateConseil, &M::AfficherDateConseil>,
    Formats::Copie<&N21::AfficherDestinataire, &M::AfficherDestinataire>,
    Formats::Copie<&N21::DestinataireNomPlusPrenom, &M::DestinataireNomPlusPrenom>,
    Formats::Copie<&N21::DestinataireFormatEnveloppe, &M::DestinataireFormatEnveloppe>,
    Formats::Copie<&N21::AfficherDateDuJour, &M::AfficherDateDuJour>,
    Formats::Copie<&N21::AfficherMention, &M::AfficherMention>,
    Formats::Copie<&N21::TexteMention, &M::TexteMention>,
    Formats::Copie<&N21::AjoutMentionNoDePage, &M::AjoutMentionNoDePage>,
    Formats::Copie<&N21::AfficherVolumeHoraire, &M::AfficherVolumeHoraire>,
    Formats::Copie<&N21::AfficherCoefficient, &M::AfficherCoefficient>,
    Formats::Copie<&N21::AfficherNombreDevoirs, &M::AfficherNombreDevoirs>,
    Formats::Copie<&N21::AfficherMoyenneEleve, &M::AfficherMoyenneEleve>,
    Formats::Copie<&N21::GriserLaColonne, &M::GriserLaColonne>,
    Formats::Copie<&N21::AfficherMoyenneEleveEnGras, &M::AfficherMoyenneEleveEnGras>,
    Formats::Copie<&N21::AfficherNbPointsEleve, &M::AfficherNbPointsEleve>,
    Formats::Copie<&N21::AfficherMoyenneClasse, &M::AfficherMoyenneClasse>,
    Formats::Copie<&N21::AfficherMoyenneInfSup, &M::AfficherMoyenneInfSup>,
    Formats::Copie<&N21::AfficherRappelMoyenne, &M::AfficherRappelMoyenne>,
    Formats::Copie<&N21::AfficherMoyenneAnnuelle, &M::AfficherMoyenneAnnuelle>,
    Formats::Copie<&N21::AfficherClassementEleve, &M::AfficherClassementEleve>,
    Formats::Copie<&N21::EvolutionEleve, &M::EvolutionEleve>,
    Formats::Copie<&N21::AfficherMoyenneGenerale, &M::AfficherMoyenneGenerale>,
    Formats::Copie<&N21::Appreciations, &M::Appreciations>,
    Formats::Copie<&N21::NombreAppreciations, &M::NombreAppreciations>,
    Formats::Copie<&N21::AfficherMoyenneSupInf_Classe, &M::AfficherMoyenneSupInf_Classe>,
    Formats::Copie<&N21::AfficherRepartitionMoyenne_Classe, &M::AfficherRepartitionMoyenne_Classe>,
    Formats::Copie<&N21::AfficherAbsences_Pied, &M::AfficherAbsences_Pied>,
    Formats::Copie<&N21::AfficherCadreAdresse, &M::AfficherCadreAdresse>,
    Formats::Copie<&N21::AfficherAbsencesInjustifiees_Pied, &M::AfficherAbsencesInjustifiees_Pied>,
    Formats::Copie<&N21::AfficherRetards_Pied, &M::AfficherRetards_Pied>,
    Formats::Copie<&N21::AfficherHCoursManquees_Pied, &M::AfficherHCoursManquees_Pied>,
    Formats::Copie<&N21::ParamAffPunitions, &M::ParamAffPunitions>,
    Formats::Copie<&N21::ParamAffSanctions, &M::ParamAffSanctions>,
    Formats::Copie<&N21::OrientationVisible, &M::OrientationVisible>,
    Formats::Copie<&N21::AppreciationsGenerales, &M::AppreciationsGenerales>,
    Formats::Copie<&N21::NombreAppreciationsGenerales, &M::NombreAppreciationsGenerales>,
    Formats::Copie<&N21::ASSR, &M::ASSR>,
    Formats::Copie<&N21::B2I, &M::B2I>,
    Formats::Copie<&N21::AFPS, &M::AFPS>,
    Formats::Copie<&N21::AffichageCompetence, &M::AffichageCompetence>,
    Formats::Copie<&N21::AfficherResponsable, &M::AfficherResponsable>,
    Formats::Copie<&N21::NomSignataire, &M::NomSignataire>,
    Formats::Copie<&N21::AfficherSignature, &M::AfficherSignature>,
    Formats::Copie<&N21::AffichageAbsenceBulletinClasse, &M::AffichageAbsenceBulletinClasse>,
    Formats::Copie<&N21::OrientationPortrait, &M::OrientationPortrait>,
    Formats::Copie<&N21::EsthetiqueBulletin, &M::EsthetiqueBulletin>,
    Formats::Perso<&DepuisAvant21>>;

using NK = TypeNetBulletinVerAvantKelvra;
using ConversionVERAvantKelvra = Formats::TConversion<
    Formats::Copie<&NK::Ident, &M::Ident>,
    Formats::Copie<&NK::Nom, &M::Nom>,
    Formats::Copie<&NK::Titre, &M::Titre>,
    Formats::Copie<&NK::AfficherEnTete, &M::AfficherEnTete>,
    Formats::Copie<&NK::NomEntete, &M::NomEntete>,
    Formats::Copie<&NK::AfficherNaissance, &M::AfficherNaissance>,
    Formats::Copie<&NK::Afficher2ndPrenom, &M::Afficher2ndPrenom>,
    Formats::Copie<&NK::AfficherNoNational, &M::AfficherNoNational>,
    Formats::Copie<&NK::AfficherPhotoEleve, &M::AfficherPhotoEleve>,
    Formats::Copie<&NK::AfficherRegime, &M::AfficherRegime>,
    Formats::Copie<&NK::AfficherRedoublant, &M::AfficherRedoublant>,
    Formats::Copie<&NK::AfficherEtabPrecedent, &M::AfficherEtabPrecedent>,
    Formats::Copie<&NK::AfficherEffectif, &M::AfficherEffectif>,
    Formats::Copie<&NK::AfficherMEF, &M::AfficherMEF>,
    Formats::Copie<&NK::AfficherProfPrincipal, &M::AfficherProfPrincipal>,
    Formats::Copie<&NK::AfficherDateConseil, &M::AfficherDateConseil>,
    Formats::Copie<&NK::AfficherDestinataire, &M::AfficherDestinataire>,
    Formats::Copie<&NK::DestinataireNomPlusPrenom, &M::DestinataireNomPlusPrenom>,
    Formats::Copie<&NK::DestinataireFormatEnveloppe, &M::DestinataireFormatEnveloppe>,
    Formats::Copie<&NK::AfficherDateDuJour, &M::AfficherDateDuJour>,
    Formats::Copie<&NK::AfficherMention, &M::AfficherMention>,
    Formats::Copie<&NK::TexteMention, &M::TexteMention>,
    Formats::Copie<&NK::AjoutMentionNoDePage, &M::AjoutMentionNoDePage>,
    Formats::Copie<&NK::AfficherVolumeHoraire, &M::AfficherVolumeHoraire>,
    Formats::Copie<&NK::AfficherCoefficient, &M::AfficherCoefficient>,
    Formats::Copie<&NK::AfficherNombreDevoirs, &M::AfficherNombreDevoirs>,
    Formats::Copie<&NK::AfficherMoyenneEleve, &M::AfficherMoyenneEleve>,
    Formats::Copie<&NK::GriserLaColonne, &M::GriserLaColonne>,
    Formats::Copie<&NK::AfficherMoyenneEleveEnGras, &M::AfficherMoyenneEleveEnGras>,
    Formats::Copie<&NK::AfficherNbPointsEleve, &M::AfficherNbPointsEleve>,
    Formats::Copie<&NK::AfficherMoyenneClasse, &M::AfficherMoyenneClasse>,
    Formats::Copie<&NK::AfficherMoyenneInfSup, &M::AfficherMoyenneInfSup>,
    Formats::Copie<&NK::AfficherRappelMoyenne, &M::AfficherRappelMoyenne>,
    Formats::Copie<&NK::AfficherMoyenneAnnuelle, &M::AfficherMoyenneAnnuelle>,
    Formats::Copie<&NK::AfficherClassementEleve, &M::AfficherClassementEleve>,
    Formats::Copie<&NK::EvolutionEleve, &M::EvolutionEleve>,
    Formats::Copie<&NK::AfficherMoyenneGenerale, &M::AfficherMoyenneGenerale>,
    Formats::Copie<&NK::NombreAppreciations, &M::NombreAppreciations>,
    Formats::Copie<&NK::AfficherMoyenneSupInf_Classe, &M::AfficherMoyenneSupInf_Classe>,
    Formats::Copie<&NK::AfficherRepartitionMoyenne_Classe, &M::AfficherRepartitionMoyenne_Classe>,
    Formats::Copie<&NK::AfficherAbsences_Pied, &M::AfficherAbsences_Pied>,
    Formats::Copie<&NK::AfficherCadreAdresse, &M::AfficherCadreAdresse>,
    Formats::Copie<&NK::AfficherAbsencesInjustifiees_Pied, &M::AfficherAbsencesInjustifiees_Pied>,
    Formats::Copie<&NK::AfficherRetards_Pied, &M::AfficherRetards_Pied>,
    Formats::Copie<&NK::AfficherHCoursManquees_Pied, &M::AfficherHCoursManquees_Pied>,
    Formats::Copie<&NK::ParamAffPunitions, &M::ParamAffPunitions>,
    Formats::Copie<&NK::ParamAffSanctions, &M::ParamAffSanctions>,
    Formats::Copie<&NK::OrientationVisible, &M::OrientationVisible>,
    Formats::Copie<&NK::NombreAppreciationsGenerales, &M::NombreAppreciationsGenerales>,
    Formats::Copie<&NK::AffichageCompetence, &M::AffichageCompetence>,
    Formats::Copie<&NK::AfficherResponsable, &M::AfficherResponsable>,
    Formats::Copie<&NK::NomSignataire, &M::NomSignataire>,
    Formats::Copie<&NK::AfficherSignature, &M::AfficherSignature>,
    Formats::Copie<&NK::AffichageAbsenceBulletinClasse, &M::AffichageAbsenceBulletinClasse>,
    Formats::Copie<&NK::OrientationPortrait, &M::OrientationPortrait>,
    Formats::Copie<&NK::EsthetiqueBulletin, &M::EsthetiqueBulletin>, Formats::Perso<&IntitulesVER<NK>>>;

using N12 = TypeNetBulletinVERAvant12_0_0;
using ConversionVERAvant12 = Formats::TConversion<
    Formats::Copie<&N12::Ident, &M::Ident>,
    Formats::Copie<&N12::Nom, &M::Nom>,
    Formats::Copie<&N12::Titre, &M::Titre>,
    Formats::Copie<&N12::AfficherEnTete, &M::AfficherEnTete>,
    Formats::Copie<&N12::NomEntete, &M::NomEntete>,
    Formats::Copie<&N12::AfficherNaissance, &M::AfficherNaissance>,
    Formats::Copie<&N12::Afficher2ndPrenom, &M::Afficher2ndPrenom>,
    Formats::Copie<&N12::AfficherNoNational, &M::AfficherNoNational>,
    Formats::Copie<&N12::AfficherPhotoEleve, &M::AfficherPhotoEleve>,
    Formats::Copie<&N12::AfficherRegime, &M::AfficherRegime>,
    Formats::Copie<&N12::AfficherRedoublant, &M::AfficherRedoublant>,
    Formats::Copie<&N12::AfficherEtabPrecedent, &M::AfficherEtabPrecedent>,
    Formats::Copie<&N12::AfficherEffectif, &M::AfficherEffectif>,
    Formats::Copie<&N12::AfficherMEF, &M::AfficherMEF>,
    Formats::Copie<&N12::AfficherProfPrincipal, &M::AfficherProfPrincipal>,
    Formats::Copie<&N12::AfficherDateConseil, &M::AfficherDateConseil>,
    Formats::Copie<&N12::AfficherDestinataire, &M::AfficherDestinataire>,
    Formats::Copie<&N12::DestinataireNomPlusPrenom, &M::DestinataireNomPlusPrenom>,
    Formats::Copie<&N12::DestinataireFormatEnveloppe, &M::DestinataireFormatEnveloppe>,
    Formats::Copie<&N12::AfficherDateDuJour, &M::AfficherDateDuJour>,
    Formats::Copie<&N12::AfficherMention, &M::AfficherMention>,
    Formats::Copie<&N12::TexteMention, &M::TexteMention>,
    Formats::Copie<&N12::AjoutMentionNoDePage, &M::AjoutMentionNoDePage>,
    Formats::Copie<&N12::AfficherVolumeHoraire, &M::AfficherVolumeHoraire>,
    Formats::Copie<&N12::AfficherCoefficient, &M::AfficherCoefficient>,
    Formats::Copie<&N12::AfficherNombreDevoirs, &M::AfficherNombreDevoirs>,
    Formats::Copie<&N12::AfficherMoyenneEleve, &M::AfficherMoyenneEleve>,
    Formats::Copie<&N12::GriserLaColonne, &M::GriserLaColonne>,
    Formats::Copie<&N12::AfficherMoyenneEleveEnGras, &M::AfficherMoyenneEleveEnGras>,
    Formats::Copie<&N12::AfficherNbPointsEleve, &M::AfficherNbPointsEleve>,
    Formats::Copie<&N12::AfficherMoyenneClasse, &M::AfficherMoyenneClasse>,
    Formats::Copie<&N12::AfficherMoyenneInfSup, &M::AfficherMoyenneInfSup>,
    Formats::Copie<&N12::AfficherRappelMoyenne, &M::AfficherRappelMoyenne>,
    Formats::Copie<&N12::AfficherMoyenneAnnuelle, &M::AfficherMoyenneAnnuelle>,
    Formats::Copie<&N12::AfficherClassementEleve, &M::AfficherClassementEleve>,
    Formats::Copie<&N12::EvolutionEleve, &M::EvolutionEleve>,
    Formats::Copie<&N12::AfficherMoyenneGenerale, &M::AfficherMoyenneGenerale>,
    Formats::Copie<&N12::NombreAppreciations, &M::NombreAppreciations>,
    Formats::Copie<&N12::AfficherMoyenneSupInf_Classe, &M::AfficherMoyenneSupInf_Classe>,
    Formats::Copie<&N12::AfficherRepartitionMoyenne_Classe, &M::AfficherRepartitionMoyenne_Classe>,
    Formats::Copie<&N12::AfficherAbsences_Pied, &M::AfficherAbsences_Pied>,
    Formats::Copie<&N12::AfficherCadreAdresse, &M::AfficherCadreAdresse>,
    Formats::Copie<&N12::AfficherAbsencesInjustifiees_Pied, &M::AfficherAbsencesInjustifiees_Pied>,
    Formats::Copie<&N12::AfficherRetards_Pied, &M::AfficherRetards_Pied>,
    Formats::Copie<&N12::AfficherHCoursManquees_Pied, &M::AfficherHCoursManquees_Pied>,
    Formats::Copie<&N12::ParamAffPunitions, &M::ParamAffPunitions>,
    Formats::Copie<&N12::ParamAffSanctions, &M::ParamAffSanctions>,
    Formats::Copie<&N12::OrientationVisible, &M::OrientationVisible>,
    Formats::Copie<&N12::NombreAppreciationsGenerales, &M::NombreAppreciationsGenerales>,
    Formats::Copie<&N12::AffichageCompetence, &M::AffichageCompetence>,
    Formats::Copie<&N12::AfficherResponsable, &M::AfficherResponsable>,
    Formats::Copie<&N12::NomSignataire, &M::NomSignataire>,
    Formats::Copie<&N12::AfficherSignature, &M::AfficherSignature>,
    Formats::Copie<&N12::AffichageAbsenceBulletinClasse, &M::AffichageAbsenceBulletinClasse>,
    Formats::Copie<&N12::OrientationPortrait, &M::OrientationPortrait>,
    Formats::Perso<&IntitulesVER<N12>>, Formats::Perso<&EsthetiqueAvant12>>;

using ParentCourant = TNetXiDeclare<M, N, ConversionCourante>;
using ParentAvant21 = TNetXiDeclareAncien<M, N21, ConversionAvant21>;
using ParentVERAvantKelvra = TNetXiDeclareAncien<M, NK, ConversionVERAvantKelvra>;
using ParentVERAvant12 = TNetXiDeclareAncien<M, N12, ConversionVERAvant12>;
using ParentVERAvant11 =
    TNetXiDeclareAncien<M, TypeNetBulletinVERAvant11_0_0, Formats::TConversion<Formats::Perso<&DepuisVERAvant11>>>;

}  // namespace NetTableKel_Bulletin

QL_NET_TABLE(TNetBulletin, NetTableKel_Bulletin::ParentCourant)
QL_NET_TABLE(TNetBulletinAvant21_0_0, NetTableKel_Bulletin::ParentAvant21)
QL_NET_TABLE(TNetBulletinVERAvantKelvra, NetTableKel_Bulletin::ParentVERAvantKelvra)
QL_NET_TABLE(TNetBulletinVERAvant12_0_0, NetTableKel_Bulletin::ParentVERAvant12)
QL_NET_TABLE(TNetBulletinVERAvant11_0_0, NetTableKel_Bulletin::ParentVERAvant11)

namespace NetTableKel_Bulletin {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetBulletinVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetBulletinVERAvant12_0_0>},
    {3, 20, &TNetXi::Instancier<TNetBulletinVERAvantKelvra>},
    {Formats::TousGenres, 21, &TNetXi::Instancier<TNetBulletinAvant21_0_0>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxBulletin>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"BULLETIN", u".BUL", &TXiBulletin::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetBulletin>, &Gestionnaire};

}  // namespace NetTableKel_Bulletin

TNetXi* TInstanciateurBulletin::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Bulletin::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurBulletin::Declaration() { return NetTableKel_Bulletin::Declaration; }

void NetTableKel_Bulletin::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurBulletin::Instancier);
}
void NetTableKel_Bulletin::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxBulletin::CreerArticlesPredefinis(bool ASansCreation) {
  using O = TypeOrigineCreationBulletin;
  TXiBulletin* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiBulletin>() : nullptr;
  if (!table) return;
  const String nom(NetTableKel_Bulletin::RS_Standard);
  Cardinal numero = table->ChercherParOrigineCreation(O::OCB_Pre_Standard);
  if (numero == 0) {
    for (const Cardinal n : table->ListeNumerosArticles()) {
      TypeBulletin b;
      if (table->Lire(n, b) && b.Nom == nom) {
        numero = n;
        break;
      }
    }
    if (numero == 0 && !ASansCreation) {
      Garder([&] {
        Cardinal cree = 0;
        if (const IPtr<IServiceBulletin> service = GetServiceBulletin(GetServices())) {
          service->Creer(nom, cree);
          numero = cree;
        }
      });
    }
    if (numero != 0 && !ASansCreation) {
      TypeBulletin b;
      table->Lire(numero, b);
      b.OrigineCreation = O::OCB_Pre_Standard;
      table->Modifier(numero, b);
    }
  }
  ArticleInitialTraite(ASansCreation, numero);
  if (numero != 0) table->ProtegerBulletin(numero);
  table->SetBulletinStandard(numero);
}

}  // namespace ql
