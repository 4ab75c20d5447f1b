#pragma once
// A shop on each engine for goods documents posted from their line
// collection: article A (5 on hand in the main warehouse, unit UND, and a
// box CJ of 12 that breaks into UND), LOTE of a department kept in lots,
// the size-pattern article T (cells S, M, L), the composite KIT (2 A and
// 1 PIEZA a kit) and the service V. Supplier P01, purchase 1 of P01, the
// tax IVA of 12 % alone, and the serials table of the serial numbers'
// part. The session's clock is fixed.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "DocumentoEntradaSalida.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "SerialesDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/FilasMovimientoMercancia.h"
#include "mercancia/PosteoLineasMercancia.h"
#include "mercancia/clsRenglonESInventario.h"

inline Monto Mp(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class SeguridadCallada : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
};

inline std::shared_ptr<clsImpuesto> motorIVA() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto f;
  f.idImpuesto = QStringLiteral("IVA");
  f.siglas = QStringLiteral("IVA");
  f.alicuota = *TasaImpuesto::leerInvariante(u"0.12");
  m->Inicializar({f});
  return m;
}

class PruebaPosteoMercancia : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    CrearSerialesMovimiento(db());
    if (HasFatalFailure()) return;
    departamento(QStringLiteral("LOTES"));
    sql(QStringLiteral("UPDATE Departamentos SET AplicaCapas = 1 WHERE idDepartamento = 'LOTES'"));
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    for (const char* i : {"A", "LOTE", "T", "PIEZA", "S"}) item(QString::fromLatin1(i));
    item(QStringLiteral("KIT"), 1);
    item(QStringLiteral("V"), 2);
    sql(QStringLiteral("UPDATE Items SET idDepartamento = 'LOTES' WHERE idItem = 'LOTE'"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1 WHERE idItem = 'S'"));
    for (const char* i : {"A", "LOTE", "T", "PIEZA", "S", "KIT", "V"})
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    unidad(QStringLiteral("A"), QStringLiteral("CJ"), false);
    sql(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = 'UND', Multiplicador = 12 WHERE idItem = 'A' AND "
                       "idUnidad = 'CJ'"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('KIT', 'A', 2), "
                       "('KIT', 'PIEZA', 1)"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("6"));
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')"));
    sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento) VALUES ('P01', 'F-1')"));
    idCompra_ = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Estacion = QStringLiteral("WS1");
    e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.AntesDe = std::move(antesDe);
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
    auto c = std::make_unique<clsRenglonESInventario>(motorIVA(), nullptr, QStringLiteral("DEF"));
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
  double stock(const char* item, const char* capa = "DEF", const char* unidad = "UND") {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = '%2' AND "
                                            "ItemCapaCodigo = '%3'")
                                 .arg(QString::fromLatin1(item), QString::fromLatin1(unidad), QString::fromLatin1(capa)));
    return v.isNull() ? -1 : v.toString().toDouble();
  }
  // The last cost of the item's unit in the inventory (-1 without a row).
  double costo(const char* item, const char* unidad = "UND") {
    const QVariant v = valor(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = "
                                            "'%1' AND idUnidad = '%2'")
                                 .arg(QString::fromLatin1(item), QString::fromLatin1(unidad)));
    return v.isNull() ? -1 : v.toString().toDouble();
  }
  QString celdasT() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT C01, C02, C03 FROM Cantidades WHERE idItem = 'T'")) || !q.next()) return {};
    return QStringLiteral("%1,%2,%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
  }
  // Everything a posting can write, in one comparable text.
  QString foto() {
    QString t;
    for (const char* consulta :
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
          "SELECT idCompra, idEntrada FROM Compras ORDER BY idCompra"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta << q.lastError().text().toStdString();
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
        t += QLatin1Char(' ');
      }
      t += QStringLiteral("; ");
    }
    return t;
  }
  // Back to the shop as it was made: nothing posted, no cost kept.
  void limpiar() {
    for (const char* t : {"IngresoProductos", "ComprasInventario", "MovimientoInventario_Seriales_A",
                          "MovimientoInventario_Impuestos_A", "MovimientoInventario_Patrones_A",
                          "MovimientoInventario_CompuestoDetalle_A", "MovimientoInventario_A", "IngresoMercancia",
                          "EgresoMercancia", "ProveedoresItem", "ItemsUnidadesInvCapas", "ItemsUnidadesInv",
                          "Cantidades"})
      sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("6"));
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
    promedios_.clear();
  }

  // A closed, valid scanner batch; its id.
  qint32 lote(bool enConteo = false) {
    sql(QStringLiteral("INSERT INTO IngresoProductos (Inv, EnConteo, Entregado, Valido) VALUES ('DEF', %1, 0, 1)")
            .arg(enConteo ? 1 : 0));
    return valor(QStringLiteral("SELECT MAX(idIngresoProductos) FROM IngresoProductos")).toInt();
  }

  SeguridadCallada seguridad_;
  QStringList promedios_;
  bool bajoCero_ = false;
  qint32 idCompra_ = 0;
};
