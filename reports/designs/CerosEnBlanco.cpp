/*
 * Goes through a list of controls and empties the text of those whose "Valor" is zero, each judged
 * on its own by EsCero.
 */
#include "CerosEnBlanco.h"

#include "clsRecordset.h"
#include "componente/ReporteGrafico.h"
#include "numeros/Monto.h"

bool CerosEnBlanco::EsCero(const QVariant& valor) {
  if (valor.isNull() || !valor.isValid()) return false;
  switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return clsRecordset::MontoDe(valor).esCero();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      const auto m = Monto::leerInvariante(valor.toString().trimmed());
      return m && m->esCero();
    }
    default:
      // Only a value that holds a Monto itself is read as one; other types are not converted, so a
      // date ends as not zero.
      if (valor.metaType() == QMetaType::fromType<Monto>()) return valor.value<Monto>().esCero();
      return false;
  }
}

void CerosEnBlanco::Blanquear(ReporteGrafico& r, const QStringList& controles) {
  for (const QString& c : controles)
    if (EsCero(r.Propiedad(c, QStringLiteral("Valor")))) r.FijarTexto(c, QString());
}
