#include "app/display/ImplGestionSkinClientGraphique.h"

namespace ql {

void TGestionSkinClientGraphique::DeclarerImages(TOvbsSkinData* ASkinData, Integer ANumero) {
  if (ANumero == 0) {
    AjouterImagesNommees(ASkinData, {u"Btn3Points", u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"crayon",
                                     u"crayon1Etat", u"DeployerDetailLigne", u"TriCurseur", u"choixFamille", u"Poubelle",
                                     u"Duplication", u"BtnPeriodeSkine", u"Btn3PointsPetit", u"AutresRessources",
                                     u"ActualiserCalcul", u"DeployerDetailLigneOuvert", u"DeployerDetailLigneFerme",
                                     u"AfficherCoursPromo+TD", u"AfficherCoursTD+Promo", u"AfficherCoursTD+TD",
                                     u"OrdreChronologiquePourBandeauTitre"});
    AjouterImageNommee(ASkinData, u"AfficherBandeauFiche", u"AfficherEnFenetreModale");
    AjouterImagesNommees(
        ASkinData,
        {u"OrientationTotal", u"BoiteNonCocheeActive", u"BoiteCocheeActive", u"BoiteNonCocheeInactive",
         u"RecapAbsPourBandeauTitre", u"TymPourBandeauTitre", u"Infos", u"+AjoutItem", u"+AjoutItemSelection",
         u"PortraitSilhouette", u"IntervertirColonne", u"InsererSymbole", u"PassageAuPrecedentPourBandeau",
         u"PassageAuSuivantPourBandeau", u"VSPourBandeauTitre", u"BtnSaisieAbsenceEnleverJournee",
         u"BtnSaisieAbsenceJournee", u"GrapheHistogramme", u"GrapheAraignee", u"GrapheEcart", u"GrapheEvolution",
         u"GrapheAjout", u"GrapheRetrait", u"BasculeDureeNbExcluTemporaire", u"FichePourBandeauTitre",
         u"OutilsPourBandeauTitre", u"ReductionColonneReduit", u"ReductionColonneTout", u"AfficherOuvrirFermerFiche",
         u"CompetencesValidationAuto", u"PassageAuSuivant", u"PassageAuPrecedent", u"+Ajout6Etats", u"+Ajout1Etat",
         u"ArbreDossierFerme", u"ArbreDossierOuvert", u"ArbreDocument", u"ArbreTravail", u"Loupe+", u"Loupe-",
         u"ChargeTravail", u"ArbreLecon", u"ArbreDevoir", u"PermuterPourBandeau"});
  } else if (ANumero == 1) {
    AjouterImagesNommees(
        ASkinData,
        {u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points", u"ModifEnMultiSelection", u"TriCurseur",
         u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"AgrandissementFicheCours", u"crayon",
         u"crayon1Etat", u"DeployerDetailLigne", u"Impportrait1Tym", u"Impportrait2TymHorizontal",
         u"Impportrait2TymVertical", u"Impportrait3TymHorizontal", u"Impportrait3TymVertical", u"Impportrait4Tym",
         u"Impportrait6TymHorizontal", u"Impportrait6TymVertical", u"ImpPaysage1Tym", u"ImpPaysage2TymHorizontal",
         u"ImpPaysage2TymVertical", u"ImpPaysage3TymHorizontal", u"ImpPaysage3TymVertical", u"ImpPaysage4Tym",
         u"ImpPaysage6TymHorizontal", u"ImpPaysage6TymVertical", u"choixFamille", u"Poubelle", u"Duplication",
         u"IntervertirLigneDerriere", u"IntervertirLigneDevant", u"DeployerPourListe", u"PortraitSilhouette",
         u"AssistantSaisieAppreciation", u"CorrecteurPourBandeau", u"PassageAuSuivant", u"PassageAuPrecedent",
         u"DeployerDetailLigneOuvert", u"DeployerDetailLigneFerme", u"Rotation+90", u"Rotation-90", u"+Ajout6Etats",
         u"+Ajout1Etat", u"TexteCentre", u"TexteFerGauche", u"TexteFerDroite", u"ArbreDossierFerme",
         u"ArbreDossierOuvert", u"ArbreDocument", u"ArbreTravail", u"BtnPeriodeSkine", u"ArbreLecon",
         u"ArbreDevoir"});
  }
}

}  // namespace ql
