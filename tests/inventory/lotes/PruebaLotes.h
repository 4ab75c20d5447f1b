#pragma once
// A receiving shop on each engine for scanner batches and labels: plain
// items A and B, a composite K (2 A and 0.5 B a piece), a serialised S, a
// service SRV, a hidden H and an inactive X; A is kept in units UND
// (principal) and CJ in inventory DEF. Station WS1 is this workstation,
// WS2 another one.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaItems.h"
#include "clsRecordset.h"
#include "mercancia/LotesIngresoProductos.h"
#include "IdentificadoresReales.h"

inline Monto Ml(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaLotes : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"A", "B", "H", "X"}) item(QString::fromLatin1(i));
    item(QStringLiteral("K"), 1);
    item(QStringLiteral("S"), 0, true);
    item(QStringLiteral("SRV"), 2);
    sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'H'"));
    sql(QStringLiteral("UPDATE Items SET Activo = 0 WHERE idItem = 'X'"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('K', 'A', 2), ('K', 'B', "
                       "0.5)"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("A"), QStringLiteral("CJ"), false, QStringLiteral("DEF"));
    unidad(QStringLiteral("B"), QStringLiteral("UND"), true);
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('%1', 'Recepción'), ('%2', "
                       "'Depósito')")
            .arg(reales::Estacion(1), reales::Estacion(2)));
  }

  // A batch written straight into the tables: its reads, in order, and its
  // state.
  qint32 lote(const QStringList& lecturas, bool enConteo = false, const QString& inv = QStringLiteral("DEF"),
              const QString& estacion = reales::Estacion(1)) {
    LotesIngresoProductos l(db_, inv, estacion);
    const qint32 id = l.CrearLote();
    EXPECT_GT(id, 0);
    for (const QString& i : lecturas) {
      EXPECT_TRUE(l.AgregarLectura(id, i)) << i.toStdString();
    }
    if (!enConteo) {
      EXPECT_EQ(l.CerrarLote(id), LotesIngresoProductos::Cierre::Cerrado);
    }
    return id;
  }
  QString estado(qint32 id) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT EnConteo, Entregado, Valido, Renglones FROM IngresoProductos WHERE "
                             "idIngresoProductos = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return QStringLiteral("no existe");
    return QStringLiteral("%1%2%3/%4")
        .arg(q.value(0).toInt())
        .arg(q.value(1).toInt())
        .arg(q.value(2).toInt())
        .arg(q.value(3).toInt());
  }
  int lecturas(qint32 id) { return cuantos(QStringLiteral("IngresoProductos_Detalle WHERE idIngresoProductos = %1").arg(id)); }
};
