#pragma once
// The goods shop (PruebaTiendaMercancia) for goods documents posted from
// their line collection: article A (5 on hand in the main warehouse, unit UND, and a
// box CJ of 12 that breaks into UND), LOTE of a department kept in lots,
// the size-pattern article T (cells S, M, L), the composite KIT (2 A and
// 1 PIEZA a kit) and the service V. Supplier P01, purchase 1 of P01, the
// tax IVA of 12 % alone, and the serials module installed. The session's clock is fixed.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "DocumentoEntradaSalida.h"
#include "PruebaTiendaMercancia.h"
#include "SerialesDePrueba.h"
#include "mercancia/FilasMovimientoMercancia.h"
#include "mercancia/PosteoLineasMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "seriales/FabricaRenglonSeriales.h"

class PruebaPosteoMercancia : public PruebaTiendaMercancia {
 protected:
  void SetUp() override {
    PruebaTiendaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    CrearSerialesMovimiento(db());
    if (HasFatalFailure()) return;
    // The serial lines are stored by the serials module, as the program
    // installs it.
    FabricaRenglonSeriales::Instalar();
    departamento(QStringLiteral("LOTES"));
    sql(QStringLiteral("UPDATE Departamentos SET AplicaCapas = 1 WHERE idDepartamento = 'LOTES'"));
    articuloTallas();
    for (const char* i : {"A", "LOTE", "PIEZA", "S"}) item(QString::fromLatin1(i));
    item(QStringLiteral("KIT"), 1);
    item(QStringLiteral("V"), 2);
    sql(QStringLiteral("UPDATE Items SET idDepartamento = 'LOTES' WHERE idItem = 'LOTE'"));
    sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1 WHERE idItem = 'S'"));
    for (const char* i : {"A", "LOTE", "PIEZA", "S", "KIT", "V"})
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    unidad(QStringLiteral("A"), QStringLiteral("CJ"), false);
    sql(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = 'UND', Multiplicador = 12 WHERE idItem = 'A' AND "
                       "idUnidad = 'CJ'"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('KIT', 'A', 2), "
                       "('KIT', 'PIEZA', 1)"));
    existenciaPrincipal("A", "5");
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')"));
    sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento) VALUES ('P01', 'F-1')"));
    idCompra_ = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }

  void TearDown() override {
    FabricaRenglonSeriales::Retirar();
    PruebaTiendaMercancia::TearDown();
  }

  PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e = entornoPosteo(std::move(antesDe));
    e.PermitirBajoCero = bajoCero_;
    e.RefrescarCostoPromedio = [this](clsDB& db, const QString& item, const QString& inv, QString&) {
      promedios_ << item + QLatin1Char('@') + inv + (db.NivelTransaccion() > 0 ? QString() : QStringLiteral("!"));
      return true;
    };
    return e;
  }

  // A line of the main warehouse in unit UND.
  static DatosLineaMercancia linea(const char* item, const char* cant, const char* costo, bool entra,
                                   const char* descuento = "0", const char* capa = "") {
    DatosLineaMercancia d;
    d.idItem = QString::fromLatin1(item);
    d.Descripcion = QStringLiteral("ITEM ") + d.idItem;
    d.Cant = Mp(cant);
    d.idDeposito = QStringLiteral("PRINCIPAL");
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Mp(costo);
    d.Descuento = Mp(descuento);
    d.Entrada = entra;
    d.Capa = QString::fromLatin1(capa);
    d.ClaseI = 0;
    return d;
  }
  static DatosLineaMercancia tallas(const char* cant, bool entra, std::initializer_list<qint32> celdas) {
    DatosLineaMercancia d = linea("T", cant, "4", entra);
    d.idPatron = QStringLiteral("TALLAS");
    size_t n = 0;
    for (qint32 c : celdas) d.Patron[n++] = c;
    return d;
  }
  // A collection of the lines given, with KIT's components as the item
  // master holds them.
  std::unique_ptr<clsRenglonESInventario> coleccion(std::initializer_list<DatosLineaMercancia> lineas) {
    auto c = std::make_unique<clsRenglonESInventario>(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    for (DatosLineaMercancia d : lineas) {
      bool condensar = false;
      EXPECT_GT(c->Agregar(d, condensar), 0);
    }
    return c;
  }
  static DocumentoEntradaSalida encabezado(bool entrada) {
    DocumentoEntradaSalida e;
    e.EsEntrada = entrada;
    e.TipoEntrada = 1;
    e.idProveedor = QStringLiteral("P01");
    e.Documento = QStringLiteral("DOC-1");
    return e;
  }
  bool postearEn(clsDB& db, DocumentoEntradaSalida& d, QString& error, std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida p(entorno(std::move(antesDe)));
    QString numero;
    return p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error);
  }
  bool postear(DocumentoEntradaSalida& d, QString& error, std::function<bool(const QString&)> antesDe = {}) {
    return postearEn(db_, d, error, std::move(antesDe));
  }

  double num(const QString& consulta) { return valor(consulta).toString().toDouble(); }
  // The last cost of the item's unit in the inventory (-1 without a row).
  double costo(const char* item, const char* unidad = "UND") {
    const QVariant v = valor(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = "
                                            "'%1' AND idUnidad = '%2'")
                                 .arg(QString::fromLatin1(item), QString::fromLatin1(unidad)));
    return v.isNull() ? -1 : v.toString().toDouble();
  }
  // Everything a posting can write, in one comparable text.
  QString foto() {
    return fotoDe(
        {"SELECT idItem, idUnidad, ItemCapaCodigo, Cantidad, C01, C02, C03 FROM Cantidades ORDER BY idItem, idUnidad, "
         "ItemCapaCodigo",
         "SELECT idIngreso, MovimientoRealizado, Borrador, idMovProd, idMovimientoAnulado, RWVS FROM IngresoMercancia "
         "ORDER BY idIngreso",
         "SELECT idEgreso, MovimientoRealizado, Borrador, idMovProd, idMovimientoAnulado, RWVS FROM EgresoMercancia "
         "ORDER BY idEgreso",
         "SELECT Tipo, idItem, Cant, Valido, CostoUnitario FROM MovimientoInventario_A ORDER BY idMovimientoInventario",
         "SELECT COUNT(*) FROM MovimientoInventario_Patrones_A",
         "SELECT COUNT(*) FROM MovimientoInventario_Impuestos_A",
         "SELECT COUNT(*) FROM MovimientoInventario_Seriales_A",
         "SELECT COUNT(*) FROM MovimientoInventario_CompuestoDetalle_A",
         "SELECT idItem, idUnidad, CostoActual, UltimaEntrada FROM ProveedoresItem ORDER BY idItem, idUnidad",
         "SELECT idItem, idUnidad, CostoActual FROM ItemsUnidadesInv ORDER BY idItem, idUnidad",
         "SELECT idItem, idUnidad, ItemCapaCodigo, CostoActual FROM ItemsUnidadesInvCapas ORDER BY idItem, idUnidad, "
         "ItemCapaCodigo",
         "SELECT idIngresoProductos, Entregado, idEntrada FROM IngresoProductos ORDER BY idIngresoProductos",
         "SELECT idCompra, idMovimiento, Tipo FROM ComprasInventario ORDER BY idCompra",
         "SELECT idCompra, idEntrada FROM Compras ORDER BY idCompra"});
  }
  // Back to the shop as it was made: nothing posted, no cost kept.
  void limpiar() {
    for (const char* t : {"IngresoProductos", "ComprasInventario", "MovimientoInventario_Seriales_A",
                          "MovimientoInventario_Impuestos_A", "MovimientoInventario_Patrones_A",
                          "MovimientoInventario_CompuestoDetalle_A", "MovimientoInventario_A", "IngresoMercancia",
                          "EgresoMercancia", "ProveedoresItem", "ItemsUnidadesInvCapas", "ItemsUnidadesInv",
                          "Cantidades"})
      sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    existenciaPrincipal("A", "5");
    existenciaPrincipal("T", "6");
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
    promedios_.clear();
  }

  // A closed, valid scanner batch; its id.
  qint32 lote(bool enConteo = false) {
    sql(QStringLiteral("INSERT INTO IngresoProductos (Inv, EnConteo, Entregado, Valido) VALUES ('DEF', %1, 0, 1)")
            .arg(enConteo ? 1 : 0));
    return valor(QStringLiteral("SELECT MAX(idIngresoProductos) FROM IngresoProductos")).toInt();
  }

  QStringList promedios_;
  bool bajoCero_ = false;
  qint32 idCompra_ = 0;
};
