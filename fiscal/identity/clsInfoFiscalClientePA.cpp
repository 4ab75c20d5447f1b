#include "identity/clsInfoFiscalClientePA.h"

#include "identity/ServiciosConsultaIdentidad.h"

namespace {
bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esLetra(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// A part is a number when it is digits only (an exponent such as 1E5 is a
// letter code, not a number).
bool esNumerico(const QString& t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t) {
    if (!esDigito(c)) return false;
  }
  return true;
}
}  // namespace

void clsInfoFiscalClientePA::ReconocerRif(const QString& Valor) {
  for (QString& p : partes_) p.clear();
  personeria_ = 0;
  caracterInvalido_ = false;
  esRuc_ = false;
  esCedula_ = false;

  // Trimmed and upper-cased as it is read, without copies of the text.
  const QStringView recortado = QStringView(Valor).trimmed();
  QString t;
  t.reserve(recortado.size());
  for (const QChar tecleado : recortado) {
    const QChar c = tecleado.toUpper();
    if (esDigito(c) || esLetra(c) || c == QLatin1Char('-')) {
      t.append(c);
    } else {
      caracterInvalido_ = true;
    }
  }
  normalizado_ = t;

  // The parts fill from the right: the entry is always the last piece.
  qsizetype fin = t.size();
  for (int parte = 3; parte >= 0; --parte) {
    const qsizetype guion = fin > 0 ? t.lastIndexOf(QLatin1Char('-'), fin - 1) : -1;
    partes_[parte] = t.mid(guion + 1, fin - guion - 1);
    if (guion < 0) break;
    fin = guion;
  }

  // A province number given without a letter code moves to its place.
  if (partes_[0].isEmpty() && esNumerico(partes_[1]) && partes_[1].size() <= 9) {
    const int provincia = partes_[1].toInt();
    if (provincia >= 1 && provincia <= 13) {
      partes_[0] = QString::number(provincia);
      partes_[1].clear();
    }
  }

  if ((partes_[0].isEmpty() || esNumerico(partes_[0])) && esNumerico(partes_[2]) && esNumerico(partes_[3])) {
    if (partes_[0].isEmpty() && esNumerico(partes_[1])) {
      esRuc_ = true;
      personeria_ = 1;
    } else {
      esCedula_ = true;
    }
  }
}

QString clsInfoFiscalClientePA::ValorCodigo() const {
  if (!EsValido()) return {};
  QString t = partes_[0] + QLatin1Char('-') + partes_[1] + QLatin1Char('-') + partes_[2] + QLatin1Char('-') + partes_[3];
  t.replace(QStringLiteral("--"), QStringLiteral("-"));
  if (t.startsWith(QLatin1Char('-'))) t.remove(0, 1);
  return t;
}

QString clsInfoFiscalClientePA::NombreEnteTributario(bool ConArticulo, bool ConDel) const {
  const QString nombre = QStringLiteral("DGI");
  if (ConArticulo) return QStringLiteral("la ") + nombre;
  if (ConDel) return QStringLiteral("de la ") + nombre;
  return nombre;
}

bool clsInfoFiscalClientePA::ObtenerInfoInternet() {
  nombre_.clear();
  agente_ = false;
  porcentaje_ = Monto();
  if (!EsValido()) return false;
  QString nombre;
  Servicio<ServiciosConsultaIdentidad>()->ConsultarRUC(partes_[0], partes_[1], partes_[2], partes_[3], esCedula_,
                                                        nombre);
  nombre_ = nombre;
  return !nombre_.isEmpty();
}
