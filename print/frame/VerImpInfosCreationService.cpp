#include "print/frame/VerImpInfosCreationService.h"

#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "platform/rtl/SysUtils.h"
#include "print/frame/EcnInfosCreationService.h"
#include "print/lists/RapportListe.h"
#include "print/lists/VerImpressionCommunListe.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"
#include "ui/vcl/Canvas.h"

namespace ql {

namespace VerImpInfosCreationService {

inline constexpr const char16_t* STitre = u"Services créés lors de la fusion";
inline constexpr const char16_t* STitresColonnes[4] = {u"Professeur", u"Cl./Gr.", u"Matière", u"Nb devoirs"};

// The names the rows show, read by record number (no cursor moves).
String NomProfesseur(TBaseXiVer& ABase, Cardinal ANumero) {
  TypeProfesseur p;
  return ABase.XiProfesseur->Lire(ANumero, p) ? p.Nom : String();
}
String NomClasse(TBaseXiVer& ABase, Cardinal ANumero) {
  TypeClasse c;
  return ABase.XiClasse->Lire(ANumero, c) ? c.Nom : String();
}
String NomGroupe(TBaseXiVer& ABase, Cardinal ANumero) {
  TypeGroupe g;
  return ABase.XiGroupe->Lire(ANumero, g) ? g.NomVERDANE : String();
}
// The subject's label without its second part after " - ".
String LibelleMatiere(TBaseXiVer& ABase, Cardinal ANumero) {
  TypeMatiere m;
  if (!ABase.XiMatiere->Lire(ANumero, m)) return String();
  const auto tiret = m.Libelle.find(u" - ");
  return tiret == String::npos ? m.Libelle : m.Libelle.substr(0, tiret);
}
// The number of assignments of a service, counted with the services cursor on it.
Integer NombreDevoirs(TBaseXiVer& ABase, Cardinal ANumeroService) {
  TGestionCourant_& curseur = *ABase.XiService->GestionCourant();
  curseur.Sauver();
  struct TRestauration {
    TGestionCourant_& Curseur;
    ~TRestauration() { Curseur.Restaurer(); }
  } restauration{curseur};
  if (!curseur.Acceder(ANumeroService)) return 0;
  return ABase.XiDevoir->NombreDevoirsDuService(curseur.Numero());
}

TImprimable::TImprimable(TRapport* ARapport, TBaseXiVer* ABase) : TImprimableListe(ARapport), FBase(ABase) {}

TBaseXiVer* TImprimable::Base() const {
  if (FBase) return FBase;
  return dynamic_cast<TBaseXiVer*>(ListeNetBases::ObtenirListeNetBases().GetBaseXi(ListeNetBases::BaseCourante()));
}

void TImprimable::DebuterParcours() {
  SourcesListes().Vider();
  // Up to the last record, so that a freed number is skipped rather than the last row lost.
  SourcesListes().AjouterListe(
      Construire<TListeSimple>(static_cast<Integer>(EcnInfosCreationService::DernierNumero())), false);
  TImprimableListe::DebuterParcours();
}

void TImprimable::DefinirColonnesBloc(TBlocImpression& ABloc) {
  TColonnesImprimableListe& colonnes = GetListeCourante()->Colonnes();
  colonnes.SupprimerColonnes();
  colonnes.AjouterColonneMM(0, 60);
  const TConvertisseurUnitesImp* c = DessinImp::ConvertisseurUnitesCourant();
  const Extended visible = c ? c->PixelsEnMillimetresX(colonnes.LargeurVisible()) : 0;
  const Extended quart = (visible - 60) / 4;
  for (Integer i = 1; i <= 4; ++i) colonnes.AjouterColonneMM(i, quart);
}

Integer TImprimable::HauteurTitresColonnes(TBlocImpression& ABloc, bool APageVierge) {
  const TListe* liste = GetListeCourante();
  const bool premierePage = liste && !liste->ParcoursEnCours();
  return (premierePage ? 4 : 2) * Options().HauteurLigneStd();
}

bool TImprimable::ImprimerTitresColonnes(TBlocImpression& ABloc, bool APageVierge) {
  TCanvas& canevas = *ABloc.Canvas();
  AffecterPoliceParDefaut(ABloc);
  AffecterHauteurCelluleSelonPolice(ABloc, 1);
  const TListe* liste = GetListeCourante();
  if (liste && !liste->ParcoursEnCours()) {
    canevas.Font.Style = TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline};
    EcrireTexteAvecMarges(canevas, ABloc.GetLignes(ABloc.FNumLigneRef, 1), STitre, TAlignment::taLeftJustify,
                          TAlignment::taCenter, true, u".");
    ABloc.AvancerLigneRef(2);
  }
  canevas.Font.Style = TFontStyles{TFontStyle::fsBold};
  for (Integer c = 0; c < 4; ++c)
    EcrireTexteAvecMarges(canevas, ABloc.GetCellule(ABloc.FNumLigneRef, c + 1), STitresColonnes[c],
                          TAlignment::taLeftJustify, TAlignment::taCenter, true, u".");
  ABloc.AvancerLigneRef(2);
  return true;
}

bool TImprimable::ImprimerLignes(TBlocImpression& ABloc, bool APageVierge) {
  TListe* liste = GetListeCourante();
  TBaseXiVer* base = Base();
  if (!liste || liste->EstEpuise()) return false;
  TCanvas& canevas = *ABloc.Canvas();
  AffecterPoliceParDefaut(ABloc);
  AffecterHauteurCelluleSelonPolice(ABloc, 1);
  while (!liste->EstEpuise() && !EstBlocPlein(ABloc)) {
    TypeInfosCreationService infos;
    const Cardinal numero = static_cast<Cardinal>(liste->FIndiceParcoursVertical) + 1;
    if (base && EcnInfosCreationService::LireInfos(numero, infos)) {
      String textes[4];
      textes[0] = NomProfesseur(*base, EcnInfosCreationService::NumeroDeRang(*base->XiProfesseur, infos.RangProfesseur));
      if (infos.RangGroupe != 0)
        textes[1] = NomGroupe(*base, EcnInfosCreationService::NumeroDeRang(*base->XiGroupe, infos.RangGroupe));
      else if (infos.RangClasse != 0)
        textes[1] = NomClasse(*base, EcnInfosCreationService::NumeroDeRang(*base->XiClasse, infos.RangClasse));
      textes[2] = LibelleMatiere(*base, EcnInfosCreationService::NumeroDeRang(*base->XiMatiere, infos.RangMatiere));
      textes[3] = IntToStr(NombreDevoirs(*base, infos.NumeroService));
      for (Integer c = 0; c < 4; ++c)
        EcrireTexteAvecMarges(canevas, ABloc.GetCellule(ABloc.FNumLigneRef, c + 1), textes[c],
                              TAlignment::taLeftJustify, TAlignment::taCenter, true, u".");
      ABloc.AvancerLigneRef(1);
    }
    liste->Avancer();
  }
  return true;
}

}  // namespace VerImpInfosCreationService

bool TImpressionInfosCreationService::Imprimer() {
  // The target goes before the report, both whatever happens.
  const Possede<TRapportListe> rapport(Construire<TRapportListe>());
  Construire<VerImpInfosCreationService::TImprimable>(rapport.get());
  const Possede<TCibleImprimanteVerdane> cible(Construire<TCibleImprimanteVerdane>(rapport.get()));
  rapport->SetCibleRapport(cible.get(), TypeCibleRapport::impCibleImprimante);
  rapport->Options().FNomDuJob = VerImpInfosCreationService::STitre;
  rapport->GetOptionsImprimable().FPolice.FTailleSouhaitee = 10;
  rapport->GetOptionsImprimable().FAvecTitre = false;
  rapport->Options().FAvecEtablissement = false;
  return ImpressionMecanisme::LancerRapport(*rapport);
}

}  // namespace ql
