#include "identity/clsInfoFiscalClientePA.h"

#include "identity/ServiciosConsultaIdentidad.h"

namespace {
const IdentidadFiscalPais::Textos kTextos{
    .ente = QStringLiteral("DGI"),
    .identificacion = QStringLiteral("RUC"),
    .siglasIVA = QStringLiteral("ITBMS"),
    .siglasISLR = QStringLiteral("I.S.R."),
};
}  // namespace

clsInfoFiscalClientePA::clsInfoFiscalClientePA() : IdentidadFiscalPais(kTextos) {}

IdentidadFiscalPais::Trato clsInfoFiscalClientePA::TratoDe(QChar& c, qsizetype) const {
  const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
  return EsDigito(c) || letra || c == QLatin1Char('-') ? Trato::kConserva : Trato::kExtrano;
}

IdentidadFiscalPais::Reconocido clsInfoFiscalClientePA::Reconocer(const QString&, QString& t) {
  Reconocido r;
  for (QString& p : partes_) p.clear();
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
  return r;
}

QString clsInfoFiscalClientePA::ValorCodigo() const {
  if (!EsValido()) return {};
  QString t = partes_[0] + QLatin1Char('-') + partes_[1] + QLatin1Char('-') + partes_[2] + QLatin1Char('-') + partes_[3];
  t.replace(QStringLiteral("--"), QStringLiteral("-"));
  if (t.startsWith(QLatin1Char('-'))) t.remove(0, 1);
  return t;
}

bool clsInfoFiscalClientePA::Consultar() {
  QString nombre;
  Servicio<ServiciosConsultaIdentidad>()->ConsultarRUC(partes_[0], partes_[1], partes_[2], partes_[3], EsCedula(),
                                                        nombre);
  Obtenido(nombre);
  return !nombre.isEmpty();
}
