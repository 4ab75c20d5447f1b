#include "identity/clsInfoFiscalClienteCO.h"

#include "identity/ServiciosConsultaIdentidad.h"

namespace {
bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool esNumerico(const QString& t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t) {
    if (!esDigito(c)) return false;
  }
  return true;
}

QString sinCerosDelante(const QString& t) {
  qsizetype i = 0;
  while (i < t.size() && t.at(i) == QLatin1Char('0')) ++i;
  return t.mid(i);
}
}  // namespace

namespace {
// The NIT test over a view of the number and its digit, without copies.
bool pruebaNIT(QStringView numeroYDigito, int* digitoCalculado) {
  if (digitoCalculado) *digitoCalculado = -1;
  qsizetype inicio = 0;
  while (inicio < numeroYDigito.size() && numeroYDigito.at(inicio) == QLatin1Char('0')) ++inicio;
  const QStringView t = numeroYDigito.mid(inicio);
  if (t.isEmpty()) return false;
  static constexpr int kPesos[15] = {3, 7, 13, 17, 19, 23, 29, 37, 41, 43, 47, 53, 59, 67, 71};
  long long suma = 0;
  const qsizetype cuerpo = t.size() - 1;
  for (qsizetype p = 1; p <= cuerpo; ++p) {
    const QChar c = t.at(cuerpo - p);
    if (!esDigito(c)) return false;
    if (p <= 15) suma += (c.unicode() - '0') * kPesos[p - 1];
  }
  const int r = static_cast<int>(suma % 11);
  const int digito = r <= 1 ? r : 11 - r;
  if (digitoCalculado) *digitoCalculado = digito;
  return t.at(t.size() - 1).unicode() - '0' == digito;
}
}  // namespace

bool clsInfoFiscalClienteCO::PruebaNIT(const QString& numeroYDigito, int* digitoCalculado) {
  return pruebaNIT(numeroYDigito, digitoCalculado);
}

void clsInfoFiscalClienteCO::ReconocerRif(const QString& Valor) {
  // A dash just before the last character marks a number and its check
  // digit, however many digits the number has.
  const bool conGuion = Valor.size() >= 2 && Valor.at(Valor.size() - 2) == QLatin1Char('-');
  numero_.clear();
  digito_.clear();
  caracterInvalido_ = false;
  esNit_ = false;
  esCedula_ = false;

  const QStringView recortado = QStringView(Valor).trimmed();
  QString t;
  t.reserve(11);
  for (const QChar c : recortado) {
    if (esDigito(c)) {
      t.append(c);
    } else if (c != QLatin1Char('-')) {
      caracterInvalido_ = true;
    }
  }
  if (conGuion) {
    if (t.size() < 11) {
      t.prepend(QString(11 - t.size(), QLatin1Char('0')));
    } else if (t.size() > 11) {
      t = t.right(11);
    }
  }
  normalizado_ = t;

  const bool conDigito = t.size() == 10 || t.size() == 11;
  numero_ = conDigito ? t.first(t.size() - 1) : t;
  if (conDigito) {
    static const QString kDigitos[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                       QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                       QStringLiteral("9")};
    digito_ = kDigitos[t.back().unicode() - '0'];
  }
  if (!numero_.isEmpty() && !digito_.isEmpty()) esNit_ = pruebaNIT(t, nullptr);
  if (esNit_) {
    // The zeros the dash padded in are not digits of the number.
    qsizetype ceros = 0;
    while (ceros < numero_.size() && numero_.at(ceros) == QLatin1Char('0')) ++ceros;
    personeria_ = numero_.size() - ceros >= 9 ? 1 : 0;
  } else {
    personeria_ = 0;
    const qsizetype largo = numero_.size() + digito_.size();
    esCedula_ = largo >= 5 && largo <= 10;
  }
}

QString clsInfoFiscalClienteCO::ValorParaReportes() const {
  if (!EsValido()) return {};
  const QString numero = esNumerico(numero_) ? sinCerosDelante(numero_) : numero_;
  if (!digito_.isEmpty() && esNit_) return numero + QLatin1Char('-') + digito_;
  return numero + digito_;
}

QString clsInfoFiscalClienteCO::NumeroConsulta() const {
  if (!EsValido()) return {};
  return sinCerosDelante(numero_);
}

QString clsInfoFiscalClienteCO::NombreEnteTributario(bool ConArticulo, bool ConDel) const {
  const QString nombre = QStringLiteral("DIAN");
  if (ConArticulo) return QStringLiteral("la ") + nombre;
  if (ConDel) return QStringLiteral("de la ") + nombre;
  return nombre;
}

bool clsInfoFiscalClienteCO::ObtenerInfoInternet() {
  nombre_.clear();
  agente_ = false;
  porcentaje_ = Monto();
  if (!EsValido()) return false;
  QString nit;
  QString digito;
  QString nombre;
  const bool leida = Servicio<ServiciosConsultaIdentidad>()->ConsultarNIT(NumeroConsulta(), nombre, nit, digito);
  if (!leida || nombre.isEmpty()) return false;
  nombre_ = nombre;
  // The id as the DIAN gave it back; a failed look-up keeps the one typed.
  if (!nit.isEmpty()) ReconocerRif((QStringLiteral("00000000000") + nit + digito).right(11));
  return true;
}
