#include "database/NetParametresKel_Quillary.h"

#include "database/NetArticlesSupprimes.h"
#include "database/OutilsParametres.h"
#include "database/ParametresKel_Quillary.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/OctetsLE.h"

namespace ql::NetParametresKel_Quillary {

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
  Possede<TCompteurIdentBaseDOrigine> sansJeu;
  CompteursDe(jeu, sansJeu)->Deserialiser(f, TFSComplet::Format());
  const Possede<TNetArticlesSupprimes> articles(Construire<TNetArticlesSupprimes>(bloc.GetNetBase()));
  articles->Deserialiser(f, TFSComplet::Format());
  const bool modifiee = LireBooleen(f);
  const TDateTime dateExport = LireDateHeure(f);
  if (jeu) {
    articles->Restituer(*jeu->GetArticlesSupprimes());
    jeu->SetBaseProfModifiee(modifiee);
    jeu->SetDateExport(dateExport);
  }
  NetParametresBase::LireMarqueSection(f);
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

void Initialiser() {
  NetArticlesSupprimes::Initialiser();
  TNetParametresQuillary::DefinirContenu(&Lire, &Ecrire);
}

void Finaliser() { TNetParametresQuillary::DefinirContenu(nullptr, nullptr); }

}  // namespace ql::NetParametresKel_Quillary
