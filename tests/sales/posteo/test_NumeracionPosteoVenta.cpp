// A realised sale without a fiscal printer numbered from the system series
// inside its posting, on each engine: its Documentos row and the series and
// control counters move with the sale (two sales, two numbers), a failure
// at any step gives the number back, and a fiscal printer, a sale only
// saved or a posting not asked to number leave the series alone. The sale
// row keeps the station it was saved from and is stamped when it is
// written, not when its payment began.
#include <gtest/gtest.h>

#include <barrier>
#include <optional>
#include <set>

#include "EstacionEnHilo.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "PruebaPosteo.h"
#include "numeracion/AlmacenCorrelativo.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosSeguridad.h"
#include "cobros/IVentanasCobro.h"
#include "venta/IVentanaVenta.h"
#include "IdentificadoresReales.h"

namespace {

using Paso = PosteoVenta::Paso;

// The server's clock, set by the test.
class RelojServidor : public ServiciosSeguridad {
 public:
  QDateTime ahora = QDateTime(QDate(2026, 12, 28), QTime(9, 0));
  QDateTime FechaHoraServidor(bool) override { return ahora; }
};

// The payment window: the cashier takes five minutes to pay in cash.
class PagoLento : public IVentanasCobro {
 public:
  RelojServidor* reloj = nullptr;
  bool Disponible() const override { return true; }
  bool CargarPagosVenta(qint32, PagosVenta&) override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago&, PagosVenta&) override { return true; }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& pagos) override {
    reloj->ahora = reloj->ahora.addSecs(300);
    pagos.LimpiarRenglones();
    LineaFormaDePago l;
    l.idFormaDePago = QStringLiteral("EFECTIVO");
    l.Monto = a.aPagar;
    pagos.AgregarLinea(l);
    return true;
  }
};

// The series pick: records what it was asked and picks nothing.
class ElegirSerieGrabado : public ServiciosBusquedaFichas {
 public:
  std::vector<PeticionElemento> pedidas;
  bool FormPedirElemento(const PeticionElemento& p, QString&) override {
    pedidas.push_back(p);
    return false;
  }
};

class NumeracionPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The branch's invoice and credit-note series and the company's
    // control numbers, as a new shop has them.
    sql(QStringLiteral("DELETE FROM Correlativo"));
    for (int tipo : {0, 6, 11})
      sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, "
                         "Manual, RequiereControl) VALUES (%1, 'DEF', 'DEF', 'DEF', 1, 0, %2)")
              .arg(tipo)
              .arg(tipo == 11 ? 0 : 1));
  }

  // The posting of the keyboard point of sale on this till, with or
  // without a fiscal printer.
  std::unique_ptr<PosteoVenta> numerado(bool fiscal = false) {
    auto p = posteo(db_);
    p->ImpresoraFiscalHabilitada = [fiscal] { return fiscal; };
    p->Estacion = reales::Estacion(1);
    return p;
  }
  SolicitudPosteoVenta ventaNumerada() {
    SolicitudPosteoVenta s = venta();
    s.NumerarDocumento = true;
    return s;
  }
  int siguiente(int tipo) {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = %1").arg(tipo)).toInt();
  }
  int documentos() { return valor(QStringLiteral("SELECT COUNT(*) FROM Documentos")).toInt(); }
};

TEST_P(NumeracionPosteo, DosVentasRealizadasTomanDosNumerosDeLaSerieEnSuTransaccion) {
  auto p = numerado();
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const ResultadoPosteoVenta r = p->GuardarVenta(ventaNumerada(), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id)).toInt(),
              n);
    EXPECT_EQ(valor(QStringLiteral("SELECT NumeroControl FROM Documentos WHERE idVenta = %1").arg(id)).toInt(), n);
    EXPECT_EQ(valor(QStringLiteral("SELECT Serie FROM Documentos WHERE idVenta = %1").arg(id)).toString(),
              QStringLiteral("DEF"));
    // Numbered, not printed yet: its print counts when it prints.
    EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Documentos WHERE idVenta = %1").arg(id)).toInt(), 0);
    // The header handed back carries it, for the window to show.
    const DatosDocumento& d = r.Encabezado.Documentos[EncabezadoVenta::DocFactura];
    EXPECT_TRUE(d.Existe);
    EXPECT_EQ(d.Numero, QString::number(n));
    EXPECT_EQ(d.NumeroControl, QString::number(n));
    EXPECT_EQ(d.Fecha, r.Encabezado.FechaValidacion);
  }
  EXPECT_EQ(documentos(), 2);
  EXPECT_EQ(siguiente(0), 3);
  EXPECT_EQ(siguiente(11), 3);
  EXPECT_EQ(siguiente(6), 1);
}

// Two tills selling at the same moment: each sale its own number, the
// series moved once for each.
TEST_P(NumeracionPosteo, DosEstacionesALaVezTomanNumerosDistintos) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100 WHERE idItem IN ('A', 'Y')"));
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    auto p = posteo(otra);
    p->ImpresoraFiscalHabilitada = [] { return false; };
    p->Estacion = reales::Estacion(i + 1);
    const SolicitudPosteoVenta s = ventaNumerada();
    juntos.arrive_and_wait();
    r[i] = p->GuardarVenta(s, nullptr);
  });
  ASSERT_TRUE(r[0].Guardado) << r[0].Motivo.toStdString();
  ASSERT_TRUE(r[1].Guardado) << r[1].Motivo.toStdString();
  const std::set<QString> numeros{r[0].Encabezado.Documentos[EncabezadoVenta::DocFactura].Numero,
                                  r[1].Encabezado.Documentos[EncabezadoVenta::DocFactura].Numero};
  EXPECT_EQ(numeros, (std::set<QString>{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(documentos(), 2);
  EXPECT_EQ(siguiente(0), 3);
}

TEST_P(NumeracionPosteo, SinNumeroDelSistemaCuandoNoLeCorresponde) {
  const struct {
    const char* caso;
    bool pedido, fiscal, soloGuardar;
  } casos[] = {
      {"a fiscal printer numbers it", true, true, false},
      {"only saved, not realised", true, false, true},
      {"not asked for", false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    SolicitudPosteoVenta s = venta();
    s.NumerarDocumento = c.pedido;
    s.SoloGuardar = c.soloGuardar;
    const ResultadoPosteoVenta r = numerado(c.fiscal)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_FALSE(r.Encabezado.Documentos[EncabezadoVenta::DocFactura].Existe);
    EXPECT_EQ(documentos(), 0);
    EXPECT_EQ(siguiente(0), 1);
  }
}

// In Mexico an invoice is only its CFDI: a till without it gets no
// invoice number from the system series (the delivery note is issued after
// the sale), whatever case the country code is written in; with the
// electronic invoice set up the sale is left owed its document for it.
TEST_P(NumeracionPosteo, UnaCompaniaMexicanaSinCFDINoGastaNumeroDeFactura) {
  for (const char* pais : {"MX", "mx"}) {
    SCOPED_TRACE(pais);
    sql(QStringLiteral("UPDATE Companias SET idPais = '%1' WHERE idCompania = 'DEF'").arg(QLatin1String(pais)));
    const ResultadoPosteoVenta r = numerado()->GuardarVenta(ventaNumerada(), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_FALSE(r.Encabezado.Documentos[EncabezadoVenta::DocFactura].Existe);
    EXPECT_EQ(documentos(), 0);
    EXPECT_EQ(siguiente(0), 1);
    EXPECT_EQ(siguiente(11), 1);
  }
  const ResultadoPosteoVenta r = numerado(true)->GuardarVenta(ventaNumerada(), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DocumentosFiscalesPendientes WHERE idVenta = %1 AND Tipo = 0")
                      .arg(r.Encabezado.idVenta))
                .toInt(),
            1);
  EXPECT_EQ(siguiente(0), 1);
  // Every other country numbers it as before.
  sql(QStringLiteral("UPDATE Companias SET idPais = 'VE' WHERE idCompania = 'DEF'"));
  ASSERT_TRUE(numerado()->GuardarVenta(ventaNumerada(), nullptr).Guardado);
  EXPECT_EQ(documentos(), 1);
  EXPECT_EQ(siguiente(0), 2);
}

TEST_P(NumeracionPosteo, UnFalloEnCualquierPasoDevuelveElNumero) {
  for (Paso falla : {Paso::Inventario, Paso::Pagos, Paso::Renglones, Paso::Sello, Paso::Documento}) {
    SCOPED_TRACE(PosteoVenta::NombrePaso(falla).toStdString());
    const QString antes = todo();
    auto p = numerado();
    p->AlPaso = [falla](Paso x) { return x != falla; };
    const ResultadoPosteoVenta r = p->GuardarVenta(ventaNumerada(), nullptr);
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(documentos(), 0);
    EXPECT_EQ(siguiente(0), 1);
    EXPECT_EQ(siguiente(11), 1);
  }
  // The same request again: the first number, once.
  const ResultadoPosteoVenta r = numerado()->GuardarVenta(ventaNumerada(), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(documentos(), 1);
  EXPECT_EQ(r.Encabezado.Documentos[EncabezadoVenta::DocFactura].Numero, QStringLiteral("1"));
  EXPECT_EQ(siguiente(0), 2);
}

TEST_P(NumeracionPosteo, UnaSerieQueFaltaSeDiceYNoSeGuardaNada) {
  sql(QStringLiteral("DELETE FROM Correlativo WHERE idDocumento = 0"));
  const QString antes = todo();
  const ResultadoPosteoVenta r = numerado()->GuardarVenta(ventaNumerada(), nullptr);
  EXPECT_FALSE(r.Guardado);
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("correlativo"))) << r.Motivo.toStdString();
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(documentos(), 0);
}

// The sale row names the till it was saved from, and a sale paid in a
// window is stamped when it is written: the minutes the cashier spent on
// the payment are not lost from its time.
TEST_P(NumeracionPosteo, LaVentaGuardaSuEstacionYLaHoraEnQueSeEscribe) {
  RelojServidor reloj;
  PagoLento pago;
  pago.reloj = &reloj;
  PrestarServicio<ServiciosSeguridad>(&reloj);
  PrestarServicio<IVentanasCobro>(&pago);
  struct : IVentanaVenta {
  } ventana;
  SolicitudPosteoVenta s = ventaNumerada();
  s.Pagos = {};
  const ResultadoPosteoVenta r = numerado()->GuardarVenta(s, &ventana);
  PrestarServicio<IVentanasCobro>(nullptr);
  PrestarServicio<ServiciosSeguridad>(nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const int id = r.Encabezado.idVenta;
  const QDateTime pagada(QDate(2026, 12, 28), QTime(9, 5));
  EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
            reales::Estacion(1));
  EXPECT_EQ(valor(QStringLiteral("SELECT FechaValidacion FROM Ventas WHERE idVenta = %1").arg(id)).toDateTime(),
            pagada);
  EXPECT_EQ(r.Encabezado.FechaValidacion, pagada);
  EXPECT_EQ(valor(QStringLiteral("SELECT Fecha FROM Documentos WHERE idVenta = %1").arg(id)).toDateTime(), pagada);
  // A stored sale validated from another till takes that till's name.
  SolicitudPosteoVenta g = venta();
  g.SoloGuardar = true;
  auto p = numerado();
  const ResultadoPosteoVenta guardada = p->GuardarVenta(g, nullptr);
  ASSERT_TRUE(guardada.Guardado) << guardada.Motivo.toStdString();
  SolicitudPosteoVenta v = venta(false);
  v.Encabezado.idVenta = guardada.Encabezado.idVenta;
  v.Sello = guardada.Sello;
  p->Estacion = reales::Estacion(2);
  ASSERT_TRUE(p->GuardarVenta(v, nullptr).Guardado);
  EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM Ventas WHERE idVenta = %1").arg(v.Encabezado.idVenta))
                .toString(),
            reales::Estacion(2));
}


// A Dominican shop: its invoices are tax-credit vouchers (series B01) for
// the customers registered as taxpayers and final-consumer vouchers (B02)
// for the rest, the two series added as its numbering card adds them.
class NumeracionPosteoDominicana : public NumeracionPosteo {
 protected:
  void SetUp() override {
    NumeracionPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Companias SET idPais = 'DO'"));
    // Its rates as the first-company wizard writes them for the country.
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(ImpuestosPrimeraCompania::RegistrarPropuestas(db_, QStringLiteral("DO")));
    AlmacenCorrelativo series(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    for (const auto& [serie, tipo] : {std::pair{"B01", 1}, std::pair{"B02", 0}}) {
      DatosCorrelativo d;
      d.idDocumento = 0;
      d.Serie = QString::fromLatin1(serie);
      d.Prefijo = QString::fromLatin1(serie);
      d.Correlativo = 1;
      d.TipoCliente = tipo;
      ASSERT_EQ(series.Agregar(d), AlmacenCorrelativo::Resultado::Hecho) << serie;
    }
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF, TipoCliente, PersoneriaCliente) VALUES "
                       "('101123451', 'FERRETERIA DEL ESTE', '101123451', 1, 1)"));
  }
  SolicitudPosteoVenta ventaA(const char* cliente) {
    SolicitudPosteoVenta s = ventaNumerada();
    s.Encabezado.idCliente = QString::fromLatin1(cliente);
    return s;
  }
  // The sale's document as "series|prefix|number".
  QString documento(int idVenta) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Serie, PrefijoNumero, Numero FROM Documentos WHERE idVenta = %1").arg(idVenta)) ||
        !q.next())
      return QStringLiteral("(none)");
    return q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
  }
  int siguienteSerie(const char* serie) {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 0 AND Serie = '%1'")
                     .arg(QLatin1String(serie)))
        .toInt();
  }
};

TEST_P(NumeracionPosteoDominicana, CadaVentaTomaLaSerieDeSuCliente) {
  const struct {
    const char* cliente;
    const char* documento;
  } ventas[] = {{"101123451", "B01|B01|1"}, {"DEF", "B02|B02|1"}, {"101123451", "B01|B01|2"}};
  auto p = numerado();
  for (const auto& v : ventas) {
    SCOPED_TRACE(v.cliente);
    const ResultadoPosteoVenta r = p->GuardarVenta(ventaA(v.cliente), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(documento(r.Encabezado.idVenta), QString::fromLatin1(v.documento));
    EXPECT_EQ(r.Encabezado.Documentos[EncabezadoVenta::DocFactura].Serie,
              QString::fromLatin1(v.documento).left(3));
  }
  EXPECT_EQ(siguienteSerie("B01"), 3);
  EXPECT_EQ(siguienteSerie("B02"), 2);
  EXPECT_EQ(siguienteSerie("DEF"), 1) << "the default series numbers no voucher";
  // Both vouchers take the company's one control sequence.
  EXPECT_EQ(siguiente(11), 4);
}

// Two tills at the same moment, one selling to a taxpayer and one to a
// final consumer: each voucher the first of its own series.
TEST_P(NumeracionPosteoDominicana, DosEstacionesALaVezNumeranCadaUnaEnSuSerie) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100 WHERE idItem IN ('A', 'Y')"));
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  const char* clientes[2] = {"101123451", "DEF"};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    auto p = posteo(otra);
    p->ImpresoraFiscalHabilitada = [] { return false; };
    p->Estacion = reales::Estacion(i + 1);
    const SolicitudPosteoVenta s = ventaA(clientes[i]);
    juntos.arrive_and_wait();
    r[i] = p->GuardarVenta(s, nullptr);
  });
  ASSERT_TRUE(r[0].Guardado) << r[0].Motivo.toStdString();
  ASSERT_TRUE(r[1].Guardado) << r[1].Motivo.toStdString();
  EXPECT_EQ(documento(r[0].Encabezado.idVenta), QStringLiteral("B01|B01|1"));
  EXPECT_EQ(documento(r[1].Encabezado.idVenta), QStringLiteral("B02|B02|1"));
  const std::set<QString> controles{r[0].Encabezado.Documentos[EncabezadoVenta::DocFactura].NumeroControl,
                                    r[1].Encabezado.Documentos[EncabezadoVenta::DocFactura].NumeroControl};
  EXPECT_EQ(controles, (std::set<QString>{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_P(NumeracionPosteoDominicana, UnFalloAlNumerarDevuelveElComprobanteASuSerie) {
  const QString antes = todo();
  auto p = numerado();
  p->AlPaso = [](Paso x) { return x != Paso::Documento; };
  EXPECT_FALSE(p->GuardarVenta(ventaA("101123451"), nullptr).Guardado);
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(siguienteSerie("B01"), 1);
  const ResultadoPosteoVenta r = numerado()->GuardarVenta(ventaA("101123451"), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(documento(r.Encabezado.idVenta), QStringLiteral("B01|B01|1"));
}

// A shop whose company the first-company wizard set up, selling at the
// keyboard till and in the office (the office sale posts the same way, its
// header not a point of sale's) to a customer of each taxpayer type: the
// walk-in customer (a non-taxpayer), a taxpayer with an RNC, an exporter
// and an exempt customer.
class NumeracionPosteoPrimeraCompania : public NumeracionPosteoDominicana {
 protected:
  // The Dominican shop's helpers, without the series it added by hand:
  // here the wizard makes what the company starts with.
  void SetUp() override {
    NumeracionPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF, TipoCliente, PersoneriaCliente) VALUES "
                       "('101123451', 'FERRETERIA DEL ESTE', '101123451', 1, 1), "
                       "('EXPORTA', 'EXPORTADORA DEL CARIBE', '130000001', 2, 1), "
                       "('EXENTO', 'FUNDACION LA ESPERANZA', '401000001', 3, 1)"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100 WHERE idItem IN ('A', 'Y')"));
  }
  void registrar(const char* pais) {
    RespuestasPrimeraCompania r;
    r.codigo = QStringLiteral("DEF");
    r.nombre = QStringLiteral("TIENDA EL SOL");
    r.pais = QString::fromLatin1(pais);
    ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
  }
  // One sale of the customer at the till or in the office: its document as
  // documento() spells it, "(none)" for a sale saved without one, or
  // "refused" when nothing was saved (and nothing written).
  QString vender(const char* cliente, bool tienda) { return postear(ventaA(cliente), tienda); }
  // The whole of sale `idVenta` given back at the till or in the office,
  // its money paid out: its document (a credit note) spelled as vender().
  QString devolver(qint32 idVenta, const char* cliente, bool tienda) {
    SolicitudPosteoVenta s = ventaA(cliente);
    s.Encabezado.idVentaAfectada = idVenta;
    clsRenglonFactura calculo;
    for (LineaVenta& l : s.Lineas) {
      l.Cant = -l.Cant;
      calculo.CalcularTotalesRenglon(l);
    }
    EncabezadoVenta& e = s.Encabezado;
    e.SubTotal = -e.SubTotal;
    e.Descuentos = -e.Descuentos;
    e.OtroDescuento = -e.OtroDescuento;
    e.GranTotal = -e.GranTotal;
    s.Pagos.LimpiarRenglones();
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = e.GranTotal;
    s.Pagos.AgregarLinea(p);
    return postear(s, tienda);
  }
  QString postear(SolicitudPosteoVenta s, bool tienda) {
    const QString antes = todo();
    const int docs = documentos();
    s.Encabezado.PuntoDeVenta = tienda;
    const ResultadoPosteoVenta r = numerado()->GuardarVenta(s, nullptr);
    if (!r.Guardado) {
      EXPECT_EQ(todo(), antes);
      EXPECT_EQ(documentos(), docs);
      motivo_ = r.Motivo;
      ultima_ = 0;
      return QStringLiteral("refused");
    }
    ultima_ = r.Encabezado.idVenta;
    return documento(r.Encabezado.idVenta);
  }
  int siguienteNota(const char* serie) {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 6 AND Serie = '%1'")
                     .arg(QLatin1String(serie)))
        .toInt();
  }
  QString motivo_;
  qint32 ultima_ = 0;
};

TEST_P(NumeracionPosteoPrimeraCompania, UnaCompaniaDominicanaDelAsistenteFacturaCadaClienteEnSuComprobante) {
  registrar("DO");
  const struct {
    const char* cliente;
    bool tienda;
    const char* documento;
  } ventas[] = {
      {"DEF", true, "B02|B02|1"},       {"101123451", true, "B01|B01|1"},
      {"DEF", false, "B02|B02|2"},      {"101123451", false, "B01|B01|2"},
      // No voucher series for them yet: refused, told why, nothing spent.
      {"EXPORTA", true, "refused"},     {"EXENTO", false, "refused"},
      {"101123451", true, "B01|B01|3"},
  };
  for (const auto& v : ventas) {
    SCOPED_TRACE(std::string(v.cliente) + (v.tienda ? " at the till" : " in the office"));
    motivo_.clear();
    EXPECT_EQ(vender(v.cliente, v.tienda), QString::fromLatin1(v.documento)) << motivo_.toStdString();
    if (QLatin1String(v.documento) == QLatin1String("refused"))
      EXPECT_TRUE(motivo_.contains(QStringLiteral("Definir Correlativos"))) << motivo_.toStdString();
  }
  EXPECT_EQ(siguienteSerie("B01"), 4);
  EXPECT_EQ(siguienteSerie("B02"), 3);
  EXPECT_EQ(siguienteSerie("DEF"), 1) << "an invoice went out without its voucher";
  EXPECT_EQ(siguiente(11), 6);

  // The shop adds its special-regime vouchers for the exempt customers on
  // the numbering card: they number them.
  AlmacenCorrelativo series(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  DatosCorrelativo d;
  d.Serie = d.Prefijo = QStringLiteral("B14");
  d.Correlativo = 1;
  d.TipoCliente = 3;
  ASSERT_EQ(series.Agregar(d), AlmacenCorrelativo::Resultado::Hecho);
  EXPECT_EQ(vender("EXENTO", true), QStringLiteral("B14|B14|1"));
}

// A Dominican shop's return at the till and in the office is a credit note
// that changes the NCF of the invoice it returns: the wizard's company
// numbers it in its credit-note vouchers (B04), whoever the customer, the
// refund paid out with it and the default series untouched. A company
// that predates those vouchers is refused the return, told why, and
// nothing is written; once the shop adds the series on the numbering card,
// beside the default one, the next return takes it without a question.
TEST_P(NumeracionPosteoPrimeraCompania, UnaDevolucionDominicanaEsUnaNotaDeCreditoConSuComprobante) {
  ElegirSerieGrabado series;
  PrestarServicio<ServiciosBusquedaFichas>(&series);
  registrar("DO");
  const struct {
    const char* cliente;
    bool tienda;
    const char* factura;
    const char* nota;
  } casos[] = {
      {"DEF", true, "B02|B02|1", "B04|B04|1"},
      {"101123451", true, "B01|B01|1", "B04|B04|2"},
      {"DEF", false, "B02|B02|2", "B04|B04|3"},
      {"101123451", false, "B01|B01|2", "B04|B04|4"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cliente) + (c.tienda ? " at the till" : " in the office"));
    motivo_.clear();
    ASSERT_EQ(vender(c.cliente, c.tienda), QString::fromLatin1(c.factura)) << motivo_.toStdString();
    const qint32 venta = ultima_;
    EXPECT_EQ(devolver(venta, c.cliente, c.tienda), QString::fromLatin1(c.nota)) << motivo_.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM Documentos WHERE idVenta = %1").arg(ultima_)).toInt(), 6);
    EXPECT_EQ(valor(QStringLiteral("SELECT idVentaAfectada FROM Ventas WHERE idVenta = %1").arg(ultima_)).toInt(),
              venta);
    // What the sale took is what the return paid out.
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta IN (%1, %2)")
                        .arg(venta)
                        .arg(ultima_))
                  .toDouble(),
              0.0);
  }
  EXPECT_TRUE(series.pedidas.empty()) << "one voucher series for every customer: nothing asked";
  EXPECT_EQ(siguienteNota("B04"), 5);
  EXPECT_EQ(siguienteNota("DEF"), 1) << "a credit note went out without its voucher";

  // A company set up before the credit-note vouchers.
  sql(QStringLiteral("DELETE FROM Correlativo WHERE idDocumento = 6 AND Serie = 'B04'"));
  ASSERT_EQ(vender("101123451", true), QStringLiteral("B01|B01|3"));
  const qint32 venta = ultima_;
  for (const bool tienda : {true, false}) {
    motivo_.clear();
    EXPECT_EQ(devolver(venta, "101123451", tienda), QStringLiteral("refused"));
    EXPECT_TRUE(motivo_.contains(QStringLiteral("Definir Correlativos"))) << motivo_.toStdString();
  }
  EXPECT_EQ(siguienteNota("DEF"), 1);

  // The shop adds them on the numbering card, for every customer.
  AlmacenCorrelativo almacen(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  DatosCorrelativo d;
  d.idDocumento = 6;
  d.Serie = d.Prefijo = QStringLiteral("B04");
  d.Correlativo = 5;
  ASSERT_EQ(almacen.Agregar(d), AlmacenCorrelativo::Resultado::Hecho);
  EXPECT_EQ(devolver(venta, "101123451", true), QStringLiteral("B04|B04|5")) << motivo_.toStdString();
  EXPECT_TRUE(series.pedidas.empty()) << "the default series offered beside the vouchers";
  EXPECT_EQ(siguienteNota("DEF"), 1);
  PrestarServicio<ServiciosBusquedaFichas>(nullptr);
}

// The other countries' returns are numbered in the default series as
// before; a Mexican shop without its CFDI set up spends no number on them.
TEST_P(NumeracionPosteoPrimeraCompania, LasDevolucionesDeOtrosPaisesSeNumeranComoAntes) {
  // One shop changing country: its credit-note numbers go on.
  int n = 0;
  for (const char* pais : {"VE", "MX", "CO", "PA"}) {
    SCOPED_TRACE(pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    const bool mexico = QLatin1String(pais) == QLatin1String("MX");
    for (const char* cliente : {"DEF", "101123451"}) {
      for (const bool tienda : {true, false}) {
        SCOPED_TRACE(std::string(cliente) + (tienda ? " at the till" : " in the office"));
        motivo_.clear();
        vender(cliente, tienda);
        EXPECT_EQ(devolver(ultima_, cliente, tienda),
                  mexico ? QStringLiteral("(none)") : QStringLiteral("DEF||%1").arg(++n))
            << motivo_.toStdString();
      }
    }
  }
}

// The other four countries' wizard companies invoice every customer in the
// default series as before (Mexico, without its CFDI, on delivery notes).
TEST_P(NumeracionPosteoPrimeraCompania, LasCompaniasDeOtrosPaisesDelAsistenteFacturanComoAntes) {
  // One shop changing country: its invoice numbers go on.
  int n = 0;
  for (const char* pais : {"VE", "MX", "CO", "PA"}) {
    SCOPED_TRACE(pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Correlativo WHERE idDocumento = 0")).toInt(), 1);
    for (const char* cliente : {"DEF", "101123451", "EXPORTA", "EXENTO"})
      for (const bool tienda : {true, false}) {
        SCOPED_TRACE(std::string(cliente) + (tienda ? " at the till" : " in the office"));
        motivo_.clear();
        EXPECT_EQ(vender(cliente, tienda), QLatin1String(pais) == QLatin1String("MX")
                                               ? QStringLiteral("(none)")
                                               : QStringLiteral("DEF||%1").arg(++n))
            << motivo_.toStdString();
      }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(NumeracionPosteo);
VELMORA_EN_CADA_MOTOR(NumeracionPosteoDominicana);
VELMORA_EN_CADA_MOTOR(NumeracionPosteoPrimeraCompania);
