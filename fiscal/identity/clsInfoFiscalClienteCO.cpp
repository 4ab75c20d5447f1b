#include "identity/clsInfoFiscalClienteCO.h"

#include "identity/ServiciosConsultaIdentidad.h"

namespace {
const IdentidadFiscalPais::Textos kTextos{
    .ente = QStringLiteral("DIAN"),
    .identificacion = QStringLiteral("NIT"),
    .cedula = QStringLiteral("cédula"),
};

QString sinCerosDelante(const QString& t) {
  qsizetype i = 0;
  while (i < t.size() && t.at(i) == QLatin1Char('0')) ++i;
  return t.mid(i);
}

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
    if (!IdentidadFiscalPais::EsDigito(c)) return false;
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

clsInfoFiscalClienteCO::clsInfoFiscalClienteCO() : IdentidadFiscalPais(kTextos) {}

IdentidadFiscalPais::Trato clsInfoFiscalClienteCO::TratoDe(QChar& c, qsizetype) const {
  if (EsDigito(c)) return Trato::kConserva;
  return c == QLatin1Char('-') ? Trato::kOmite : Trato::kExtrano;
}

IdentidadFiscalPais::Reconocido clsInfoFiscalClienteCO::Reconocer(const QString& tecleado, QString& t) {
  Reconocido r;
  // A dash just before the last character marks a number and its check
  // digit, however many digits the number has.
  const bool conGuion = tecleado.size() >= 2 && tecleado.at(tecleado.size() - 2) == QLatin1Char('-');
  if (conGuion) {
    if (t.size() < 11) {
      t.prepend(QString(11 - t.size(), QLatin1Char('0')));
    } else if (t.size() > 11) {
      t = t.right(11);
    }
  }

  const bool conDigito = t.size() == 10 || t.size() == 11;
  numero_ = conDigito ? t.first(t.size() - 1) : t;
  digito_.clear();
  if (conDigito) {
    static const QString kDigitos[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                       QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                       QStringLiteral("9")};
    digito_ = kDigitos[t.back().unicode() - '0'];
  }
  if (!numero_.isEmpty() && !digito_.isEmpty()) r.rif = pruebaNIT(t, nullptr);
  if (r.rif) {
    // The zeros the dash padded in are not digits of the number.
    qsizetype ceros = 0;
    while (ceros < numero_.size() && numero_.at(ceros) == QLatin1Char('0')) ++ceros;
    r.personeria = numero_.size() - ceros >= 9 ? 1 : 0;
  } else {
    const qsizetype largo = numero_.size() + digito_.size();
    r.cedula = largo >= 5 && largo <= 10;
  }
  return r;
}

QString clsInfoFiscalClienteCO::ValorCodigo() const {
  if (!EsValido()) return {};
  const QString numero = EsNumerico(numero_) ? sinCerosDelante(numero_) : numero_;
  if (!digito_.isEmpty() && EsRIF()) return numero + QLatin1Char('-') + digito_;
  return numero + digito_;
}

QString clsInfoFiscalClienteCO::NumeroConsulta() const {
  if (!EsValido()) return {};
  return sinCerosDelante(numero_);
}

bool clsInfoFiscalClienteCO::Consultar() {
  QString nit;
  QString digito;
  QString nombre;
  const bool leida = Servicio<ServiciosConsultaIdentidad>()->ConsultarNIT(NumeroConsulta(), nombre, nit, digito);
  if (!leida || nombre.isEmpty()) return false;
  Obtenido(nombre);
  // The id as the DIAN gave it back; a failed look-up keeps the one typed.
  if (!nit.isEmpty()) ReconocerRif((QStringLiteral("00000000000") + nit + digito).right(11));
  return true;
}
