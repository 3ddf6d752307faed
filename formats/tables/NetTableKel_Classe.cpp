#include "formats/tables/NetTableKel_Classe.h"

#include "database/services/ServiceKel_Classe.h"
#include "engine/base/NetBaseKel.h"
#include "engine/base/NetBaseMonoFichier.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_Filiere.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {

namespace NetTableKel_Classe {

using F = Formats::TContexteConversion;
using N = TypeNetClasse;
using NT = TypeNetClasseTYMAvantKelvra;
using M = TypeClasse;
using Formats::Copie;
using Formats::Perso;
using Formats::Reference;
constexpr auto Optionnelle = Formats::TypeReference::Optionnelle;

// The level and the transcript template: mandatory when a record is modified, optional when it
// is created. Written, they are optional for the empty class (the only class without them); the
// conversion knows the class by its origin, having no record number.
template <auto ChampNet, auto ChampMem, typename TableY>
struct ReferenceSaufCreation {
  static void Lire(const N& n, M& m, F& c) {
    m.*ChampMem = TNetBaseMonoFichier::IdentVersNumero(c.Table(TableY::ClassInfo()), n.*ChampNet,
                                                       c.Commande == TypeNetCommande::M, 0, false, c.Erreur,
                                                       c.Fichier->GetTable());
  }
  static void Ecrire(const M& m, N& n, F& c) {
    const bool obligatoire =
        c.Commande != TypeNetCommande::C && m.OrigineCreation != TypeOrigineCreationClasse::OCCL_Vide;
    n.*ChampNet = TNetBaseMonoFichier::NumeroVersIdent(c.Table(TableY::ClassInfo()), m.*ChampMem, obligatoire, 0,
                                                       false, c.Erreur, c.Fichier->GetTable());
  }
};

// Fields the file does not hold: every class read is visible, a created one not extracted
// after the baccalaureate; whether it is extracted is left as it is.
void Visible(const N&, M& m, F& c) {
  m.Visible = true;
  if (c.Commande == TypeNetCommande::C) m.EstExtraitPostBac = false;
}

using ConversionCourante = Formats::TConversion<
    Copie<&N::Ident, &M::Ident>, Copie<&N::OrigineCreation, &M::OrigineCreation>, Copie<&N::Nom, &M::Nom>,
    Reference<&N::IdentCalendrier, &M::NumeroCalendrier, TXiCalendrier, Optionnelle>,
    Copie<&N::GenreNotation, &M::GenreNotation>,
    ReferenceSaufCreation<&N::IdentNiveau, &M::NumeroNiveau, TXiNiveau>,
    Reference<&N::IdentProfPrincipal, &M::NumeroProfPrincipal, TXiProfesseur, Optionnelle>,
    Reference<&N::IdentProfPrincipal2, &M::NumeroProfPrincipal2, TXiProfesseur, Optionnelle>,
    Copie<&N::BulletinPersonnalise, &M::BulletinPersonnalise>, Copie<&N::RelevePersonnalise, &M::RelevePersonnalise>,
    Reference<&N::IdentExamenScolaire, &M::NumeroExamenScolaire, TXiExamenScolaire, Optionnelle>,
    Reference<&N::IdentFiliere, &M::NumeroFiliere, TXiFiliere, Optionnelle>, Copie<&N::Infos, &M::Infos>,
    Copie<&N::Effectif, &M::Effectif>,
    Reference<&N::IdentDivisionGEP, &M::NumeroDivisionGEP, TXiDivisionGEP, Optionnelle>,
    Copie<&N::NomDivisionGEP, &M::NomDivisionGEP>,
    Reference<&N::IdentEtablissementBase, &M::NumeroEtablissementBase, TXiEtablissementBase>,
    Copie<&N::Couleur, &M::Couleur>, Reference<&N::IdentContraintes, &M::NumeroContraintes, TXiContraintesClasse>,
    Copie<&N::DatesSaisieOrientations, &M::DatesSaisieOrientations>,
    Copie<&N::PublierSaisieOrientations, &M::PublierSaisieOrientations>, Copie<&N::PublierBrevet, &M::PublierBrevet>,
    Copie<&N::DatePublierBrevet, &M::DatePublierBrevet>, Copie<&N::PublierCompetence, &M::PublierCompetence>,
    Copie<&N::DatePublierCompetence, &M::DatePublierCompetence>,
    ReferenceSaufCreation<&N::IdentMaquetteReleve, &M::NumeroMaquetteReleve, TXiMaquetteReleve>,
    Copie<&N::SuffixePourGroupe, &M::SuffixePourGroupe>, Perso<&Visible>>;

// Timetabling bases name the "not yet designated" teacher where a class has no main teacher.
void SansProfNonDesigne(const NT&, M& m, F& c) {
  auto* profs = dynamic_cast<TXiProfesseur*>(c.Table(TXiProfesseur::ClassInfo()));
  const Cardinal nonDesigne = profs ? profs->NumeroProfesseurNonDesigne() : 0;
  if (nonDesigne == 0) return;
  if (m.NumeroProfPrincipal == nonDesigne) m.NumeroProfPrincipal = 0;
  if (m.NumeroProfPrincipal2 == nonDesigne) m.NumeroProfPrincipal2 = 0;
}

using ConversionTYMAvantKelvra = Formats::TConversion<
    Copie<&NT::Ident, &M::Ident>, Copie<&NT::Nom, &M::Nom>, Copie<&NT::Infos, &M::Infos>,
    Copie<&NT::Effectif, &M::Effectif>,
    Reference<&NT::IdentCalendrier, &M::NumeroCalendrier, TXiCalendrier, Optionnelle>,
    Reference<&NT::IdentNiveau, &M::NumeroNiveau, TXiNiveau, Optionnelle>,
    Reference<&NT::IdentProfPrincipal, &M::NumeroProfPrincipal, TXiProfesseur>,
    Reference<&NT::IdentProfPrincipal2, &M::NumeroProfPrincipal2, TXiProfesseur>, Perso<&SansProfNonDesigne>,
    Reference<&NT::IdentDivisionGEP, &M::NumeroDivisionGEP, TXiDivisionGEP, Optionnelle>,
    Copie<&NT::NomDivisionGEP, &M::NomDivisionGEP>,
    Reference<&NT::IdentEtablissement, &M::NumeroEtablissementBase, TXiEtablissementBase>,
    Copie<&NT::Couleur, &M::Couleur>, Reference<&NT::IdentContraintes, &M::NumeroContraintes, TXiContraintesClasse>>;

using ParentCourant = TNetXiDeclare<M, N, ConversionCourante>;
using ParentTYMAvantKelvra = TNetXiDeclareAncien<M, NT, ConversionTYMAvantKelvra>;

}  // namespace NetTableKel_Classe

QL_NET_TABLE(TNetClasse, NetTableKel_Classe::ParentCourant)

// The transcript templates' initial records exist before the classes of a timetabling base
// are read.
class TNetClasseTYMAvantKelvra : public NetTableKel_Classe::ParentTYMAvantKelvra {
  QL_OBJET_SERIALISABLE(TNetClasseTYMAvantKelvra, NetTableKel_Classe::ParentTYMAvantKelvra)

 public:
  using TParentNet = NetTableKel_Classe::ParentTYMAvantKelvra;
  using TParentNet::TParentNet;

 protected:
  void AvantLecture(IPtr<IErreur>& AErreur) override {
    TParentNet::AvantLecture(AErreur);
    if (TBaseXi* tables = GetBaseXi()) tables->CreerArticlesInitiaux(TXiMaquetteReleve::ClassInfo(), false);
  }
};

namespace NetTableKel_Classe {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
// Product bases before 20 and timetabling bases before 16 need conversions not built yet
// (historic classes, council dates, constraints made from the class): no file for them.
const Formats::TypeRegleFormat Regles[] = {
    {3, 20, nullptr},
    {2, 16, nullptr},
    {2, 20, &TNetXi::Instancier<TNetClasseTYMAvantKelvra>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxClasse>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"CLASSE", u".CLA", &TXiClasse::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetClasse>, &Gestionnaire};

}  // namespace NetTableKel_Classe

TNetXi* TInstanciateurClasse::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Classe::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurClasse::Declaration() { return NetTableKel_Classe::Declaration; }

void NetTableKel_Classe::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurClasse::Instancier);
}
void NetTableKel_Classe::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxClasse::CreerArticlesReserves(bool ASansCreation) {
  TXiClasse* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiClasse>() : nullptr;
  if (!table) return;
  Cardinal numero = table->ChercherClasseVide();
  if (numero == 0) {
    numero = table->ChercherParNom(String());
    if (numero == 0 && !ASansCreation)
      Garder([&] {
        if (const IPtr<IServiceClasse> service = GetServiceClasse(GetServices())) {
          Cardinal cree = 0;
          service->Creer(String(), true, cree);
          numero = cree;
        }
      });
    if (numero != 0 && !ASansCreation) {
      // Not guarded: a class that cannot be read or written back ends the run.
      TypeClasse c;
      table->Lire(numero, c);
      c.OrigineCreation = TypeOrigineCreationClasse::OCCL_Vide;
      table->Modifier(numero, c);
    }
  }
  ArticleInitialTraite(ASansCreation, numero);
  table->SetNumeroClasseVide(numero);
}

}  // namespace ql
