#include "screens/lists/FicheEditionDesListes.h"

#include <algorithm>
#include <vector>

#include "ui/lists/TymStringList.h"

namespace ql {

namespace FicheEditionDesListes {

namespace {

using L = TypeEnumereListe;
using A = TypeAttributColonne;

const std::vector<std::pair<L, const Char*>>& Titres() {
  static const std::vector<std::pair<L, const Char*>> t = {
      {L::ListeAffichageMatiere, u"Liste des Matières"},
      {L::ListeAffichageProf, u"Liste des professeurs"},
      {L::ListeAffichageGroupe, u"Liste des groupes"},
      {L::ListeAffichageClasse, u"Liste des classes"},
      {L::ListeAffichageEleve, u"Liste des élèves"},
      {L::ListeAffichageResponsable, u"Liste des responsables"},
      {L::ListeAffichageMaitreDeStage, u"Liste des maîtres de stage"},
      {L::ListeAffichageAbsenceEleve, u"Liste des absences/retards/absences repas/infirmerie"},
      {L::ListeAffichagePersonnel, u"Liste des personnels de l'établissement"},
      {L::ListeAffichageInspecteur, u"Liste des inspecteurs pédagogiques"},
      {L::ListeAffichageEntreprise, u"Liste des entreprises"},
      {L::ListeAffichageStagiaire, u"Liste des stagiaires"},
      {L::ListeAffichageDevoir, u"Liste des devoirs"}};
  return t;
}

bool EstSupporte(L AGenre) {
  const auto& t = Titres();
  return std::any_of(t.begin(), t.end(), [&](const auto& p) { return p.first == AGenre; });
}

// The kind's records from rank 1, in rank order.
std::vector<Cardinal> ColonnesDuGenre(L AGenre) {
  std::vector<Cardinal> r;
  TXiInfosColonne* t = InfosColonnes::GInfosColonnes();
  if (!t) return r;
  TypeInfosColonne cle;
  cle.Liste = AGenre;
  cle.Rang = 1;
  bool trouve = false;
  TypeInfosColonne c;
  for (Integer rang = t->TriParRang->ChercherRang(&cle, 2, trouve), n = t->TriParRang->NombreElements(); rang <= n;
       ++rang) {
    const Cardinal numero = t->TriParRang->NumeroDeRang(rang);
    if (!t->Lire(numero, c) || c.Liste != AGenre) break;
    r.push_back(numero);
  }
  return r;
}

void Ecrire(Cardinal ANumero, const std::function<void(TypeInfosColonne&)>& AChangement) {
  TXiInfosColonne* t = InfosColonnes::GInfosColonnes();
  TypeInfosColonne c;
  if (!t || !t->Lire(ANumero, c)) return;
  AChangement(c);
  InfosColonnes::EnregistrerInfosColonne(ANumero, c);
}

TypeInfosColonne Lire(Cardinal ANumero) {
  TypeInfosColonne c;
  if (TXiInfosColonne* t = InfosColonnes::GInfosColonnes()) t->Lire(ANumero, c);
  return c;
}

}  // namespace

String TitreListe(TypeEnumereListe AGenre) {
  for (const auto& [genre, titre] : Titres())
    if (genre == AGenre) return titre;
  return {};
}

String NomColonneBidon(TypeEnumereListe AGenre) {
  const InfosColonnes::TFamilleColonnes* f = EstSupporte(AGenre) ? InfosColonnes::FamilleDuGenre(AGenre) : nullptr;
  return f ? String(f->Noms[0]) : String();
}

bool EstColonneFixe(const String& ANomColonne) {
  static const Char* const fixes[] = {
      u"ColEleveNom", u"ColElevePrenom", u"ColEleveNaissance", u"ColEleveSexe", u"ColProfNom", u"ColProfPrenom",
      u"ColResponsableNom", u"ColMaitreDeStageNom", u"ColMaitreDeStagePrenom", u"ColMaitreDeStageRaisonEntrep",
      u"ColEntrepriseRaisonSocial", u"ColPersonnelNom", u"ColPersonnelPrenoms", u"ColInspecteurNom",
      u"ColInspecteurPrenoms", u"ColAbsenceEleveNomEleve", u"ColClasseNom", u"ColGroupeNom", u"ColMatiereCode",
      u"ColMatiereLibelle", u"ColProfesseurDuDevoir", u"ColClasseDuDevoir", u"ColMatiereDuDevoir",
      u"ColStagiaireNom", u"ColStagiaireClasse"};
  return std::any_of(std::begin(fixes), std::end(fixes), [&](const Char* f) { return ANomColonne == f; });
}

bool PeutChangerDeCote(Cardinal ANumero) { return !EstColonneFixe(Lire(ANumero).NomColonne); }

Integer InitialiserTransfert(OvSkinTransfert::TTransfertElements& ATransfert, TypeEnumereListe AGenre) {
  ATransfert.Vider();
  Integer nombre = 0;
  for (Cardinal numero : ColonnesDuGenre(AGenre)) {
    const TypeInfosColonne c = Lire(numero);
    if (!c.Attributs.Contains(A::ColAutorise)) continue;
    ++nombre;
    ATransfert.AjouterElement(numero, c.Attributs.Contains(A::ColVisible));
  }
  return nombre;
}

void AppliquerChangementVisibilite(const OvSkinTransfert::TTransfertElements& ATransfert, TTymStringList* AListe) {
  for (Cardinal numero : ATransfert.ElementsOrigine) {
    Ecrire(numero, [](TypeInfosColonne& c) { c.Attributs.Exclude(A::ColVisible); });
    if (AListe) AListe->SetColonneNommeeVisible(Lire(numero).NomColonne, false);
  }
  for (Cardinal numero : ATransfert.ElementsDestination) {
    Ecrire(numero, [](TypeInfosColonne& c) { c.Attributs.Include(A::ColVisible); });
    if (AListe) AListe->SetColonneNommeeVisible(Lire(numero).NomColonne, true);
  }
}

void ClicUp(const OvSkinTransfert::TTransfertElements& ATransfert, Cardinal ANouvelElementInf,
            Cardinal ANouvelElementSup) {
  const Cardinal rI = Lire(ANouvelElementInf).Rang, rS = Lire(ANouvelElementSup).Rang;
  if (rI > rS) {
    Ecrire(ANouvelElementInf, [&](TypeInfosColonne& c) { c.Rang = rS; });
    Ecrire(ANouvelElementSup, [&](TypeInfosColonne& c) { c.Rang = rI; });
    return;
  }
  const auto& d = ATransfert.ElementsDestination;
  for (auto it = std::find(d.begin(), d.end(), ANouvelElementSup); it != d.end(); ++it)
    Ecrire(*it, [&](TypeInfosColonne& c) { c.Rang = rS + 1; });
}

void ClicDown(const OvSkinTransfert::TTransfertElements& ATransfert, Cardinal ANouvelElementInf,
              Cardinal ANouvelElementSup) {
  const Cardinal rI = Lire(ANouvelElementInf).Rang, rS = Lire(ANouvelElementSup).Rang;
  if (rI < rS) {
    Ecrire(ANouvelElementInf, [&](TypeInfosColonne& c) { c.Rang = rS; });
    Ecrire(ANouvelElementSup, [&](TypeInfosColonne& c) { c.Rang = rI; });
    return;
  }
  const auto& d = ATransfert.ElementsDestination;
  bool premier = true;
  for (auto it = std::find(d.begin(), d.end(), ANouvelElementSup); it != d.end(); ++it) {
    Ecrire(*it, [&](TypeInfosColonne& c) { c.Rang = premier ? rI + 1 : c.Rang + 1; });
    premier = false;
  }
}

Integer HauteurTransfert(Integer ANombre, Integer AHauteurLigne, Integer ALargeurGrille) {
  if (ANombre <= 9) return 170;
  if (ANombre > 19) return 378;
  const Integer m = ANombre + 1;  // with the title row
  return ALargeurGrille * (m - 1) + m * AHauteurLigne + 2 * 1 + 20;
}

void AppliquerColonnesListe(TTymStringList* AListe, TypeEnumereListe AGenre, TypeGenreTailleColonne ATaille) {
  if (!AListe) return;
  const bool visible = AListe->Visible();
  AListe->SetVisible(false);
  for (Cardinal numero : ColonnesDuGenre(AGenre)) {
    const TypeInfosColonne c = Lire(numero);
    if (AListe->NumeroColonne(c.NomColonne) < 0) continue;
    AListe->SetLargeurColonneNommee(c.NomColonne, c.Taille[std::size_t(ATaille)]);
    AListe->DeplacerColonneNommee(c.NomColonne, Integer(c.Rang));
    AListe->SetColonneNommeeAutorisee(c.NomColonne, c.Attributs.Contains(A::ColAutorise));
    AListe->SetColonneNommeeVisible(c.NomColonne, c.Attributs.Contains(A::ColVisible));
    AListe->SetColonneNommeeEditable(c.NomColonne, c.Attributs.Contains(A::ColEditable));
  }
  AListe->SetVisible(visible);
}

void LargeursParDefaut(TTymStringList* AListe, TypeEnumereListe AGenre, TypeGenreTailleColonne ATaille) {
  if (!EstSupporte(AGenre)) return;
  const InfosColonnes::TFamilleColonnes* f = InfosColonnes::FamilleDuGenre(AGenre);
  if (!f) return;
  for (std::size_t i = 0; i < f->Noms.size(); ++i) {
    if (!InfosColonnes::AccederInfosColonne(AGenre, f->Noms[i])) continue;
    TypeInfosColonne& c = InfosColonnes::Courant();
    c.Taille = f->Largeurs[i];
    InfosColonnes::EnregistrerInfosColonne(InfosColonnes::NumeroCourant(), c);
    if (AListe && AListe->NumeroColonne(f->Noms[i]) >= 0)
      AListe->SetLargeurColonneNommee(f->Noms[i], c.Taille[std::size_t(ATaille)]);
  }
}

}  // namespace FicheEditionDesListes

}  // namespace ql
