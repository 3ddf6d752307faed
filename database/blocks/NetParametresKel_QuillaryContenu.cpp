#include "database/blocks/NetParametresKel_QuillaryContenu.h"

#include <utility>
#include <vector>

#include "database/blocks/NetArticlesSupprimes.h"
#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_ArticlesSupprimes.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/XiCS.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/OctetsLE.h"

namespace ql::NetParametresKel_QuillaryContenu {

using namespace OutilsParametres;

namespace {

constexpr Integer TailleEnregistrementAncien = 616;

// The counters the older records kept, at their offsets in the 616 bytes.
struct TypeCompteurAncien {
  Integer Position;
  StringView Classe;
};
constexpr TypeCompteurAncien CompteursAnciens[] = {
    {192, u"TXiAppreciation"},   {196, u"TXiAppreciationAnnuelle"}, {424, u"TXiAppreciationGenerique"},
    {172, u"TXiDevoir"},         {420, u"TXiFamilleGenerique"},     {136, u"TXiJeuCoefficient"},
    {340, u"TXiOrientationEleve"}, {160, u"TXiService"},            {200, u"TXiSimulation"},
    {64, u"TXiSousMatiere"},
};

TParametresQuillary* JeuDe(TNetParametresQuillary& bloc) {
  return dynamic_cast<TParametresQuillary*>(bloc.GetParametres());
}

// The set's counters; without a set, counters of their own (read into nothing, written empty).
TCompteurIdentBaseDOrigine* CompteursDe(TParametresQuillary* jeu, Possede<TCompteurIdentBaseDOrigine>& sansJeu) {
  if (jeu) return jeu->GetCompteurIdentBaseDOrigine();
  sansJeu.reset(Construire<TCompteurIdentBaseDOrigine>(false));
  return sansJeu.get();
}

void LireAncien(TParametresQuillary* jeu, IFormatter* f) {
  Byte enregistrement[TailleEnregistrementAncien] = {};
  NetParametresBase::LireOctets(f, enregistrement, TailleEnregistrementAncien);  // the first: unused
  NetParametresBase::LireOctets(f, enregistrement, TailleEnregistrementAncien);
  if (!jeu) return;
  for (const TypeCompteurAncien& c : CompteursAnciens)
    jeu->GetCompteurIdentBaseDOrigine()->AffecterCompteur(String(c.Classe),
                                                          PrendreLE<Cardinal>(enregistrement + c.Position));
}

}  // namespace

void Lire(TNetParametresQuillary& bloc, IFormatter* f) {
  const TypeVersion version = bloc.GetVersionBase();
  TParametresQuillary* jeu = JeuDe(bloc);
  if (!VersionAvant(version, 12)) bloc.LireNom(f);
  if (VersionAvant(version, 11)) {
    LireAncien(jeu, f);
    return;
  }
  NetParametresBase::LireMarqueSection(f);
  // Everything is read and the closing marker checked before the set changes: a damaged block
  // fails the read and leaves the set as it was.
  const Possede<TCompteurIdentBaseDOrigine> compteurs(Construire<TCompteurIdentBaseDOrigine>(false));
  compteurs->Deserialiser(f, TFSComplet::Format());
  const Possede<TNetArticlesSupprimes> articles(Construire<TNetArticlesSupprimes>(bloc.GetNetBase()));
  articles->Deserialiser(f, TFSComplet::Format());
  const bool modifiee = LireBooleen(f);
  const TDateTime dateExport = LireDateHeure(f);
  NetParametresBase::LireMarqueSection(f);
  if (!jeu) return;
  TCompteurIdentBaseDOrigine& compteursDuJeu = *jeu->GetCompteurIdentBaseDOrigine();
  compteursDuJeu.Vider();
  for (const auto& [classe, compteur] : compteurs->Compteurs()) compteursDuJeu.AffecterCompteur(classe, compteur);
  articles->Restituer(*jeu->GetArticlesSupprimes());
  jeu->SetBaseProfModifiee(modifiee);
  jeu->SetDateExport(dateExport);
}

void Ecrire(TNetParametresQuillary& bloc, IFormatter* f) {
  TParametresQuillary* jeu = JeuDe(bloc);
  // Always today's layout, with its name: the file written carries today's version, which its
  // reader goes by (a base read from an older file still has that file's version here).
  bloc.EcrireNom(f);
  NetParametresBase::EcrireMarqueSection(f);
  Possede<TCompteurIdentBaseDOrigine> sansJeu;
  CompteursDe(jeu, sansJeu)->Serialiser(f, TFSComplet::Format());
  const Possede<TNetArticlesSupprimes> articles(Construire<TNetArticlesSupprimes>(bloc.GetNetBase()));
  if (jeu) articles->Remplir(*jeu->GetArticlesSupprimes());
  articles->Serialiser(f, TFSComplet::Format());
  EcrireBooleen(f, jeu && jeu->GetBaseProfModifiee());
  f->EcrireDateTime(jeu ? jeu->GetDateExport() : TDateTime());
  NetParametresBase::EcrireMarqueSection(f);
}

namespace {

constexpr std::string_view ClassesListees[NombreClassesSuppression] = {
    "TXiAppreciation", "TXiAppreciationAnnuelle", "TXiAppreciationGenerique", "TXiDevoir",
    "TXiFamilleGenerique", "TXiJeuCoefficient", "TXiOrientationEleve", "TXiService",
    "TXiSimulation", "TXiSousMatiere"};

TSuppressionArticle& SuppressionDe(Integer indice) {
  static TSuppressionArticle suppressions[NombreClassesSuppression] = {};
  return suppressions[indice];
}

bool EstDeClasseNommee(const TXiClientServeur_* table, std::string_view nom) {
  for (TClass c = table ? table->ClassType() : nullptr; c; c = c->Parent)
    if (c->Nom == nom) return true;
  return false;
}

TXiClientServeur_* TableNommee(TBaseXi& tables, std::string_view nom) {
  for (Integer i = 0; i < tables.NombreTables(); ++i)
    if (TXiClientServeur_* table = tables.GetTableParIndice(i); EstDeClasseNommee(table, nom)) return table;
  return nullptr;
}

}  // namespace

const std::string_view* ClassesSuppression() { return ClassesListees; }

TSuppressionArticle DefinirSuppression(std::string_view classeTable, TSuppressionArticle suppression) {
  for (Integer i = 0; i < NombreClassesSuppression; ++i)
    if (ClassesListees[i] == classeTable) return std::exchange(SuppressionDe(i), suppression);
  throw EArgumentException(u"Table sans suppression des articles listés : " + Utf8ToString(classeTable));
}

void SupprimerArticlesListes(TBaseXi& tables, const TParametresQuillary& jeu) {
  const TArticlesSupprimes& listes = *jeu.GetArticlesSupprimes();
  for (Integer i = 0; i < NombreClassesSuppression; ++i) {
    TXiClientServeur_* table = TableNommee(tables, ClassesListees[i]);
    if (!table || !table->IndexIdent()) continue;
    for (const auto& [nom, copie] : listes.Tables()) {
      if (!copie || !EstDeClasseNommee(copie.get(), ClassesListees[i])) continue;
      // The numbers first: a deletion may change the live table, never the copies.
      std::vector<Cardinal> idents;
      for (Cardinal numero : *copie) idents.push_back(copie->IdentDepuisNumero(numero));
      for (Cardinal ident : idents) {
        const Cardinal numero = ident == 0 ? 0 : table->NumeroDepuisIdent(ident);
        if (numero == 0) continue;
        const TSuppressionArticle supprimer = SuppressionDe(i);
        if (!supprimer)
          throw Exception(u"Aucun service de suppression pour la table " + Utf8ToString(ClassesListees[i]));
        supprimer(tables, *table, numero);
      }
    }
  }
}

void AppliquerSuppressions(TNetBase* base, TNetParametresQuillary* bloc) {
  if (!base || !bloc || !base->GetBaseXi()) return;
  const auto* jeu = dynamic_cast<const TParametresQuillary*>(bloc->GetParametres());
  if (!jeu || !VersionAvant(base->GetVersionFichier(), 11)) return;
  SupprimerArticlesListes(*base->GetBaseXi(), *jeu);
}

void Initialiser() {
  NetArticlesSupprimes::Initialiser();
  TNetParametresQuillary::DefinirContenu(&Lire, &Ecrire);
  NetBaseClientServeurVER::Services().AppliquerSuppressionsQuillary =
      [](TNetBaseClientServeurVER* base, TNetParametresQuillary* bloc) { AppliquerSuppressions(base, bloc); };
}

void Finaliser() {
  NetBaseClientServeurVER::Services().AppliquerSuppressionsQuillary = nullptr;
  TNetParametresQuillary::DefinirContenu(nullptr, nullptr);
}

}  // namespace ql::NetParametresKel_QuillaryContenu
