#include "identity/clsInfoFiscalClienteMX.h"

namespace {
const IdentidadFiscalPais::Textos kTextos{
    .ente = QStringLiteral("SAT"),
    .enteFemenino = false,
    .identificacion = QStringLiteral("RFC"),
    .siglasISLR = QStringLiteral("I.S.R."),
    .personaNatural = QStringLiteral("Persona Física"),
    .personaJuridica = QStringLiteral("Persona Moral"),
    .personaNaturalAbreviado = QStringLiteral("P. Física"),
    .personaJuridicaAbreviado = QStringLiteral("P. Moral"),
    .documentoNE = QStringLiteral("Nota de Remisión"),
    .consultable = false,
};

constexpr char16_t kEnie = u'\u00D1';
// A letter of an RFC: A to Z, "Ñ" and "&" (names such as "PEÑA" or
// "M&S" keep theirs in the registry).
bool esLetra(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c.unicode() == kEnie || c == QLatin1Char('&');
}

// A company's RFC has three letters and then the date.
bool formaDeEmpresa(QStringView t) {
  return t.size() >= 5 && IdentidadFiscalPais::EsDigito(t.at(3)) && esLetra(t.at(0)) && esLetra(t.at(1)) &&
         esLetra(t.at(2));
}

// Value of a character in the check: its place in the SAT's alphabet, a
// blank 37 and "Ñ" 38; anything else -1.
int valorRfc(QChar c) {
  static const QString kAlfabeto = QStringLiteral("0123456789ABCDEFGHIJKLMN&OPQRSTUVWXYZ");
  if (c == QLatin1Char(' ')) return 37;
  if (c.unicode() == kEnie) return 38;
  return static_cast<int>(kAlfabeto.indexOf(c));
}

// The registry's generic RFCs (the public at large, and foreigners) are
// taken as complete whatever their last character computes to.
bool esGenerico(const QString& rfc) {
  return rfc == QLatin1String("XAXX010101000") || rfc == QLatin1String("XEXX010101000");
}

// The check character of a base and differentiator (11 characters of a
// company, 12 of a person), without copying them.
QChar verificadorDe(QStringView base, QStringView diferenciador) {
  const qsizetype largo = base.size() + diferenciador.size();
  // A company's text is a blank and its eleven characters.
  int suma = largo == 11 ? valorRfc(QLatin1Char(' ')) * 13 : 0;
  int peso = largo == 11 ? 12 : 13;
  for (const QChar c : base) suma += valorRfc(c) * peso--;
  for (const QChar c : diferenciador) suma += valorRfc(c) * peso--;
  const int r = suma % 11;
  if (r == 0) return QLatin1Char('0');
  if (r == 1) return QLatin1Char('A');
  return QLatin1Char(static_cast<char>('0' + 11 - r));
}
}  // namespace

QChar clsInfoFiscalClienteMX::CaracterVerificador(const QString& baseYDiferenciador) {
  const bool empresa = formaDeEmpresa(baseYDiferenciador);
  if (!((baseYDiferenciador.size() == 11 && empresa) || (baseYDiferenciador.size() == 12 && !empresa))) return {};
  return verificadorDe(baseYDiferenciador, {});
}

clsInfoFiscalClienteMX::clsInfoFiscalClienteMX() : IdentidadFiscalPais(kTextos) {}

IdentidadFiscalPais::Trato clsInfoFiscalClienteMX::TratoDe(QChar& c, qsizetype) const {
  switch (c.unicode()) {
    // Accented vowels are typed for plain ones.
    case u'\u00C1': c = QLatin1Char('A'); return Trato::kConserva;
    case u'\u00C9': c = QLatin1Char('E'); return Trato::kConserva;
    case u'\u00CD': c = QLatin1Char('I'); return Trato::kConserva;
    case u'\u00D3': c = QLatin1Char('O'); return Trato::kConserva;
    case u'\u00DA': c = QLatin1Char('U'); return Trato::kConserva;
    case u'-': return Trato::kOmite;
    default: return EsDigito(c) || esLetra(c) ? Trato::kConserva : Trato::kExtrano;
  }
}

IdentidadFiscalPais::Reconocido clsInfoFiscalClienteMX::Reconocer(const QString&, QString& t) {
  Reconocido r;
  QString resto = t;
  verificador_.clear();
  const bool empresa = formaDeEmpresa(resto);
  if ((resto.size() == 12 && empresa) || (resto.size() == 13 && !empresa)) {
    verificador_ = resto.right(1);
    resto.chop(1);
  }
  const int largo = empresa ? 9 : 10;
  diferenciador_ = resto.mid(largo, 2);
  base_ = resto.left(largo);

  if (!verificador_.isEmpty() && !base_.isEmpty() && !diferenciador_.isEmpty()) {
    r.rif = verificadorDe(base_, diferenciador_) == verificador_.at(0) || esGenerico(t);
  }
  r.personeria = formaDeEmpresa(base_) ? 1 : 0;
  if (!r.rif) r.cedula = base_.size() >= (r.personeria == 1 ? 9 : 10);
  return r;
}

QString clsInfoFiscalClienteMX::ValorCodigo() const {
  if (EsRIF()) return base_ + diferenciador_ + verificador_;
  if (EsCedula()) return base_ + diferenciador_;
  return {};
}
