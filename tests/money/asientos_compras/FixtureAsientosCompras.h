#pragma once
// A fresh database of the shipped scripts on each engine with the period
// of the first fortnight of March 2026 for company DEF, a supplier, a
// customer and a member of staff, two departments with an account of their
// own (01) and without (02, DEF), stock items in each and one service, and
// a register C1. The lines a step wrote come back as a table, one line
// each: "entry|line|type/subtype|side|amount|concept", the side as
// DireccionFlujo with an R when reversed.
#include <gtest/gtest.h>

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <utility>

#include "EsquemaDePrueba.h"
#include "asientos/GeneradorPreAsientos.h"
#include "numeros/Monto.h"

class PruebaAsientosCompras : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    periodo_.idCompania = QStringLiteral("DEF");
    periodo_.InstanciaDB = QStringLiteral("PRUEBA");
    periodo_.Anno = 2026;
    periodo_.Mes = 3;
    periodo_.Quincena = 1;
    sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', 'PRUEBA', "
        "2026, 3, 1)");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, AsignarCuentaContable) VALUES ('PRO-1', 'PROVEEDOR UNO', "
        "1)");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE UNO')");
    if (valor("SELECT COUNT(*) FROM Personal WHERE idPersonal = 'EMP-1'").toInt() == 0)
      sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('EMP-1', 'EMPLEADO UNO')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('01', 'VIVERES', 1)");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('02', 'LIMPIEZA', 0)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('ARROZ', 'ARROZ', '01', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('JABON', 'JABON', '02', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('VARIOS', 'VARIOS', 'DEF', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('FLETE', 'FLETE', '01', 0)");
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')");
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  static QString fijo(const char* monto) { return Monto::leerInvariante(QString::fromLatin1(monto))->toStringFijo(); }

  // A purchase of the period's company; its key.
  qint32 compra(qint32 id, const char* subTotal, bool fiscal, const char* descripcion,
                const char* fecha = "2026-03-05 10:00:00", const char* compania = "DEF") {
    sql(QStringLiteral("INSERT INTO Compras (idCompra, idCompania, idProveedor, Fiscal, TipoHechoEconomicoCompra, "
                       "SubTipoHechoEconomicoCompra, TipoDocumento, Documento, NumeroControl, SubTotal, "
                       "FechaCreacion, FechaFactura, Descripcion) VALUES (%1, '%2', 'PRO-1', %3, 'CMP', 'MER', %4, "
                       "'F-%1', 'C-%1', %5, '%6', '2026-03-01 00:00:00', '%7')")
            .arg(QString::number(id), QLatin1String(compania), QLatin1String(fiscal ? "1" : "0"),
                 QLatin1String(subTotal[0] == '-' ? "6" : "0"), QLatin1String(subTotal), QLatin1String(fecha),
                 QString::fromUtf8(descripcion)));
    return id;
  }
  // A goods entry (or exit) linked to purchase idCompra, with one stock
  // row per item and cost. An exit's rows keep their cost negative, as the
  // goods posting stores them (what leaves takes its cost away); the costs
  // are given as what the goods cost.
  void mercanciaSinEnlace(bool salida, qint32 id, const std::vector<std::pair<const char*, const char*>>& filas) {
    const QString tabla = salida ? QStringLiteral("EgresoMercancia") : QStringLiteral("IngresoMercancia");
    const QString clave = salida ? QStringLiteral("idEgreso") : QStringLiteral("idIngreso");
    sql(QStringLiteral("INSERT INTO %1 (%2, idCompania, idProveedor) VALUES (%3, 'DEF', 'PRO-1')")
            .arg(tabla, clave, QString::number(id)));
    for (const auto& [item, costo] : filas) {
      const Monto c = Monto::leerInvariante(QString::fromLatin1(costo)).value_or(Monto());
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, %1, Cant, CostoTotalNeto, idCompania) VALUES "
                         "('%2', %3, %4, %5, 'DEF')")
              .arg(clave, QLatin1String(item), QString::number(id), QLatin1String(salida ? "-1" : "1"),
                   (salida ? -c : c).toStringFijo()));
    }
  }
  void mercancia(qint32 idCompra, bool salida, qint32 id, const std::vector<std::pair<const char*, const char*>>& filas) {
    mercanciaSinEnlace(salida, id, filas);
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (%1, %2, %3)")
            .arg(QString::number(idCompra), QString::number(id), QLatin1String(salida ? "1" : "0")));
  }
  // The lines of the period, in entry and line order.
  QStringList lineas() {
    QStringList r;
    QSqlQuery q(db());
    const QString s = QStringLiteral(
        "SELECT NumeroAsiento, NumeroSubAsiento, idTipoHecho, idSubTipoHecho, DireccionFlujo, EsReverso, TotalMonto, "
        "Concepto FROM PreAsientosContablesDetalleAsientos WHERE idCompania = 'DEF' AND InstanciaDB = 'PRUEBA' AND "
        "Anno = 2026 AND Mes = 3 AND Quincena = 1 ORDER BY NumeroAsiento, NumeroSubAsiento");
    EXPECT_TRUE(q.exec(s)) << q.lastError().text().toStdString();
    while (q.next())
      r << QStringLiteral("%1|%2|%3/%4|%5%6|%7|%8")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), QLatin1String(q.value(5).toInt() ? "R" : ""),
                    Monto::desdeVariant(q.value(6)).value_or(Monto(-999999)).toStringFijo(), q.value(7).toString());
    return r;
  }
  // One column of one line, as text ("NULL" for Null).
  QString columna(qint32 asiento, qint32 linea, const char* nombre) {
    QSqlQuery q(db());
    const QString s = QStringLiteral("SELECT %1 FROM PreAsientosContablesDetalleAsientos WHERE NumeroAsiento = %2 AND "
                                     "NumeroSubAsiento = %3")
                          .arg(QLatin1String(nombre), QString::number(asiento), QString::number(linea));
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << q.lastError().text().toStdString();
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
  // "entry|debit|credit" of every entry of the period whose sides differ,
  // each side as the listing shows it (a reversing line on the other one).
  QStringList descuadres() {
    QMap<qint32, std::pair<Monto, Monto>> lados;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT NumeroAsiento, DireccionFlujo, EsReverso, TotalMonto FROM PreAsientosContablesDetalleAsientos WHERE "
        "idCompania = 'DEF' AND InstanciaDB = 'PRUEBA' AND Anno = 2026 AND Mes = 3 AND Quincena = 1")))
        << q.lastError().text().toStdString();
    while (q.next()) {
      const Monto m = Monto::desdeVariant(q.value(3)).value_or(Monto());
      auto& l = lados[q.value(0).toInt()];
      ((q.value(1).toInt() == 0) != (q.value(2).toInt() != 0) ? l.first : l.second) += m;
    }
    QStringList r;
    for (auto it = lados.cbegin(); it != lados.cend(); ++it)
      if (it.value().first != it.value().second)
        r << QStringLiteral("%1|%2|%3").arg(it.key()).arg(it.value().first.toStringFijo(),
                                                          it.value().second.toStringFijo());
    return r;
  }
  qint32 asientos() {
    return valor("SELECT COUNT(*) FROM PreAsientosContablesDetalle WHERE idCompania = 'DEF' AND InstanciaDB = "
                 "'PRUEBA'")
        .toInt();
  }
  // A period emptied of its entries, for a second generation.
  void vaciar() { sql("DELETE FROM PreAsientosContablesDetalle"); }

  typePreAsiento periodo_;
};

inline QString linea(const char* l) { return QString::fromUtf8(l); }
