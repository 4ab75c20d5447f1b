#pragma once
// A small shop for saving, searching, correcting and reversing goods
// documents, on each engine: articles A (5 on hand in PRINCIPAL) and B (none
// yet), the size-pattern article T (6: cells 3, 2, 1), supplier P01, the
// warehouses PRINCIPAL (entries and exits) and CERRADO (neither), and a
// security whose rights the test grants one by one. The clock is fixed.
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include "DocumentoEntradaSalida.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/GuardadoMercancia.h"
#include "mercancia/PermisosMercancia.h"
#include "mercancia/ReversionMercancia.h"
#include "mercancia/clsRenglonESInventario.h"

class SeguridadSilenciosa : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
};

inline Monto Mg(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaGuardado : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    for (const char* i : {"A", "B", "T"}) item(QString::fromLatin1(i));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    for (const char* i : {"A", "B", "T"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("6"));
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'Distribuidora Ñandú'), "
                       "('P02', 'Otro 100% _real_')"));
    sql(QStringLiteral("DELETE FROM Depositos WHERE Inv = 'DEF' AND idDeposito IN ('PRINCIPAL', 'CERRADO')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleEntrada, DisponibleSalida) "
                       "VALUES ('DEF', 'PRINCIPAL', 'Principal', 1, 1), ('DEF', 'CERRADO', 'Cerrado', 0, 0)"));
    permisos_ = {PermisosMercancia::kAnularEntrada, PermisosMercancia::kAnularSalida,
                 PermisosMercancia::kGuardarOrdenCompra};
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  PermisosMercancia::Verificar permisos() {
    return [this](qint32 p) { return permisos_.contains(p); };
  }

  PosteoEntradaSalida::Entorno entornoPosteo(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Estacion = QStringLiteral("WS1");
    e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.AntesDe = std::move(antesDe);
    return e;
  }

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
    d.Cant = Mg(cant);
    d.idDeposito = QString::fromLatin1(deposito);
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Mg(precio);
    d.Entrada = entra;
    return d;
  }
  static void agregar(clsRenglonESInventario& c, DatosLineaMercancia d) {
    bool condensar = false;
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
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    const ResultadoGuardadoMercancia r = g.Guardar(ventana(entrada), c, false, false, OrigenGuardadoMercancia::Ventana);
    EXPECT_TRUE(r.ok()) << r.mensaje.toStdString();
    return r.id;
  }

  // On hand of a row of the main warehouse; -1 when there is none.
  double stock(const char* item) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = 'UND' AND "
                                            "ItemCapaCodigo = 'DEF'")
                                 .arg(QString::fromLatin1(item)));
    return v.isNull() ? -1 : v.toDouble();
  }
  QString celdasT() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT C01, C02, C03 FROM Cantidades WHERE idItem = 'T'")) || !q.next()) return {};
    return QStringLiteral("%1,%2,%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
  }
  // Every stock row, document, ledger row, purchase and link, in one
  // comparable text.
  QString foto() {
    QString t;
    for (const char* consulta :
         {"SELECT idItem, Cantidad, C01, C02, C03 FROM Cantidades ORDER BY idItem, idUnidad, ItemCapaCodigo",
          "SELECT idIngreso, MovimientoRealizado, Anulado, idMovimientoAnulado, RWVS, Documento, NumeroControl, "
          "NumeroPedido, idMovProd FROM IngresoMercancia ORDER BY idIngreso",
          "SELECT idEgreso, MovimientoRealizado, Anulado, idMovimientoAnulado, RWVS, Documento, NumeroControl, "
          "NumeroPedido, idMovProd FROM EgresoMercancia ORDER BY idEgreso",
          "SELECT Tipo, idItem, Cant, Valido, idIngreso, idEgreso FROM MovimientoInventario_A ORDER BY "
          "idMovimientoInventario",
          "SELECT idCompra, Documento, NumeroControl, NumeroPedido, RWVS FROM Compras ORDER BY idCompra",
          "SELECT idCompra, idMovimiento, Tipo FROM ComprasInventario ORDER BY idCompra, idMovimiento, Tipo"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
        t += QLatin1Char(' ');
      }
      t += QStringLiteral("; ");
    }
    return t;
  }

  SeguridadSilenciosa seguridad_;
  QSet<qint32> permisos_;
};
