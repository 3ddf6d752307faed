#include "ui/graphics/OvConstantes.h"

#include <array>

#include "platform/rtl/ChainesRessources.h"

namespace ql::OvConstantes {

QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurGris, u"Souris");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurArdoise, u"Ardoise");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurTomette, u"Tomette");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurOlive, u"Olive");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurCaramel, u"Caramel");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurIris, u"Iris");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurMenthe, u"Menthe");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurGivre, u"Givré");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurViolette, u"Violette");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurChocolat, u"Chocolat");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurNoisette, u"Noisette");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurAmande, u"Amande");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurBonbon, u"Bonbon");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurMauve, u"Mauve");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurBleuet, u"Bleuet");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurMandarine, u"Mandarine");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurPrairie, u"Prairie");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurFraise, u"Fraise");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurChamois, u"Chamois");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurBanquise, u"Banquise");
QL_RESOURCESTRING(OvConstantes_RS_OvConstantesCouleurAzur, u"Azur");

namespace {
std::array<TJeuxCouleurs, NombreJeuxCouleurs>& Jeux() {
  static std::array<TJeuxCouleurs, NombreJeuxCouleurs> jeux = {{
      {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D, u"Souris"},
      {0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51, u"Ardoise"},
      {0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773, u"Tomette"},
      {0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663, u"Olive"},
      {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99, u"Caramel"},
      {0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A, u"Iris"},
      {0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322, u"Menthe"},
      {0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017, u"Givré"},
      {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D, u"Violette"},
      {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73, u"Chocolat"},
      {0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664, u"Noisette"},
      {0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B, u"Amande"},
      {0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC, u"Bonbon"},
      {0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285, u"Mauve"},
      {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00, u"Bleuet"},
      {0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC, u"Mandarine"},
      {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901, u"Prairie"},
      {0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899, u"Fraise"},
      {0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C, u"Chamois"},
      {0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902, u"Banquise"},
      {0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300, u"Azur"},
  }};
  return jeux;
}
}  // namespace

void Initialiser() {
  static const TResStringRec* const noms[NombreJeuxCouleurs] = {
      &OvConstantes_RS_OvConstantesCouleurGris,
      &OvConstantes_RS_OvConstantesCouleurArdoise,
      &OvConstantes_RS_OvConstantesCouleurTomette,
      &OvConstantes_RS_OvConstantesCouleurOlive,
      &OvConstantes_RS_OvConstantesCouleurCaramel,
      &OvConstantes_RS_OvConstantesCouleurIris,
      &OvConstantes_RS_OvConstantesCouleurMenthe,
      &OvConstantes_RS_OvConstantesCouleurGivre,
      &OvConstantes_RS_OvConstantesCouleurViolette,
      &OvConstantes_RS_OvConstantesCouleurChocolat,
      &OvConstantes_RS_OvConstantesCouleurNoisette,
      &OvConstantes_RS_OvConstantesCouleurAmande,
      &OvConstantes_RS_OvConstantesCouleurBonbon,
      &OvConstantes_RS_OvConstantesCouleurMauve,
      &OvConstantes_RS_OvConstantesCouleurBleuet,
      &OvConstantes_RS_OvConstantesCouleurMandarine,
      &OvConstantes_RS_OvConstantesCouleurPrairie,
      &OvConstantes_RS_OvConstantesCouleurFraise,
      &OvConstantes_RS_OvConstantesCouleurChamois,
      &OvConstantes_RS_OvConstantesCouleurBanquise,
      &OvConstantes_RS_OvConstantesCouleurAzur};
  for (std::size_t i = 0; i < Jeux().size(); ++i) Jeux()[i].Nom = LoadResString(*noms[i]);
}

const TJeuxCouleurs& JeuCouleurs(int numero) {
  if (numero < 0 || numero >= NombreJeuxCouleurs) numero = JeuCouleursGris;
  return Jeux()[static_cast<std::size_t>(numero)];
}

}  // namespace ql::OvConstantes
