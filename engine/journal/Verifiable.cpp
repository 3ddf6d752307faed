#include "engine/journal/Verifiable.h"

namespace ql {

// ---- TCustomVerifiable ----

TCustomVerifiable::~TCustomVerifiable() = default;

TCustomTracable& TCustomVerifiable::Tracage() {
  if (!FTracage) FTracage = CreerPossede<TCustomTracable>();
  return *FTracage;
}

bool TCustomVerifiable::TracageActif(TCustomTraceur* ATraceur) {
  return Tracage().GetTracable() && ATraceur && ATraceur->GetActif();
}

void TCustomVerifiable::SetVerificationActive(bool AValeur) {
  if (AValeur == FVerificationActive) return;
  FVerificationActive = AValeur;
  if (FOnChangementVerification) FOnChangementVerification(this);
}

void TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur, String& ATexte) {
  ATexte.clear();
  if (!TracageActif(ATraceur)) return;
  ATexte = ATraceur->TracerAttribut(u"VerificationActive", FVerificationActive ? u"True" : u"False");
  ATexte += ATraceur->TracerAttribut(u"Options ", TChaineVerification::StrOptionsVerification(Options));
}

void TCustomVerifiable::Tracer(Integer ANiveau, TCustomTraceur* ATraceur, String& ATexte) {
  ATexte.clear();
  if (!TracageActif(ATraceur)) return;
  const Integer indentation = ATraceur->GetIndentation();
  ATraceur->SetIndentation(ANiveau);
  ATexte = ATraceur->TracerDebutParagraphe(u"classe", ClassName());
  ATraceur->SetIndentation(ANiveau + 1);
  String attributs, contenu;
  TracerAttributs(ATraceur, attributs);
  TracerContenu(ANiveau + 1, ATraceur, contenu);
  ATexte += attributs + contenu;
  ATraceur->SetIndentation(ANiveau);
  ATexte += ATraceur->TracerFinParagraphe(u"classe");
  ATraceur->SetIndentation(indentation);
}

void TCustomVerifiable::TracerSiActif(String& ATexte) {
  ATexte.clear();
  TCustomTraceur* traceur = TTraceurParDefaut::Traceur();
  if (TracageActif(traceur)) Tracer(0, traceur, ATexte);
}

bool TCustomVerifiable::GetTracable() { return Tracage().GetTracable(); }

void TCustomVerifiable::SetTracable(bool ATracable) { Tracage().SetTracable(ATracable); }

String TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
  String texte;
  TracerAttributs(ATraceur ? ATraceur : TTraceurParDefaut::Traceur(), texte);
  return texte;
}

String TCustomVerifiable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  String texte;
  TracerContenu(traceur->GetIndentation(), traceur, texte);
  return texte;
}

String TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  String texte;
  Tracer(traceur->GetIndentation(), traceur, texte);
  return texte;
}

String TCustomVerifiable::DescriptionTrace() { return Tracage().DescriptionTrace(); }

// ---- TChaineVerification ----

String TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
  switch (AOption) {
    case TypeOptionVerification::OV_AvecCorrection: return u"OV_AvecCorrection";
    case TypeOptionVerification::OV_ArretSurErreur: return u"OV_ArretSurErreur";
    case TypeOptionVerification::OV_AvecMessage: return u"OV_AvecMessage";
    case TypeOptionVerification::OV_InvocationManuelle: return u"OV_InvocationManuelle";
  }
  return u"Inconnu";
}

String TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  constexpr int premier = int(TypeOptionVerification::OV_AvecCorrection);
  constexpr int dernier = int(TypeOptionVerification::OV_InvocationManuelle);
  const auto nom = [](int o) { return StrOptionVerification(static_cast<TypeOptionVerification>(o)); };
  String texte = u"[";
  int o = premier;
  while (o <= dernier) {
    if (!AOptions.Contains(static_cast<TypeOptionVerification>(o))) {
      ++o;
      continue;
    }
    int fin = o;
    while (fin < dernier && AOptions.Contains(static_cast<TypeOptionVerification>(fin + 1))) ++fin;
    if (texte.size() > 1) texte += u",";
    texte += nom(o);
    if (fin > o) texte += u".." + nom(fin);
    o = fin + 1;
  }
  return texte + u"]";
}

}  // namespace ql
