#include "database/parameters/OutilsParametres.h"

#include "engine/base/NetParametresBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/tables/BaseXi.h"
#include "foundation/core/Type_Version.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/SysUtils.h"

namespace ql::OutilsParametres {

void LeverHorsLimites(Cardinal valeur) {
  throw ERangeError(String(SValeurHorsLimites) + u" : " + IntToStr(Int64(valeur)));
}

Cardinal IndiceVerifie(Cardinal valeur, Cardinal minimum, Cardinal maximum) {
  if (valeur < minimum || valeur > maximum) LeverHorsLimites(valeur);
  return valeur;
}

bool LireBooleen(IFormatter* lecteur) { return NetParametresBase::LireOctet(lecteur) != 0; }
Integer LireInteger(IFormatter* lecteur) {
  return static_cast<Integer>(NetParametresBase::LireCardinal(lecteur));
}
Cardinal LireCardinal(IFormatter* lecteur) { return NetParametresBase::LireCardinal(lecteur); }
Int64 LireInt64(IFormatter* lecteur) {
  Byte octets[8];
  NetParametresBase::LireOctets(lecteur, octets, 8);
  return PrendreLE<Int64>(octets);
}
Double LireDouble(IFormatter* lecteur) { return NetParametresBase::LireDateHeure(lecteur).Valeur; }
TDateTime LireDateHeure(IFormatter* lecteur) { return NetParametresBase::LireDateHeure(lecteur); }
String LireChaine(IFormatter* lecteur) { return NetParametresBase::LireChaine(lecteur); }
void EcrireBooleen(IFormatter* ecrivain, bool valeur) { ecrivain->EcrireBoolean(valeur); }

bool VersionAvant(const TypeVersion& version, Byte majeure) {
  if (version.Numeros.empty()) return false;
  return Type_Version::VersionInferieure(version,
                                         Type_Version::FabriqueVersion({majeure, 0, 0, 0}, u""));
}

bool VersionAvant(const TypeVersion& version, const std::vector<Byte>& numeros) {
  if (version.Numeros.empty()) return false;
  return Type_Version::VersionInferieure(version, Type_Version::FabriqueVersion(numeros, u""));
}

Integer CodeProduit(const TNetParametresBaseKelvra& bloc) {
  INetBaseParametres* parametres = NetParametresBaseKelvra::ParametresDe(bloc.GetNetBase());
  return parametres ? parametres->GetCodeProduit() : 0;
}

TParametresBase* ChercherParametres(TBaseXi* tables, TClass classe) {
  if (!tables) return nullptr;
  for (Integer i = 0; i < tables->NombreParametres(); ++i) {
    TParametresBase* parametres = tables->GetParametresParIndice(i);
    if (parametres && parametres->ClassType() == classe) return parametres;
  }
  return nullptr;
}

}  // namespace ql::OutilsParametres
