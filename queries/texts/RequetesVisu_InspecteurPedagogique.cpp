#include "queries/texts/RequetesVisu_InspecteurPedagogique.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

const TypeInspecteurPedagogique* TRequetesVisuInspecteurPedagogique::Inspecteur(Cardinal AInspecteur) const {
  return OutilsTables::ContenuSiExiste(*FInspecteurs, AInspecteur);
}

Cardinal TRequetesVisuInspecteurPedagogique::Coordonnees(Cardinal AInspecteur) const {
  const TypeInspecteurPedagogique* i = Inspecteur(AInspecteur);
  return i ? i->NumeroCoordonnees : 0;
}

String TRequetesVisuInspecteurPedagogique::StrCiviliteDeLArticle(const TypeInspecteurPedagogique& AInspecteur) const {
  return FVisuCivilite->StrCivilite(AInspecteur.NumeroCivilite);
}

String TRequetesVisuInspecteurPedagogique::StrCiviliteDInspecteur(Cardinal AInspecteur) const {
  const TypeInspecteurPedagogique* i = Inspecteur(AInspecteur);
  return i ? StrCiviliteDeLArticle(*i) : String();
}

String TRequetesVisuInspecteurPedagogique::StrNomEtPrenomSelonMode(const TypeInspecteurPedagogique& AInspecteur,
                                                                   TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), AInspecteur.Nom, AInspecteur.Prenom, Trim(StrCiviliteDeLArticle(AInspecteur)));
}

String TRequetesVisuInspecteurPedagogique::StrNomEtPrenomDInspecteur(Cardinal AInspecteur,
                                                                     TypeModeNomEtPrenom AMode) const {
  const TypeInspecteurPedagogique* i = Inspecteur(AInspecteur);
  return i ? StrNomEtPrenomSelonMode(*i, AMode) : String();
}

String TRequetesVisuInspecteurPedagogique::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  const TypeInspecteurPedagogique* i = Inspecteur(ANumero);
  return i ? NomEtPrenom::Commun(AMode, i->Nom, i->Prenom, Trim(StrCiviliteDeLArticle(*i))) : String();
}

String TRequetesVisuInspecteurPedagogique::ChampAdresse(Cardinal AInspecteur, String TypeCoordonnees::*AChamp) const {
  if (!Inspecteur(AInspecteur)) return {};
  TypeCoordonnees c;
  FInspecteurs->LireCoordonnees(AInspecteur, c);
  return c.*AChamp;
}

String TRequetesVisuInspecteurPedagogique::StrAdresse1(Cardinal AInspecteur) const {
  return ChampAdresse(AInspecteur, &TypeCoordonnees::Adresse1);
}
String TRequetesVisuInspecteurPedagogique::StrAdresse2(Cardinal AInspecteur) const {
  return ChampAdresse(AInspecteur, &TypeCoordonnees::Adresse2);
}
String TRequetesVisuInspecteurPedagogique::StrAdresse3(Cardinal AInspecteur) const {
  return ChampAdresse(AInspecteur, &TypeCoordonnees::Adresse3);
}
String TRequetesVisuInspecteurPedagogique::StrAdresse4(Cardinal AInspecteur) const {
  return ChampAdresse(AInspecteur, &TypeCoordonnees::Adresse4);
}
String TRequetesVisuInspecteurPedagogique::StrCodePostal(Cardinal AInspecteur) const {
  return ChampAdresse(AInspecteur, &TypeCoordonnees::CodePostal);
}
String TRequetesVisuInspecteurPedagogique::StrEmail(Cardinal AInspecteur) const {
  return ChampAdresse(AInspecteur, &TypeCoordonnees::Email);
}
String TRequetesVisuInspecteurPedagogique::StrVille(Cardinal AInspecteur) const {
  return Inspecteur(AInspecteur) ? FVisuCoordonnees->StrVille(Coordonnees(AInspecteur)) : String();
}
String TRequetesVisuInspecteurPedagogique::StrCodeDepartement(Cardinal AInspecteur) const {
  return Inspecteur(AInspecteur) ? FVisuCoordonnees->StrCodeDepartement(Coordonnees(AInspecteur)) : String();
}
String TRequetesVisuInspecteurPedagogique::StrPays(Cardinal AInspecteur) const {
  return Inspecteur(AInspecteur) ? FVisuCoordonnees->StrPays(Coordonnees(AInspecteur)) : String();
}

void TRequetesVisuInspecteurPedagogique::RemplirListeInspecteurs(TypeListeTextesNumeros& AListe) const {
  // The order of the table's index on (name, first name), whose texts compare as AnsiCompareText.
  std::vector<std::pair<const TypeInspecteurPedagogique*, Cardinal>> inspecteurs;
  TypeParcoursIndexT<TypeInspecteurPedagogique> parcours;
  FInspecteurs->DebuterParcours(parcours);
  while (FInspecteurs->ParcoursSuivant(parcours)) inspecteurs.emplace_back(&parcours.FArticle->Contenu, parcours.FNumero);
  std::stable_sort(inspecteurs.begin(), inspecteurs.end(), [](const auto& a, const auto& b) {
    const Integer nom = AnsiCompareText(a.first->Nom, b.first->Nom);
    return nom != 0 ? nom < 0 : AnsiCompareText(a.first->Prenom, b.first->Prenom) < 0;
  });
  for (const auto& [inspecteur, numero] : inspecteurs)
    AListe.emplace_back(StrNomEtPrenomSelonMode(*inspecteur, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom), numero);
}

}  // namespace ql
