#include "formats/tables/NetTableKel_Groupe.h"

#include "database/services/ServiceKel_Groupe.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {

namespace NetTableKel_Groupe {

using F = Formats::TContexteConversion;
using M = TypeGroupe;
using OG = TypeOrigineCreationGroupe;

TXiGroupe* Groupes(F& c) { return static_cast<TXiGroupe*>(c.Fichier->GetTable()); }
OG OrigineDepuisNom(const String& ANom) { return TXiGroupe::NomVide(ANom) ? OG::OCGr_Vide : OG::OCGr_Utilisateur; }

void SansMAJAuto(const TypeNetGroupeAvant21&, M& m, F&) { m.MAJAutoDepuisTym = false; }

// A timetabling base names the group after its timetabling name; its own name, when it has
// none, is the timetabling one, made unique among the groups read so far.
void DepuisTYM(const TypeNetGroupeTYMAvantKelvra& n, M& m, F& c) {
  m.Ident = n.Ident;
  String nom;
  const auto nomLu = n.Nom;  // a packed record's fields are copied, never bound
  Formats::Valeur::Lire(nomLu, nom);
  m.OrigineCreation = OrigineDepuisNom(nom);
  m.NomTym = nom;
  const auto nomVERDANE = n.NomVERDANE;
  Formats::Valeur::Lire(nomVERDANE, m.NomVERDANE);
  if (Trim(m.NomVERDANE).empty()) m.NomVERDANE = m.NomTym;
  m.NomVERDANE = Groupes(c)->ConstruireNomVERDANEUnique(m.NomVERDANE, 0);
  m.CreeDansTym = true;
  m.Effectif = n.Effectif;
  m.CreeParRepartition = n.CreeParRepartition;
  const auto nomGroupeGEP = n.NomGroupeGEP;
  Formats::Valeur::Lire(nomGroupeGEP, m.NomGroupeGEP);
  m.MAJAutoDepuisTym = false;
}

// A product base before the family format names the group after its own name; the timetabling
// name is made unique among the groups read so far.
template <typename N>
void DepuisVER(const N& n, M& m, F& c) {
  m.Ident = n.Ident;
  const auto nom = n.Nom;
  Formats::Valeur::Lire(nom, m.NomVERDANE);
  m.OrigineCreation = OrigineDepuisNom(m.NomVERDANE);
  m.NomTym = Groupes(c)->ConstruireNomTymUnique(m.NomVERDANE, 0);
  m.CreeDansTym = false;
  const auto genre = n.GenreNotation;
  Formats::Valeur::Lire(genre, m.GenreNotation);
  m.Visible = true;
  m.MAJAutoDepuisTym = false;
}
void NomSCONET(const TypeNetGroupeVERAvantKelvra& n, M& m, F&) {
  const auto nom = n.NomSCONET;
  Formats::Valeur::Lire(nom, m.NomGroupeGEP);
}

// A group of a teacher grade file is an extracted one when read or created.
void DepuisQuillary(const TypeNetGroupeQuillaryVERAvant11_0_0& n, M& m, F& c) {
  m.Ident = n.Ident;
  const auto nom = n.Nom;
  Formats::Valeur::Lire(nom, m.NomVERDANE);
  m.OrigineCreation = OrigineDepuisNom(m.NomVERDANE);
  m.NomTym = Groupes(c)->ConstruireNomTymUnique(m.NomVERDANE, 0);
  const auto genre = n.GenreNotation;
  Formats::Valeur::Lire(genre, m.GenreNotation);
  m.EstExtrait = n.EstExtrait;
  m.Visible = n.Visible;
  m.MAJAutoDepuisTym = false;
  if (c.Commande == TypeNetCommande::C) m.EstExtrait = true;
}

template <typename N>
using ConversionFamille = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>,
    Formats::Copie<&N::NomTYM, &M::NomTym>, Formats::Copie<&N::NomVERDANE, &M::NomVERDANE>,
    Formats::Copie<&N::CreeDansTYM, &M::CreeDansTym>, Formats::Copie<&N::Effectif, &M::Effectif>,
    Formats::Copie<&N::CreeParRepartition, &M::CreeParRepartition>,
    Formats::Reference<&N::IdentNiveau, &M::NumeroNiveau, TXiNiveau, Formats::TypeReference::Optionnelle>,
    Formats::Reference<&N::IdentContrat, &M::NumeroContrat, TXiContrat, Formats::TypeReference::Optionnelle>,
    Formats::Copie<&N::GenreNotation, &M::GenreNotation>,
    Formats::Reference<&N::IdentGroupeGEP, &M::NumeroGroupeGEP, TXiGroupeGEP, Formats::TypeReference::Optionnelle>,
    Formats::Copie<&N::NomGroupeGEP, &M::NomGroupeGEP>>;
using ConversionCourante =
    Formats::TConversion<ConversionFamille<TypeNetGroupe>,
                         Formats::Copie<&TypeNetGroupe::MAJAutoDepuisTYM, &M::MAJAutoDepuisTym>>;
using ConversionAvant21 =
    Formats::TConversion<ConversionFamille<TypeNetGroupeAvant21>, Formats::Perso<&SansMAJAuto>>;

using NT = TypeNetGroupeTYMAvantKelvra;
using ConversionTYMAvantKelvra = Formats::TConversion<
    Formats::Perso<&DepuisTYM>,
    Formats::Reference<&NT::IdentNiveau, &M::NumeroNiveau, TXiNiveau, Formats::TypeReference::Optionnelle>,
    Formats::Reference<&NT::IdentGroupeGEP, &M::NumeroGroupeGEP, TXiGroupeGEP, Formats::TypeReference::Optionnelle>,
    Formats::Reference<&NT::IdentContrat, &M::NumeroContrat, TXiContrat, Formats::TypeReference::Optionnelle>>;
using ConversionVERAvantKelvra = Formats::TConversion<Formats::Perso<&DepuisVER<TypeNetGroupeVERAvantKelvra>>,
                                                      Formats::Perso<&NomSCONET>>;

// A TConversion is itself a verb list: the family's lists nest.
using ParentCourant = TNetXiDeclare<M, TypeNetGroupe, ConversionCourante>;
using ParentAvant21 = TNetXiDeclareAncien<M, TypeNetGroupeAvant21, ConversionAvant21>;
using ParentTYMAvantKelvra = TNetXiDeclareAncien<M, NT, ConversionTYMAvantKelvra>;
using ParentVERAvantKelvra = TNetXiDeclareAncien<M, TypeNetGroupeVERAvantKelvra, ConversionVERAvantKelvra>;
using ParentVERAvant12 =
    TNetXiDeclareAncien<M, TypeNetGroupeVERAvant12_0_0,
                        Formats::TConversion<Formats::Perso<&DepuisVER<TypeNetGroupeVERAvant12_0_0>>>>;
using ParentVERAvant11 =
    TNetXiDeclareAncien<M, TypeNetGroupeVERAvant11_0_0,
                        Formats::TConversion<Formats::Perso<&DepuisVER<TypeNetGroupeVERAvant11_0_0>>>>;
using ParentQuillaryVERAvant11 = TNetXiDeclareAncien<M, TypeNetGroupeQuillaryVERAvant11_0_0,
                                                     Formats::TConversion<Formats::Perso<&DepuisQuillary>>>;

}  // namespace NetTableKel_Groupe

QL_NET_TABLE(TNetGroupe, NetTableKel_Groupe::ParentCourant)
QL_NET_TABLE(TNetGroupeAvant21, NetTableKel_Groupe::ParentAvant21)
QL_NET_TABLE_UN_PAR_UN(TNetGroupeTYMAvantKelvra, NetTableKel_Groupe::ParentTYMAvantKelvra)
QL_NET_TABLE_UN_PAR_UN(TNetGroupeVERAvantKelvra, NetTableKel_Groupe::ParentVERAvantKelvra)
QL_NET_TABLE_UN_PAR_UN(TNetGroupeVERAvant12_0_0, NetTableKel_Groupe::ParentVERAvant12)
QL_NET_TABLE_UN_PAR_UN(TNetGroupeVERAvant11_0_0, NetTableKel_Groupe::ParentVERAvant11)
QL_NET_TABLE_UN_PAR_UN(TNetGroupeQuillaryVERAvant11_0_0, NetTableKel_Groupe::ParentQuillaryVERAvant11)

namespace NetTableKel_Groupe {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 20, &TNetXi::Instancier<TNetGroupeTYMAvantKelvra>},
    {3, 11, &TNetXi::Instancier<TNetGroupeQuillaryVERAvant11_0_0>, true},
    {3, 11, &TNetXi::Instancier<TNetGroupeVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetGroupeVERAvant12_0_0>},
    {3, 20, &TNetXi::Instancier<TNetGroupeVERAvantKelvra>},
    {Formats::TousGenres, 21, &TNetXi::Instancier<TNetGroupeAvant21>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxGroupe>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"GROUPE", u".GRO", &TXiGroupe::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetGroupe>, &Gestionnaire};

}  // namespace NetTableKel_Groupe

TNetXi* TInstanciateurGroupe::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Groupe::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurGroupe::Declaration() { return NetTableKel_Groupe::Declaration; }

void NetTableKel_Groupe::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurGroupe::Instancier);
}
void NetTableKel_Groupe::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxGroupe::CreerArticlesReserves(bool ASansCreation) {
  using OG = TypeOrigineCreationGroupe;
  TXiGroupe* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiGroupe>() : nullptr;
  if (!table) return;
  Cardinal numero = table->ChercherParOrigineCreation(OG::OCGr_Vide);
  if (numero == 0) {
    numero = table->ChercherParNomTYM(String());
    if (numero == 0) numero = table->ChercherParNomVERDANE(String());
    if (numero == 0 && !ASansCreation) {
      Garder([&] {
        Cardinal cree = 0;
        if (const IPtr<IServiceGroupe> service = GetServiceGroupe(GetServices())) {
          service->Creer(String(), false, false, cree);
          numero = cree;
        }
      });
    }
    if (numero != 0 && !ASansCreation) {
      TypeGroupe g;
      table->Lire(numero, g);
      g.OrigineCreation = OG::OCGr_Vide;
      g.NomTym.clear();
      g.NomVERDANE.clear();
      table->Modifier(numero, g);
    }
  }
  table->SetNumeroGroupeVide(numero);
}

}  // namespace ql
