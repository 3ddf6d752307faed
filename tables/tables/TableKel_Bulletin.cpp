#include "tables/tables/TableKel_Bulletin.h"

#include "platform/rtl/ChainesRessources.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/toolkit/Chaines_ClientsServeurs.h"

namespace ql {
using namespace OutilsTables;
using TBullet = TypeBulletin;

namespace TableKel_Bulletin {
QL_RESOURCESTRING(TableKel_Bulletin_RS_Titre, u"Bulletin du <<Période>>");
QL_RESOURCESTRING(TableKel_Bulletin_RS_NomEntete, u"ORVALIS");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Appreciations, u"Appréciations");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Progression, u"Progression");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Conseil, u"Conseil");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Assiduite, u"Assiduité");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Autonomie, u"Autonomie");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Globale, u"Appréciation globale");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Commentaire1, u"Compliments - Encouragements - Félicitations");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Commentaire2, u"Avertissement - Blâme");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Commentaire3, u"Commentaire");
QL_RESOURCESTRING(TableKel_Bulletin_RS_CPE, u"Appréciation CPE");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Mention, u"Mentions");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Signataire, u"Le Chef d'Etablissement");
QL_RESOURCESTRING(TableKel_Bulletin_RS_CoSignataire, u"Le Chef d'Etablissement-Adjoint");
QL_RESOURCESTRING(TableKel_Bulletin_RS_Standard, u"Standard");
inline constexpr Integer Blanc = 0x00FFFFFF;

TypeIntituleBulletin Intitule(StringView ATexte, bool AAffiche) {
  TypeIntituleBulletin i;
  i.IntituleBulletin = String(ATexte);
  i.Affiche = AAffiche;
  return i;
}
}  // namespace TableKel_Bulletin

TXiBulletin_Base::TXiBulletin_Base(TXiEntete* AEntetes) : FEntetes(AEntetes) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TBullet&)>(this, &TXiBulletin_Base::FiltreOrigineCreation));
  IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
}

void TXiBulletin_Base::DeclarerReferences() {
  TXiClientServeur<TBullet>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, false);
}

Cardinal TXiBulletin_Base::ChercherParOrigineCreation(TypeOrigineCreationBulletin AOrigine) {
  if (AOrigine != TypeOrigineCreationBulletin::OCB_Pre_Standard) return 0;
  return ChercherPar(IndexOrigine, &TBullet::OrigineCreation, AOrigine);
}

std::vector<Cardinal> TXiBulletin_Base::ListeParEntete(Cardinal AEntete) {
  return ListePar(IndexEntete, &TBullet::NumeroEntete, AEntete);
}

void TXiBulletin::InitialiserArticle(TBullet& AContenu) {
  using namespace TableKel_Bulletin;
  using AG = TypeAppreciationGenerale;
  TXiBulletin_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationBulletin::OCB_Utilisateur;
  AContenu.Titre = LoadResString(TableKel_Bulletin_RS_Titre);
  AContenu.NomEntete = LoadResString(TableKel_Bulletin_RS_NomEntete);
  AContenu.NumeroEntete = FEntetes->NumeroEntetePrincipale();
  for (ByteBool TBullet::*champ :
       {&TBullet::AfficherEnTete, &TBullet::AfficherNaissance, &TBullet::AfficherEffectif, &TBullet::AfficherProfPrincipal,
        &TBullet::DestinataireFormatEnveloppe, &TBullet::AfficherMoyenneEleve, &TBullet::AfficherMoyenneEleveEnGras,
        &TBullet::AfficherMoyenneClasse, &TBullet::AfficherMoyenneGenerale, &TBullet::AfficherAbsences_Pied, &TBullet::AfficherRetards_Pied,
        &TBullet::OrientationPortrait})
    AContenu.*champ = true;
  AContenu.AfficherDestinataire = TypeAffichageDestinataire::AD_AfficherAdresse;
  AContenu.EvolutionEleve = TypeEvolutionEleve{};
  AContenu.NombreAppreciations = 3;
  AContenu.Appreciations = {Intitule(LoadResString(TableKel_Bulletin_RS_Appreciations), true),
                            Intitule(LoadResString(TableKel_Bulletin_RS_Progression), false),
                            Intitule(LoadResString(TableKel_Bulletin_RS_Conseil), false)};
  for (TypeGenreOrientation o : {TypeGenreOrientation::CO_DemandeFamilleT2, TypeGenreOrientation::CO_DemandeFamilleT3,
                                 TypeGenreOrientation::CO_AvisConseil, TypeGenreOrientation::CO_DecisionConseil})
    AContenu.OrientationVisible[o] = true;
  AContenu.NombreAppreciationsGenerales = 3;
  auto& ag = AContenu.AppreciationsGenerales;
  ag[AG::AG_Assiduite] = Intitule(LoadResString(TableKel_Bulletin_RS_Assiduite), false);
  ag[AG::AG_Autonomie] = Intitule(LoadResString(TableKel_Bulletin_RS_Autonomie), false);
  ag[AG::AG_Globale] = Intitule(LoadResString(TableKel_Bulletin_RS_Globale), true);
  ag[AG::AG_Commentaire1] = Intitule(LoadResString(TableKel_Bulletin_RS_Commentaire1), false);
  ag[AG::AG_Commentaire2] = Intitule(LoadResString(TableKel_Bulletin_RS_Commentaire2), false);
  ag[AG::AG_Commentaire3] = Intitule(LoadResString(TableKel_Bulletin_RS_Commentaire3), false);
  ag[AG::AG_CPE] = Intitule(LoadResString(TableKel_Bulletin_RS_CPE), true);
  ag[AG::AG_Mention] = Intitule(LoadResString(TableKel_Bulletin_RS_Mention), false);
  AContenu.NomSignataire = LoadResString(TableKel_Bulletin_RS_Signataire);
  AContenu.NomCoSignataire = LoadResString(TableKel_Bulletin_RS_CoSignataire);
  AContenu.AfficherNomCoSignataire = false;
  AContenu.AfficherCoSignature = false;
  AContenu.ASSR = Intitule(Chaines_ClientsServeurs::RS_ASSR, false);
  AContenu.B2I = Intitule(Chaines_ClientsServeurs::RS_B2I, false);
  AContenu.AFPS = Intitule(Chaines_ClientsServeurs::RS_AFPS, false);
  AContenu.AffichageCompetence.AfficherPilier = {};
  for (TypeEsthetiqueBulletin& e : AContenu.EsthetiqueBulletin.Valeurs) {
    e.AvecCadre = false;
    e.CouleurFond = Blanc;
  }
}

TypeModeIndexation TXiBulletin::FiltreOrigineCreation(const TBullet& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(TypeOrigineCreationBulletin::OCB_Pre_Standard));
}

void TXiBulletin::ProtegerBulletin(Cardinal ANumero) {
  TypeEnsembleCardinal proteges = EtatPropre().BulletinsProteges;
  if (proteges.Ajouter(ANumero)) ModifierEtat(&TypeEtatBulletin::BulletinsProteges, proteges);
}

bool TXiBulletin::AucunBulletinAvecECTS() {
  for (Cardinal n : ListeNumerosArticles())
    if (bool(Champ(*this, n, &TBullet::AfficherECTS))) return false;
  return true;
}

bool TXiBulletin::EstNomStandard(const String& ANom) {
  return AnsiSameText(ANom, LoadResString(TableKel_Bulletin::TableKel_Bulletin_RS_Standard));
}

}  // namespace ql
