#pragma once
// The shop of the stock tests with what a posting of a sale needs around
// it: a recording cash box and receivable that write their rows in the
// posting's transaction (table PagosPrueba), and a sale of two lines with
// a line discount and a document discount.
#include <QSqlQuery>

#include <mutex>

#include "../existencia/PruebaExistenciaVenta.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "clsDB.h"
#include "posteo/ICobroPosteoVenta.h"
#include "posteo/PosteoVenta.h"

// Records every call and writes one row per payment (or one receivable row)
// on the posting's connection, so a rolled-back posting leaves none.
class CobroGrabador : public ICobroPosteoVenta {
 public:
  ResultadoPasoVenta RegistrarPagos(clsDB& db, const EncabezadoVenta& e, const PagosVenta& pagos, bool) override {
    {
      std::lock_guard<std::mutex> g(m);
      ++pagosPedidos;
    }
    for (const LineaFormaDePago& p : pagos.Lineas())
      if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosPrueba (idVenta, Tipo, Monto) VALUES (?, 'P', ?)"),
                               nullptr, {e.idVenta, p.Monto.toStringFijo()}, silencio()))
        return {false, QStringLiteral("pago no escrito")};
    return {true, {}};
  }
  ResultadoPasoVenta RegistrarCuentaPorCobrar(clsDB& db, EncabezadoVenta& e, const AcuerdoCreditoVenta& a,
                                              clsImpuesto&) override {
    {
      std::lock_guard<std::mutex> g(m);
      ++cuentasPedidas;
      ultimaEraDevolucion = a.NotaCredito;
    }
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosPrueba (idVenta, Tipo, Monto) VALUES (?, 'C', ?)"),
                             nullptr, {e.idVenta, e.GranTotal.toStringFijo()}, silencio()))
      return {false, QStringLiteral("cuenta no escrita")};
    return {true, {}};
  }
  QString DetallesPago(const PagosVenta& pagos, const QString& sep) override {
    QStringList t;
    for (const LineaFormaDePago& p : pagos.Lineas()) t << p.idFormaDePago + QLatin1Char(' ') + p.Monto.toString();
    return t.join(sep);
  }
  static OpcionesSQL silencio() {
    OpcionesSQL o;
    o.avisarError = false;
    return o;
  }
  std::mutex m;
  int pagosPedidos = 0, cuentasPedidas = 0;
  bool ultimaEraDevolucion = false;
};

class PruebaPosteo : public PruebaExistenciaVenta {
 protected:
  void SetUp() override {
    PruebaExistenciaVenta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("CREATE TABLE PagosPrueba (idVenta INT NOT NULL, Tipo VARCHAR(1) NOT NULL, "
                       "Monto DECIMAL(19,4) NOT NULL)"));
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
                       "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)"));
    PrestarServicio<ICobroPosteoVenta>(&cobro_);
  }
  void TearDown() override {
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PruebaExistenciaVenta::TearDown();
  }

  // The posting on a connection, stamped with the fixture's context.
  std::unique_ptr<PosteoVenta> posteo(clsDB& db) {
    auto p = std::make_unique<PosteoVenta>(&db);
    p->Contexto = contexto_;
    return p;
  }

  // A cash sale: 2 A at 10 less 1 each, 1 Y at 5; 2 off the document.
  // Lines 18 + 5 = 23, line discounts 2, document discount 2.
  SolicitudPosteoVenta venta(bool nueva = true) {
    SolicitudPosteoVenta s;
    s.EsNueva = nueva;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    LineaVenta a = linea("A", "2");
    a.PrecioUnitario = Monto(10);
    a.DescuentoUnitario = Monto(1);
    LineaVenta y = linea("Y", "1");
    y.PrecioUnitario = Monto(5);
    clsRenglonFactura calculo;
    // A is taxed at 16 %, Y exempt.
    y.Exento = true;
    for (LineaVenta* l : {&a, &y}) calculo.CalcularTotalesRenglon(*l);
    s.Lineas = {a, y};
    e.SubTotal = Monto(25);
    // What a window may have mixed up: the posting takes the lines' own.
    e.Descuentos = Monto(2) + Monto(2);
    e.OtroDescuento = Monto(2);
    e.GranTotal = Monto(21);
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(21);
    s.Pagos.AgregarLinea(p);
    return s;
  }

  // A stored open sale with the request that validates it under the
  // stamp it has now.
  SolicitudPosteoVenta guardada() {
    SolicitudPosteoVenta s = venta();
    s.SoloGuardar = true;
    auto p = posteo(db_);
    const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    SolicitudPosteoVenta v = venta(false);
    v.Encabezado.idVenta = r.Encabezado.idVenta;
    v.Sello = r.Sello;
    return v;
  }

  // Everything a sale wrote, in one comparable text, with the stock.
  QString todo() {
    QString t = foto();
    for (const char* q :
         {"SELECT COUNT(*) FROM Ventas", "SELECT COALESCE(SUM(RWVS), 0) FROM Ventas",
          "SELECT COALESCE(SUM(VentaRealizada), 0) FROM Ventas", "SELECT COUNT(*) FROM MovimientoInventario_A",
          "SELECT COUNT(*) FROM MovimientoInventario_Impuestos_A", "SELECT COUNT(*) FROM Ventas_Impuestos",
          "SELECT COUNT(*) FROM PagosPrueba"})
      t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
    return t;
  }

  CobroGrabador cobro_;
};
