#include "foundation/containers/Codage.h"

#include "platform/rtl/Aleatoire.h"

namespace ql {

String TCustomCodage::GetRandomString(Integer ANombreCaracteres, bool ASansRepetition,
                                      bool AMelangerMinEtMaj, bool AAvecChiffres) {
  String alphabet(Majuscules);
  if (AAvecChiffres) alphabet += Chiffres;
  if (AMelangerMinEtMaj) alphabet += Minuscules;
  const bool sansRepetition =
      ASansRepetition && ANombreCaracteres < static_cast<Integer>(alphabet.size());
  String code;
  for (Integer i = 0; i < ANombreCaracteres; ++i) {
    Char c;
    do {
      c = alphabet[Aleatoire::EntierCryptographique(static_cast<Cardinal>(alphabet.size()))];
    } while (sansRepetition && code.find(c) != String::npos);
    code += c;
  }
  return code;
}

}  // namespace ql
