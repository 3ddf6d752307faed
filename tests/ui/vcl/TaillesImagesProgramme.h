// The sizes of the program's named pictures, as the controls that show them need them; shared by
// the tests that read them through the resource bundle and through the skin data.
#pragma once

namespace ql::essais {

// How the transparent pixels of a picture are marked.
enum class TTransparence {
  Alpha,    // a PNG read with its alpha only
  Magenta,  // bitmaps of the skin and strips of the flat image buttons: magenta, no partial alpha
  Argent,   // the list's creation marks: silver, no partial alpha
};

struct TTailleImage {
  const char16_t* Nom;
  int Largeur, Hauteur;
  TTransparence Transparence = TTransparence::Magenta;
};

// A flat image button takes a strip of its six states side by side.
inline constexpr int SixEtats = 6;

inline constexpr TTailleImage TaillesImages[] = {
    // The title bands' buttons, 18 x 18, and the screens' flat image buttons of the same kind.
    {u"MonsieurFiche", SixEtats * 18, 18},
    {u"CroixPourFermetureFenetre", SixEtats * 18, 18},
    {u"OutilsPourBandeauTitre", SixEtats * 18, 18},
    {u"PhotoPourBandeauTitre", SixEtats * 18, 18},
    {u"ContactPourBandeauTitre", SixEtats * 18, 18},
    {u"PunaisePourBandeauTitre", SixEtats * 18, 18},
    {u"AssistantSaisieAppreciation", SixEtats * 18, 18},
    {u"PleinEcranPourBandeauTitre", SixEtats * 18, 18},
    {u"FenetreTailleMaximiser", SixEtats * 18, 18},
    {u"FenetreTaillePersonnalisee", SixEtats * 18, 18},
    {u"OrdreChronologiquePourBandeauTitre", SixEtats * 18, 18},
    {u"RecapAbsPourBandeauTitre", SixEtats * 18, 18},
    {u"TymPourBandeauTitre", SixEtats * 18, 18},
    {u"PassageAuPrecedentPourBandeau", SixEtats * 18, 18},
    {u"PassageAuSuivantPourBandeau", SixEtats * 18, 18},
    {u"PassageAuPrecedent", SixEtats * 18, 18},
    {u"PassageAuSuivant", SixEtats * 18, 18},
    {u"VSPourBandeauTitre", SixEtats * 18, 18},
    {u"FichePourBandeauTitre", SixEtats * 18, 18},
    {u"PermuterPourBandeau", SixEtats * 18, 18},
    {u"CorrecteurPourBandeau", SixEtats * 18, 18},
    // The main window's toolbar (22 x 22 in its 23-pixel band; the spelling button 18 x 18).
    {u"SystemeOuvrir", SixEtats * 22, 22},
    {u"SystemeRouvrir", SixEtats * 22, 22},
    {u"SystemeRechercher", SixEtats * 22, 22},
    {u"SystemeEnregistrer", SixEtats * 22, 22},
    {u"SystemeImprimer", SixEtats * 22, 22},
    {u"SystemeEnvoiEmail", SixEtats * 22, 22},
    {u"SystemeEnvoiCourrier", SixEtats * 22, 22},
    {u"SystemeEnvoiEtiquette", SixEtats * 22, 22},
    {u"SystemeEnvoiSMS", SixEtats * 22, 22},
    {u"SystemeCorrecteur", SixEtats * 18, 18},
    {u"SystemeConseilDeClasse", SixEtats * 22, 22},
    {u"AfficherBandeauFiche", SixEtats * 18, 18},
    {u"AfficherCoursPromo+TD", SixEtats * 18, 18},
    {u"AfficherCoursTD+Promo", SixEtats * 18, 18},
    {u"AfficherCoursTD+TD", SixEtats * 18, 18},
    {u"GrapheHistogramme", SixEtats * 18, 18},
    {u"GrapheAraignee", SixEtats * 18, 18},
    {u"GrapheEcart", SixEtats * 18, 18},
    {u"GrapheEvolution", SixEtats * 18, 18},
    {u"GrapheAjout", SixEtats * 18, 18},
    {u"GrapheRetrait", SixEtats * 18, 18},
    {u"AfficherOuvrirFermerFiche", SixEtats * 18, 18},
    {u"BasculeDureeNbExcluTemporaire", SixEtats * 18, 18},
    {u"ReductionColonneReduit", SixEtats * 18, 18},
    {u"ReductionColonneTout", SixEtats * 18, 18},
    {u"CompetencesValidationAuto", SixEtats * 18, 18},
    {u"Loupe+", SixEtats * 18, 18},
    {u"Loupe-", SixEtats * 18, 18},
    {u"ChargeTravail", SixEtats * 18, 18},
    {u"OrientationTotal", SixEtats * 18, 18},
    {u"IntervertirColonne", SixEtats * 18, 18},
    {u"IntervertirLigneDerriere", SixEtats * 18, 18},
    {u"IntervertirLigneDevant", SixEtats * 18, 18},
    {u"InsererSymbole", SixEtats * 18, 18},
    {u"BtnSaisieAbsenceJournee", SixEtats * 18, 18},
    {u"BtnSaisieAbsenceEnleverJournee", SixEtats * 18, 18},
    {u"Btn3Points", SixEtats * 18, 18},
    {u"crayon", SixEtats * 18, 18},
    {u"choixFamille", SixEtats * 18, 18},
    {u"Poubelle", SixEtats * 18, 18},
    {u"Duplication", SixEtats * 18, 18},
    {u"BtnPeriodeSkine", SixEtats * 18, 18},
    {u"AutresRessources", SixEtats * 18, 18},
    {u"ActualiserCalcul", SixEtats * 18, 18},
    {u"+Ajout6Etats", SixEtats * 18, 18},
    {u"BtnVide", SixEtats * 18, 18},
    {u"ModifEnMultiSelection", SixEtats * 18, 18},
    {u"AgrandissementFicheCours", SixEtats * 18, 18},
    {u"Rotation+90", SixEtats * 18, 18},
    {u"Rotation-90", SixEtats * 18, 18},
    {u"TexteFerGauche", SixEtats * 18, 18},
    {u"TexteCentre", SixEtats * 18, 18},
    {u"TexteFerDroite", SixEtats * 18, 18},
    {u"Impportrait1Tym", SixEtats * 18, 18},
    {u"Impportrait2TymHorizontal", SixEtats * 18, 18},
    {u"Impportrait2TymVertical", SixEtats * 18, 18},
    {u"Impportrait3TymHorizontal", SixEtats * 18, 18},
    {u"Impportrait3TymVertical", SixEtats * 18, 18},
    {u"Impportrait4Tym", SixEtats * 18, 18},
    {u"Impportrait6TymHorizontal", SixEtats * 18, 18},
    {u"Impportrait6TymVertical", SixEtats * 18, 18},
    {u"ImpPaysage1Tym", SixEtats * 18, 18},
    {u"ImpPaysage2TymHorizontal", SixEtats * 18, 18},
    {u"ImpPaysage2TymVertical", SixEtats * 18, 18},
    {u"ImpPaysage3TymHorizontal", SixEtats * 18, 18},
    {u"ImpPaysage3TymVertical", SixEtats * 18, 18},
    {u"ImpPaysage4Tym", SixEtats * 18, 18},
    {u"ImpPaysage6TymHorizontal", SixEtats * 18, 18},
    {u"ImpPaysage6TymVertical", SixEtats * 18, 18},
    // The small "..." button beside an entry.
    {u"Btn3PointsPetit", SixEtats * 14, 14},
    // The lists' side buttons, 15 x 15: the vertical panel is 17 wide, its buttons 2 less.
    {u"ClefPourListe", SixEtats * 15, 15},
    {u"CrayonPourListe", SixEtats * 15, 15},
    {u"PoubellePourListe", SixEtats * 15, 15},
    {u"DeployerPourListe", SixEtats * 15, 15},
    {u"BtnListeVide", SixEtats * 15, 15},
    {u"CumulLight", SixEtats * 15, 15},
    {u"CumulClair", SixEtats * 15, 15},
    {u"CumulMoyen", SixEtats * 15, 15},
    {u"CumulFonce", SixEtats * 15, 15},
    {u"CumulSombre", SixEtats * 15, 15},
    {u"CumulSans", SixEtats * 15, 15},
    {u"FlecheVersLeHautPourListe", SixEtats * 15, 15},
    {u"FlecheVersLeBasPourListe", SixEtats * 15, 15},
    // A row's fold mark: 2 pixels in and 5 down in a 17-pixel row, its text 10 pixels in.
    {u"DeployerDetailLigne", 7, 7},
    {u"DeployerDetailLigneOuvert", 7, 7},
    {u"DeployerDetailLigneFerme", 7, 7},
    // Check boxes drawn in cells, as the program's own check boxes: an 11 x 11 square.
    {u"BoiteNonCocheeActive", 11, 11},
    {u"BoiteCocheeActive", 11, 11},
    {u"BoiteNonCocheeInactive", 11, 11},
    // Tree nodes and cell pictures.
    {u"ArbreDossierFerme", 16, 16},
    {u"ArbreDossierOuvert", 16, 16},
    {u"ArbreDocument", 16, 16},
    {u"ArbreTravail", 16, 16},
    {u"ArbreLecon", 16, 16},
    {u"ArbreDevoir", 16, 16},
    {u"+AjoutItem", 16, 16},
    {u"+Ajout1Etat", 16, 16},
    {u"+RetraitItem", 16, 16},
    {u"+AjoutItemSelection", 16, 16},
    {u"crayon1Etat", 16, 16},
    {u"Infos", 16, 16},
    // The locked assignment's picture beside its check box.
    {u"VerrouRouge", 16, 16},
    // In place of a missing photo, in the 78 x 100 photo box.
    {u"PortraitSilhouette", 78, 100},
    // The list's creation row.
    {u"CREATIONGAUCHE", 6, 9, TTransparence::Argent},
    {u"CREATIONDROITE", 6, 9, TTransparence::Argent},
    {u"CREATIONPLUS", 9, 9, TTransparence::Argent},
    // The application's window icon.
    {u"QUILLARY", 64, 64, TTransparence::Alpha},
};

}  // namespace ql::essais
