#include "print/frame/EcnInfosCreationService.h"

#include <algorithm>

#include "database/base/BaseXiVer.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

namespace EcnInfosCreationService {

Possede<TXiInfosCreationService>& ListeCourante() {
  static Possede<TXiInfosCreationService> liste;
  return liste;
}

void CreerListe() { ListeCourante().reset(Construire<TXiInfosCreationService>()); }
void LibererListe() { ListeCourante().reset(); }
void Finaliser() { LibererListe(); }
TXiInfosCreationService* Liste() { return ListeCourante().get(); }

Cardinal RangDeNumero(TXi& ATable, Cardinal ANumero) {
  if (ANumero == 0 || !ATable.ArticleExiste(ANumero)) return 0;
  const Integer r = ATable.IndexCreation()->RangDeNumero(ANumero);
  return r > 0 ? static_cast<Cardinal>(r) : 0;
}

Cardinal NumeroDeRang(TXi& ATable, Cardinal ARang) {
  if (ARang == 0 || ARang > static_cast<Cardinal>(ATable.NombreArticles())) return 0;
  return ATable.IndexCreation()->NumeroDeRang(static_cast<Integer>(ARang));
}

void AjouterServiceCree(TBaseXiVer& ABase) {
  TXiInfosCreationService* liste = Liste();
  if (!liste) return;
  TypeService service;
  const Cardinal numero = ABase.XiService->Courant()->Numero();
  if (!ABase.XiService->Lire(numero, service)) return;
  TypeInfosCreationService infos;
  infos.NumeroService = numero;
  infos.RangProfesseur = RangDeNumero(*ABase.XiProfesseur, service.NumeroProfesseur);
  infos.RangClasse = RangDeNumero(*ABase.XiClasse, service.NumeroClasse);
  infos.RangGroupe = RangDeNumero(*ABase.XiGroupe, service.NumeroGroupe);
  infos.RangMatiere = RangDeNumero(*ABase.XiMatiere, service.NumeroMatiere);
  liste->Creer(infos);
}

Integer NombreInfos() { return Liste() ? Liste()->NombreArticles() : 0; }

Cardinal DernierNumero() {
  Cardinal dernier = 0;
  if (const TXiInfosCreationService* liste = Liste())
    for (Cardinal n : *liste) dernier = std::max(dernier, n);
  return dernier;
}

bool LireInfos(Cardinal ANumero, TypeInfosCreationService& AInfos) {
  return Liste() && Liste()->Lire(ANumero, AInfos);
}

}  // namespace EcnInfosCreationService

}  // namespace ql
