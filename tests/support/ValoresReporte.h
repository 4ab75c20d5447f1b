#pragma once
#include <QDateTime>
#include <QStringList>

#include "SolicitudReporte.h"

// A report request's typed values as one text each, "name:kind=value",
// sorted by name: a test compares every value a caller sent, its kind, and
// that nothing else went with it.
inline QStringList ValoresReporte(const ParametrosReporte& p) {
  using T = ParametrosReporte::Tipo;
  QStringList r;
  for (const QString& n : p.Nombres()) {
    QString v;
    switch (p.TipoDe(n)) {
      case T::Entero: v = QStringLiteral("Entero=") + QString::number(p.LeerEntero(n)); break;
      case T::Codigo: v = QStringLiteral("Codigo=") + p.LeerCodigo(n); break;
      case T::Fecha: v = QStringLiteral("Fecha=") + p.LeerFecha(n).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); break;
      case T::Importe: v = QStringLiteral("Importe=") + p.LeerImporte(n).toString(); break;
      case T::Indicador: v = QStringLiteral("Indicador=") + (p.LeerIndicador(n) ? QStringLiteral("1") : QStringLiteral("0")); break;
      case T::ListaEnteros: {
        QStringList l;
        for (qint64 e : p.LeerListaEnteros(n)) l << QString::number(e);
        v = QStringLiteral("ListaEnteros=") + l.join(u',');
        break;
      }
      case T::TextoMostrado: v = QStringLiteral("TextoMostrado=") + p.LeerTextoMostrado(n); break;
      case T::ColumnaConstante: {
        QString valor;
        for (const auto& [alias, x] : p.ColumnasConstantes())
          if (alias.compare(n, Qt::CaseInsensitive) == 0) valor = x.isNull() ? QStringLiteral("<nulo>") : x.toString();
        v = QStringLiteral("ColumnaConstante=") + valor;
        break;
      }
    }
    r << n + u':' + v;
  }
  r.sort(Qt::CaseInsensitive);
  return r;
}
