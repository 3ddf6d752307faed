// The services a merge of teacher grade files created in the school base, kept while the merge
// runs (the merge fills it; its report window and its print read it).
#pragma once

#include "engine/tables/Xi.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TBaseXiVer;
class TXi;

struct TypeInfosCreationService {
  Cardinal RangProfesseur = 0;
  Cardinal RangClasse = 0;  // 0: no class
  Cardinal RangGroupe = 0;  // 0: no group
  Cardinal RangMatiere = 0;
  Cardinal NumeroService = 0;
};
QL_RECORD(TypeInfosCreationService, RangProfesseur, RangClasse, RangGroupe, RangMatiere, NumeroService)

class TXiInfosCreationService : public TXiC<TypeInfosCreationService> {
  QL_CLASS(TXiInfosCreationService, TXiC<TypeInfosCreationService>)
};

namespace EcnInfosCreationService {
// The process-wide list: made empty (a previous one freed), nil when none.
void CreerListe();
void LibererListe();
TXiInfosCreationService* Liste();
// Appends the service on which the base's services cursor stands.
void AjouterServiceCree(TBaseXiVer& ABase);
Integer NombreInfos();
// The highest record number in use (0 for none): the rows of the print go up to it.
Cardinal DernierNumero();
// False when there is no list or no record of that number.
bool LireInfos(Cardinal ANumero, TypeInfosCreationService& AInfos);
// A record's rank in its table (from 1, in record-number order; 0 for none) and back.
Cardinal RangDeNumero(TXi& ATable, Cardinal ANumero);
Cardinal NumeroDeRang(TXi& ATable, Cardinal ARang);
void Finaliser();
}  // namespace EcnInfosCreationService

}  // namespace ql
