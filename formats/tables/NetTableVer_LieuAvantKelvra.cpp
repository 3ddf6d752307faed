#include "formats/tables/NetTableVer_LieuAvantKelvra.h"

#include "engine/base/NetBaseKel.h"
#include "engine/base/ServiceKel_Ville.h"
#include "engine/tables/BaseXi.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TXiLieu::TXiLieu(TXiDepartement* ADepartements, TXiPays* APays) : FDepartements(ADepartements), FPays(APays) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FVilles.Initialiser(false);
}

void TXiLieu::DeclarerReferences() {
  TXiClientServeur<TypeLieu>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
  DeclarerReference(u"NumeroPays", FPays, true);
}

void TXiLieu::ConvertirEnVille(Cardinal AIdentLieu, TBaseXi* ATables, Cardinal& ANumeroPays, Cardinal& ANumeroVille) {
  ANumeroVille = 0;
  const Cardinal numero = NumeroDepuisIdent(AIdentLieu);
  TypeLieu lieu;
  if (AIdentLieu == 0 || numero == 0 || !Lire(numero, lieu)) return;
  ANumeroPays = lieu.NumeroPays;
  if (FVilles.Contient(numero)) {
    ANumeroVille = FVilles.GetValeur(numero);
    return;
  }
  auto* villes = ATables ? ATables->GetTable<TXiVille>() : nullptr;
  if (villes) ANumeroVille = villes->ChercherParLibelleDepartement(lieu.Libelle, lieu.NumeroDepartement);
  if (ANumeroVille == 0) {
    if (IPtr<IServiceVille> service = GetServiceVille(ATables ? ATables->GetServices() : nullptr)) {
      try {
        service->Creer(lieu.Libelle, lieu.NumeroDepartement, ANumeroVille);
      } catch (Exception&) {
        ANumeroVille = 0;
      }
    }
  }
  FVilles.Associer(numero, ANumeroVille);
}

namespace NetTableVer_LieuAvantKelvra {

template <typename TypeNet>
using Conversion = Formats::TConversion<
    Formats::Copie<&TypeNet::Ident, &TypeLieu::Ident>,
    Formats::Reference<&TypeNet::IdentDepartement, &TypeLieu::NumeroDepartement, TXiDepartement,
                       Formats::TypeReference::Optionnelle>,
    Formats::Reference<&TypeNet::IdentPays, &TypeLieu::NumeroPays, TXiPays, Formats::TypeReference::Optionnelle>,
    Formats::Copie<&TypeNet::Libelle, &TypeLieu::Libelle>,
    Formats::Copie<&TypeNet::CodeCommuneInsee, &TypeLieu::CodeCommuneInsee>>;

using ParentVERAvant11 = TNetXiDeclareAncien<TypeLieu, TypeNetLieuVERAvant11_0_0, Conversion<TypeNetLieuVERAvant11_0_0>>;
using ParentVERAvant12 = TNetXiDeclareAncien<TypeLieu, TypeNetLieuVERAvant12_0_0, Conversion<TypeNetLieuVERAvant12_0_0>>;
using ParentVerAvantKelvra =
    TNetXiDeclareAncien<TypeLieu, TypeNetLieuVerAvantKelvra, Conversion<TypeNetLieuVerAvantKelvra>>;

}  // namespace NetTableVer_LieuAvantKelvra

QL_NET_TABLE(TNetLieuVERAvant11_0_0, NetTableVer_LieuAvantKelvra::ParentVERAvant11)
QL_NET_TABLE(TNetLieuVERAvant12_0_0, NetTableVer_LieuAvantKelvra::ParentVERAvant12)
QL_NET_TABLE(TNetLieuVerAvantKelvra, NetTableVer_LieuAvantKelvra::ParentVerAvantKelvra)

namespace NetTableVer_LieuAvantKelvra {

const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetLieuVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetLieuVERAvant12_0_0>},
    {3, 20, &TNetXi::Instancier<TNetLieuVerAvantKelvra>},
};
const Formats::TypeDeclarationFormat Declaration{u"LIEUVERAVANTKELVRA", u".LIE", &TXiLieu::ClassInfo, {}, Regles,
                                                 nullptr};

}  // namespace NetTableVer_LieuAvantKelvra

TNetXi* TInstanciateurLieuVerAvantKelvra::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  const Formats::TypeDeclarationFormat& declaration = NetTableVer_LieuAvantKelvra::Declaration;
  if (!Formats::ChoisirClasse(declaration, ABase->GetGenreFichier(), ABase->GetVersionDonnees(), false)) return nullptr;
  if (TBaseXi* tables = ABase->GetBaseXi(); tables && !tables->GetTable(TXiLieu::ClassInfo()))
    tables->AjouterTable(Construire<TXiLieu>(tables->GetTable<TXiDepartement>(), tables->GetTable<TXiPays>()));
  return Formats::Instancier(ABase, declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurLieuVerAvantKelvra::Declaration() {
  return NetTableVer_LieuAvantKelvra::Declaration;
}

void NetTableVer_LieuAvantKelvra::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurLieuVerAvantKelvra::Instancier);
}
void NetTableVer_LieuAvantKelvra::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
