#include "identity/clsInfoFiscalClienteMX.h"

namespace {
constexpr char16_t kEnie = u'\u00D1';

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// A letter of an RFC: A to Z, "Ñ" and "&" (names such as "PEÑA" or
// "M&S" keep theirs in the registry).
bool esLetra(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c.unicode() == kEnie || c == QLatin1Char('&');
}

// A company's RFC has three letters and then the date.
bool formaDeEmpresa(QStringView t) {
  return t.size() >= 5 && esDigito(t.at(3)) && esLetra(t.at(0)) && esLetra(t.at(1)) && esLetra(t.at(2));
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

void clsInfoFiscalClienteMX::ReconocerRif(const QString& Valor) {
  base_.clear();
  verificador_.clear();
  diferenciador_.clear();
  personeria_ = 0;
  caracterInvalido_ = false;
  esRfc_ = false;
  esCorto_ = false;

  // Trimmed and upper-cased as it is read, without copies of the text.
  const QStringView recortado = QStringView(Valor).trimmed();
  QString t;
  t.reserve(recortado.size());
  for (const QChar tecleado : recortado) {
    const QChar c = tecleado.toUpper();
    switch (c.unicode()) {
      // Accented vowels are typed for plain ones.
      case u'\u00C1': t.append(QLatin1Char('A')); break;
      case u'\u00C9': t.append(QLatin1Char('E')); break;
      case u'\u00CD': t.append(QLatin1Char('I')); break;
      case u'\u00D3': t.append(QLatin1Char('O')); break;
      case u'\u00DA': t.append(QLatin1Char('U')); break;
      case u'-': break;
      default:
        if (esDigito(c) || esLetra(c)) {
          t.append(c);
        } else {
          caracterInvalido_ = true;
        }
    }
  }
  normalizado_ = t;

  QString resto = t;
  const bool empresa = formaDeEmpresa(resto);
  if ((resto.size() == 12 && empresa) || (resto.size() == 13 && !empresa)) {
    verificador_ = resto.right(1);
    resto.chop(1);
  }
  const int largo = empresa ? 9 : 10;
  diferenciador_ = resto.mid(largo, 2);
  base_ = resto.left(largo);

  if (!verificador_.isEmpty() && !base_.isEmpty() && !diferenciador_.isEmpty()) {
    esRfc_ = verificadorDe(base_, diferenciador_) == verificador_.at(0) || esGenerico(t);
  }
  personeria_ = formaDeEmpresa(base_) ? 1 : 0;
  if (!esRfc_) esCorto_ = base_.size() >= (personeria_ == 1 ? 9 : 10);
}

QString clsInfoFiscalClienteMX::ValorCodigo() const {
  if (esRfc_) return base_ + diferenciador_ + verificador_;
  if (esCorto_) return base_ + diferenciador_;
  return {};
}

QString clsInfoFiscalClienteMX::NombreEnteTributario(bool ConArticulo, bool ConDel) const {
  const QString nombre = QStringLiteral("SAT");
  if (ConArticulo) return QStringLiteral("el ") + nombre;
  if (ConDel) return QStringLiteral("del ") + nombre;
  return nombre;
}
