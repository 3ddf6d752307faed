#include "tables/tables/UtilitaireFormatage.h"

#include <array>
#include <cstdint>

#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace UtilitaireFormatage {
using S = TFontStyle;
// The font-style choice list of the print options, by position.
const std::array<TFontStyles, 8> StylesPolice = {
    TFontStyles{},          TFontStyles{S::fsItalic},
    TFontStyles{S::fsBold}, TFontStyles{S::fsBold, S::fsItalic},
    TFontStyles{S::fsUnderline}, TFontStyles{S::fsItalic, S::fsUnderline},
    TFontStyles{S::fsBold, S::fsUnderline}, TFontStyles{S::fsBold, S::fsItalic, S::fsUnderline}};

// The word beginnings before which French elides.
constexpr StringView DebutsElision[22] = {u"a", u"à", u"â", u"ä", u"e", u"é", u"è", u"ê", u"ë", u"i", u"î",
                                          u"ï", u"o", u"ô", u"ö", u"ò", u"u", u"û", u"ü", u"ù", u"y", u"h"};
}  // namespace UtilitaireFormatage

String TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(const String& ANoTelephone) {
  String numero = Trim(ANoTelephone);
  if (!numero.empty() && numero.size() < 12) numero.append(12 - numero.size(), u' ');
  return numero;
}

String TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(const String& ANoTelephone) {
  const String numero = Trim(ANoTelephone);
  if (numero.empty() || ANoTelephone.size() > 10) return numero;
  return Copy(numero, 1, 2) + u" " + Copy(numero, 3, 2) + u" " + Copy(numero, 5, 2) + u" " + Copy(numero, 7, 2) +
         u" " + Copy(numero, 9, 2);
}

String TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                              bool AAvecIndicatif) {
  const String numero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (numero.empty()) return numero;
  const String indicatif = Trim(ATelephonePortable.Indicatif);
  return AAvecIndicatif && !indicatif.empty() ? u"(" + indicatif + u") " + numero : numero;
}

String TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const String& AStrTelephone) {
  String numero;
  for (Char c : Trim(AStrTelephone))
    if (c != u' ' && c != u'.' && c != u'/' && c != u'-') numero.push_back(c);
  return numero;
}

String TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
  if (AAvecChiffre) return AAvecAnnee ? u"dd/mm/yy" : u"dd/mm";
  return AAvecAnnee ? u"dd mmm yy" : u"dd mmm";
}

String TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee) { return AAvecAnnee ? u"dd mmmmm yyyy" : u"dd mmmmm"; }

String TUtilitaireDate::GetFormatDatePourComparaison(bool AAvecHeure) { return AAvecHeure ? u"yyyymmddhhnn" : u"yyyymmdd"; }

String TUtilitaireChaine::EnleveRetourChariot(const String& AChaine) {
  return StringReplace(AChaine, u"\r\n", u" ", ReplaceFlags::All);
}

String TUtilitaireChaine::StrIntegerToCompare(Integer AValeur, Integer ALongueur) {
  String texte = IntToStr(AValeur);
  if (Integer(texte.size()) < ALongueur) texte.insert(0, std::size_t(ALongueur) - texte.size(), u'0');
  return texte;
}

String TUtilitaireChaine::StrIntegerToInverseCompare(Integer AValeur) {
  // In 64 bits: a negative value gives its true difference instead of wrapping round.
  return IntToStr(Int64(INT32_MAX) - Int64(AValeur));
}

bool TUtilitaireChaine::CommenceParUneVoyelleOuH(const String& AChaine) {
  for (StringView debut : UtilitaireFormatage::DebutsElision)
    if (AChaine.starts_with(debut) || AChaine.starts_with(AnsiUpperCase(debut))) return true;
  return false;
}

bool LibellesDifferents(const String& ALibelle1, const String& ALibelle2) {
  return !OutilsTables::MemeTexteTolerant(Trim(ALibelle1), Trim(ALibelle2));
}

void AjouterAvecSeparateur(String& AListe, const String& AElement, const String& ASeparateur) {
  if (AListe.empty())
    AListe = AnsiUpperCase(Copy(AElement, 1, 1)) + Copy(AElement, 2, Integer(AElement.size()));
  else
    AListe += ASeparateur + AElement;
}

void AjouterNombreEtLibelle(String& AListe, Integer ANombre, const String& ALibelleSingulier,
                            const String& ALibellePluriel, const String& ASeparateur) {
  const String element = IntToStr(ANombre) + u" " + (ANombre == 0 || ANombre == 1 ? ALibelleSingulier : ALibellePluriel);
  AListe = AListe.empty() ? element : AListe + ASeparateur + element;
}

TFontStyles StylePoliceDepuisIndex(Integer AIndex) {
  if (AIndex < 0 || AIndex >= Integer(UtilitaireFormatage::StylesPolice.size())) return TFontStyles{};
  return UtilitaireFormatage::StylesPolice[std::size_t(AIndex)];
}

Integer IndexDepuisStylePolice(TFontStyles AStyle) {
  for (std::size_t i = 0; i < UtilitaireFormatage::StylesPolice.size(); ++i)
    if (UtilitaireFormatage::StylesPolice[i] == AStyle) return Integer(i);
  return 0;
}

}  // namespace ql
