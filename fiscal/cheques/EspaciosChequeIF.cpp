/*
 * Turns the five cheque spacings into named text settings and back. Loading checks each value on
 * its own, so one bad entry does not discard the others.
 */
#include "cheques/EspaciosChequeIF.h"

#include <QVariant>

#include "clsZelVuzazir.h"

namespace {
const QString kSeccion = QStringLiteral("IFBMC");
}

QString EspaciosChequeIF::NombreValor(int campo) {
  return QStringLiteral("EspacioFrontalCheque_F") + QString::number(campo + 1);
}

EspaciosChequeIF EspaciosChequeIF::Cargar(const clsZelVuzazir& zel) {
  EspaciosChequeIF e;
  for (int i = 0; i < kCampos; ++i) {
    QVariant v;
    zel.Registro_GetValor(kSeccion, NombreValor(i), v, eCadena, QString::number(kPredeterminados[i]));
    bool ok = false;
    const qint32 n = v.toString().trimmed().toInt(&ok);
    // Text such as "abc" or "-1" stored for F4 gives 3, that field's default.
    e.Lineas[i] = ok && n >= 0 ? n : kPredeterminados[i];
  }
  return e;
}

bool EspaciosChequeIF::Guardar(const clsZelVuzazir& zel) const {
  for (int i = 0; i < kCampos; ++i)
    if (!zel.Registro_SetValor(kSeccion, NombreValor(i), QString::number(Lineas[i]), eCadena)) return false;
  return true;
}
