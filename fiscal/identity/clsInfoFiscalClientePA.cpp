#include "identity/clsInfoFiscalClientePA.h"

#include "identity/ServiciosConsultaIdentidad.h"

namespace {
// The check digits the DGI prints after an id: "DV 59", "DV59", "D.V. 59",
// "DV: 59", "dv-7", with blanks or a dash before them. Where the id ends
// in the trimmed text (-1 without such a tail) and the digits.
struct ColaDV {
  qsizetype finId = -1;
  QStringView digitos;
};

ColaDV colaDV(QStringView t) {
  qsizetype i = t.size();
  const auto espacios = [&] {
    while (i > 0 && t.at(i - 1).isSpace()) --i;
  };
  qsizetype fin = i;
  while (i > 0 && fin - i < 2 && IdentidadFiscalPais::EsDigito(t.at(i - 1))) --i;
  if (i == fin) return {};
  // Three digits or more are a number of the id, not its check digits.
  if (i > 0 && IdentidadFiscalPais::EsDigito(t.at(i - 1))) return {};
  const QStringView digitos = t.sliced(i, fin - i);
  espacios();
  if (i > 0 && (t.at(i - 1) == QLatin1Char(':') || t.at(i - 1) == QLatin1Char('-'))) --i;
  espacios();
  if (i > 0 && t.at(i - 1) == QLatin1Char('.')) --i;
  if (i == 0 || t.at(i - 1).toUpper() != QLatin1Char('V')) return {};
  --i;
  espacios();
  if (i > 0 && t.at(i - 1) == QLatin1Char('.')) --i;
  if (i == 0 || t.at(i - 1).toUpper() != QLatin1Char('D')) return {};
  --i;
  while (i > 0 && (t.at(i - 1).isSpace() || t.at(i - 1) == QLatin1Char('-'))) --i;
  // Check digits alone are no id.
  if (i == 0) return {};
  return {i, digitos};
}

const IdentidadFiscalPais::Textos kTextos{
    .ente = QStringLiteral("DGI"),
    .identificacion = QStringLiteral("RUC"),
    .cedula = QStringLiteral("cédula"),
    .siglasIVA = QStringLiteral("ITBMS"),
    .siglasISLR = QStringLiteral("I.S.R."),
};
}  // namespace

clsInfoFiscalClientePA::clsInfoFiscalClientePA() : IdentidadFiscalPais(kTextos) {}

qsizetype clsInfoFiscalClientePA::LargoPorCaracter(QStringView recortado) const {
  const ColaDV cola = colaDV(recortado);
  return cola.finId < 0 ? recortado.size() : cola.finId;
}

IdentidadFiscalPais::Trato clsInfoFiscalClientePA::TratoDe(QChar& c, qsizetype) const {
  const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
  return EsDigito(c) || letra || c == QLatin1Char('-') ? Trato::kConserva : Trato::kExtrano;
}

IdentidadFiscalPais::Reconocido clsInfoFiscalClientePA::Reconocer(const QString& tecleado, QString& t) {
  Reconocido r;
  for (QString& p : partes_) p.clear();
  dv_ = colaDV(QStringView(tecleado).trimmed()).digitos.toString();
  // The parts fill from the right: the entry is always the last piece.
  qsizetype fin = t.size();
  for (int parte = 3; parte >= 0; --parte) {
    const qsizetype guion = fin > 0 ? t.lastIndexOf(QLatin1Char('-'), fin - 1) : -1;
    partes_[parte] = t.mid(guion + 1, fin - guion - 1);
    if (guion < 0) break;
    fin = guion;
  }

  // A province number given without a letter code moves to its place. A
  // part is a number when it is digits only (an exponent such as 1E5 is a
  // letter code, not a number).
  if (partes_[0].isEmpty() && EsNumerico(partes_[1]) && partes_[1].size() <= 9) {
    const int provincia = partes_[1].toInt();
    if (provincia >= 1 && provincia <= 13) {
      partes_[0] = QString::number(provincia);
      partes_[1].clear();
    }
  }

  if ((partes_[0].isEmpty() || EsNumerico(partes_[0])) && EsNumerico(partes_[2]) && EsNumerico(partes_[3])) {
    if (partes_[0].isEmpty() && EsNumerico(partes_[1])) {
      r.rif = true;
      r.personeria = 1;
    } else {
      r.cedula = true;
    }
  }
  // The normalised text keeps the check digits typed, as printed.
  if (!dv_.isEmpty()) t += QStringLiteral(" DV ") + dv_;
  return r;
}

QString clsInfoFiscalClientePA::ValorCodigo() const {
  if (!EsValido()) return {};
  QString t = partes_[0] + QLatin1Char('-') + partes_[1] + QLatin1Char('-') + partes_[2] + QLatin1Char('-') + partes_[3];
  t.replace(QStringLiteral("--"), QStringLiteral("-"));
  if (t.startsWith(QLatin1Char('-'))) t.remove(0, 1);
  return t;
}

QString clsInfoFiscalClientePA::ValorParaReportes() const {
  const QString codigo = ValorCodigo();
  if (codigo.isEmpty() || dv_.isEmpty()) return codigo;
  return codigo + QStringLiteral(" DV ") + dv_;
}

bool clsInfoFiscalClientePA::Consultar() {
  QString nombre;
  Servicio<ServiciosConsultaIdentidad>()->ConsultarRUC(partes_[0], partes_[1], partes_[2], partes_[3], EsCedula(),
                                                        nombre);
  Obtenido(nombre);
  return !nombre.isEmpty();
}
