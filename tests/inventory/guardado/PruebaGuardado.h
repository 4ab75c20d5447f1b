/*
 * Seeds the rows that goods tests start from and drives documents through the real save. SetUp
 * adds its rows on top of the base shop's; linea and ventana then build the lines and header
 * values, and guardar puts them in a collection, saves them and returns the id. Both environments
 * answer rights from the shared permisos_, so a test changes that set to grant or deny one. foto
 * turns the stock, document and purchase tables into text to compare before and after an
 * operation.
 */
#pragma once
// The goods shop (PruebaTiendaMercancia) for saving, searching,
// correcting and reversing goods documents: articles A (5 on hand in
// PRINCIPAL) and B (none yet), the size-pattern article T (6: cells 3, 2,
// 1), supplier P01, the warehouses PRINCIPAL (entries and exits) and CERRADO (neither), and a
// security whose rights the test grants one by one. The clock is fixed.
#include <gtest/gtest.h>

#include <QSet>

#include "DocumentoEntradaSalida.h"
#include "PruebaTiendaMercancia.h"
#include "mercancia/GuardadoMercancia.h"
#include "mercancia/PermisosMercancia.h"
#include "mercancia/ReversionMercancia.h"
#include "mercancia/clsRenglonESInventario.h"

class PruebaGuardado : public PruebaTiendaMercancia {
 protected:
  void SetUp() override {
    PruebaTiendaMercancia::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before any row is added.
    if (IsSkipped() || HasFatalFailure()) return;
    articuloTallas();
    for (const char* i : {"A", "B"}) item(QString::fromLatin1(i));
    for (const char* i : {"A", "B"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    existenciaPrincipal("A", "5");
    // P02's name holds % and _ so that searches can tell literal characters from LIKE wildcards.
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'Distribuidora Ñandú'), "
                       "('P02', 'Otro 100% _real_')"));
    // Clears these two ids first, so the insert below cannot collide with existing rows and the
    // entry and exit flags are known.
    sql(QStringLiteral("DELETE FROM Depositos WHERE Inv = 'DEF' AND idDeposito IN ('PRINCIPAL', 'CERRADO')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleEntrada, DisponibleSalida) "
                       "VALUES ('DEF', 'PRINCIPAL', 'Principal', 1, 1), ('DEF', 'CERRADO', 'Cerrado', 0, 0)"));
    permisos_ = {PermisosMercancia::kAnularEntrada, PermisosMercancia::kAnularSalida,
                 PermisosMercancia::kGuardarOrdenCompra};
  }
  PermisosMercancia::Verificar permisos() {
    // The set is read at each call, so a right changed after the environment was built still
    // counts. The lambda holds this and must not outlive the fixture.
    return [this](qint32 p) { return permisos_.contains(p); };
  }

  // Only the pointer to posteo is stored; the caller keeps the object alive while the environment
  // is in use.
  GuardadoMercancia::Entorno entornoGuardado(PosteoEntradaSalida* posteo) {
    GuardadoMercancia::Entorno e;
    e.Permiso = permisos();
    e.Usuario = QStringLiteral("ALMACEN");
    e.Inventario = QStringLiteral("DEF");
    e.Posteo = posteo;
    return e;
  }
  ReversionMercancia::Entorno entornoReversion(PosteoEntradaSalida* posteo) {
    ReversionMercancia::Entorno e;
    e.Permiso = permisos();
    e.Posteo = posteo;
    return e;
  }

  static DatosLineaMercancia linea(const char* item, const char* cant, bool entra, const char* precio = "10",
                                   const char* deposito = "PRINCIPAL") {
    DatosLineaMercancia d;
    d.idItem = QString::fromLatin1(item);
    d.Descripcion = QStringLiteral("ITEM ") + d.idItem;
    d.Cant = Mp(cant);
    d.idDeposito = QString::fromLatin1(deposito);
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Mp(precio);
    d.Entrada = entra;
    return d;
  }
  static void agregar(clsRenglonESInventario& c, DatosLineaMercancia d) {
    bool condensar = false;
    // ASSERT needs a void function and leaves only this one: the caller carries on without the
    // line.
    ASSERT_GT(c.Agregar(d, condensar), 0);
  }

  static DocumentoMercanciaEnVentana ventana(bool entrada) {
    DocumentoMercanciaEnVentana v;
    v.EsEntrada = entrada;
    v.idProveedor = QStringLiteral("P01");
    v.Documento = QStringLiteral("F-100");
    v.NumeroControl = QStringLiteral("00-1");
    v.NumeroPedido = QStringLiteral("77");
    v.FechaDoc = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    v.Vence = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
    return v;
  }

  // Saves a document of these lines through the save; its id, 0 on failure.
  qint32 guardar(bool entrada, std::initializer_list<DatosLineaMercancia> lineas) {
    clsRenglonESInventario c;
    for (const DatosLineaMercancia& d : lineas) agregar(c, d);
    // Declared before g, whose environment points to it, so it is destroyed after g.
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    const ResultadoGuardadoMercancia r = g.Guardar(ventana(entrada), c, false, false, OrigenGuardadoMercancia::Ventana);
    EXPECT_TRUE(r.ok()) << r.mensaje.toStdString();
    return r.id;
  }

  // Every stock row, document, ledger row, purchase and link, in one
  // comparable text.
  QString foto() {
    // Each query is ordered, so equal contents give equal text. A column not selected, such as
    // GranTotal, can change unnoticed.
    return fotoDe(
        {"SELECT idItem, Cantidad, C01, C02, C03 FROM Cantidades ORDER BY idItem, idUnidad, ItemCapaCodigo",
         "SELECT idIngreso, MovimientoRealizado, Anulado, idMovimientoAnulado, RWVS, Documento, NumeroControl, "
         "NumeroPedido, idMovProd FROM IngresoMercancia ORDER BY idIngreso",
         "SELECT idEgreso, MovimientoRealizado, Anulado, idMovimientoAnulado, RWVS, Documento, NumeroControl, "
         "NumeroPedido, idMovProd FROM EgresoMercancia ORDER BY idEgreso",
         "SELECT Tipo, idItem, Cant, Valido, idIngreso, idEgreso FROM MovimientoInventario_A ORDER BY "
         "idMovimientoInventario",
         "SELECT idCompra, Documento, NumeroControl, NumeroPedido, RWVS FROM Compras ORDER BY idCompra",
         "SELECT idCompra, idMovimiento, Tipo FROM ComprasInventario ORDER BY idCompra, idMovimiento, Tipo"});
  }

  QSet<qint32> permisos_;
};
