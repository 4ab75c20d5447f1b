#pragma once
// A small shop for the item history, on each engine. Company C1, inventory
// DEF. Items A (UND and CAJA of 6), B and C of department D1 (class CL1),
// brand M1 for A and B, C of a brand "ZZ" that has no row; D of department
// D3, whose class "NOCL" has no row; K a composite of department D2 that
// holds 2 UND of A. Ledger rows, sales with and without invoice and
// customer, goods entries and the day snapshots of two inventories that
// share their warehouse codes. The tables of the sales, goods-entry and
// snapshot areas are made here only when the scripts of this build do not
// make them.
#include "PruebaItems.h"

class PruebaHistorial : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tablasVecinas();
    if (HasFatalFailure()) return;
    sinClaves(true);
    sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('CL1', 'Clase')"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M1', 'Marca Uno')"));
    depto(QStringLiteral("D1"), QStringLiteral("CL1"));
    depto(QStringLiteral("D2"), QStringLiteral("CL1"));
    depto(QStringLiteral("D3"), QStringLiteral("NOCL"));
    articulo(QStringLiteral("A"), QStringLiteral("D1"), QStringLiteral("M1"));
    articulo(QStringLiteral("B"), QStringLiteral("D1"), QStringLiteral("M1"));
    articulo(QStringLiteral("C"), QStringLiteral("D1"), QStringLiteral("ZZ"));
    articulo(QStringLiteral("D"), QStringLiteral("D3"), QStringLiteral("M1"));
    articulo(QStringLiteral("K"), QStringLiteral("D2"), QStringLiteral("M1"));
    sinClaves(false);
    if (HasFatalFailure()) return;
    presentacion(QStringLiteral("A"), QStringLiteral("UND"), true, "1");
    presentacion(QStringLiteral("A"), QStringLiteral("CAJA"), false, "6");
    for (const char* i : {"B", "C", "D", "K"}) presentacion(QString::fromLatin1(i), QStringLiteral("UND"), true, "1");
    // The default customer comes with the customer tables when this build
    // ships them.
    if (cuantos(QStringLiteral("Clientes WHERE idCliente = 'DEF'")) == 0)
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('DEF', 'Contado')"));
    else
      sql(QStringLiteral("UPDATE Clientes SET Descripcion = 'Contado' WHERE idCliente = 'DEF'"));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI1', 'Juan')"));
  }

  void tablasVecinas() {
    const QString t = QStringLiteral("VARCHAR(20)");
    const QString d = QStringLiteral("DECIMAL(19,4) NOT NULL DEFAULT 0");
    const QList<QPair<QString, QString>> tablas = {
        {QStringLiteral("Ventas"),
         QStringLiteral("idVenta INT NOT NULL PRIMARY KEY, idCompania %1, VentaRealizada INT NOT NULL DEFAULT 0, "
                        "Anulado INT NOT NULL DEFAULT 0, FechaValidacion DATETIME NULL, DiaValidacion DATETIME "
                        "NULL, idCliente %1")},
        {QStringLiteral("Clientes"), QStringLiteral("idCliente %1 NOT NULL PRIMARY KEY, Descripcion VARCHAR(100)")},
        {QStringLiteral("IngresoMercancia"),
         QStringLiteral("idIngreso INT NOT NULL PRIMARY KEY, idCompania %1, MovimientoRealizado INT NOT NULL "
                        "DEFAULT 0, Anulado INT NOT NULL DEFAULT 0, FechaValidacion DATETIME NULL")},
        {QStringLiteral("InstantaneasInventario"),
         QStringLiteral("Codigo INT NOT NULL PRIMARY KEY, Dia DATETIME NULL, Inv %1")},
        {QStringLiteral("InstantaneasInventario_Detalle"),
         QStringLiteral("Codigo INT NOT NULL, idItem %1, idUnidad %1, idDeposito %1, Cantidad %2")},
        {QStringLiteral("Depositos"),
         QStringLiteral("Inv %1 NOT NULL, idDeposito %1 NOT NULL, Tipo INT NOT NULL DEFAULT 0, ExistenciaReal INT "
                        "NOT NULL DEFAULT 1, PRIMARY KEY (Inv, idDeposito)")},
        {QStringLiteral("MovimientoInventario_CompuestoDetalle_A"),
         QStringLiteral("idMovimientoInventario INT NOT NULL, idItem %1, idUnidad %1, Cant %2, CostoUnitario %2")},
    };
    for (const auto& [nombre, columnas] : tablas)
      if (!db_.ExisteTabla(nombre))
        sql(QStringLiteral("CREATE TABLE ") + nombre + QStringLiteral(" (") + columnas.arg(t, d) +
            QStringLiteral(")"));
  }

  // Rows whose brand or class has no row of its own come from older data;
  // the keys are set aside to write them.
  void sinClaves(bool sin) {
    if (motor() == MotorPrueba::SQLite)
      sql(sin ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("PRAGMA foreign_keys = ON"));
    else
      sql(sin ? QStringLiteral("SET FOREIGN_KEY_CHECKS = 0") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
  }
  void depto(const QString& id, const QString& clase) {
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('%1', "
                       "'Depto %1', '%2')")
            .arg(id, clase));
  }
  void articulo(const QString& id, const QString& depto, const QString& marca) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, idMarca) VALUES ('%1', 'ITEM %1', "
                       "'%2', '%3')")
            .arg(id, depto, marca));
  }
  void presentacion(const QString& item, const QString& unidad, bool principal, const char* multiplicador) {
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), unidad));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('%1', "
                       "'%2', %3, %4)")
            .arg(item, unidad)
            .arg(principal ? 1 : 0)
            .arg(QString::fromLatin1(multiplicador)));
  }
  struct Linea {
    int id;
    int tipo;
    const char* fecha;
    const char* item;
    const char* unidad;
    const char* cant;
    const char* costo = "0";
    const char* precio = "0";
    const char* descuento = "0";
    int ingreso = 0, egreso = 0, venta = 0;
    const char* compania = "C1";
  };
  // A ledger line; its totals are the unit figures times the quantity.
  void linea(const Linea& l) {
    auto id = [](int v) { return v ? QString::number(v) : QStringLiteral("NULL"); };
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, Tipo, Fecha, idItem, "
                       "idUnidad, Cant, CostoUnitario, PrecioUnitario, DescuentoUnitario, CostoTotalNeto, "
                       "PrecioTotalNeto, DescuentoTotalNeto, idIngreso, idEgreso, idVenta) VALUES (%1, '%2', %3, "
                       "'%4', '%5', '%6', %7, %8, %9, %10, %7 * %8, %7 * %9, %7 * %10, %11, %12, %13)")
            .arg(l.id)
            .arg(QString::fromLatin1(l.compania))
            .arg(l.tipo)
            .arg(QString::fromLatin1(l.fecha), QString::fromLatin1(l.item), QString::fromLatin1(l.unidad),
                 QString::fromLatin1(l.cant), QString::fromLatin1(l.costo), QString::fromLatin1(l.precio),
                 QString::fromLatin1(l.descuento))
            .arg(id(l.ingreso), id(l.egreso), id(l.venta)));
  }
  void venta(int id, const char* fecha, const char* cliente = "DEF", bool realizada = true, bool anulada = false,
             const char* compania = "C1") {
    const QString f = QString::fromLatin1(fecha);
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, VentaRealizada, Anulado, FechaValidacion, "
                       "DiaValidacion, idCliente) VALUES (%1, '%2', %3, %4, '%5', '%6 00:00:00', '%7')")
            .arg(id)
            .arg(QString::fromLatin1(compania))
            .arg(realizada ? 1 : 0)
            .arg(anulada ? 1 : 0)
            .arg(f, f.left(10), QString::fromLatin1(cliente)));
  }
};
