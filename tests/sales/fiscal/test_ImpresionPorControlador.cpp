// The sale's fiscal issue printing through the real controller onto a
// recording fake printer, on each engine: printed once and registered with
// the printer's number and serial, never printed twice across a lost
// answer or a restarted program, and a queued sale printed once by the
// queue server.
#include <gtest/gtest.h>

#include <QSqlDatabase>

#include <sys/mman.h>

#include <atomic>
#include <barrier>

#include "../../fiscal/impresora/ImpresoraFiscalGrabadora.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaEmisionFiscal.h"
#include "cola/ColaImpresionFiscalBD.h"
#include "cola/ServidorColaFiscal.h"
#include "fiscal/ImpresionVentaColaEmision.h"
#include "fiscal/ImpresoraFiscalVentaControlador.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"

namespace {

using Falla = ImpresoraFiscalGrabadora::Falla;
using Estado = EmisionFiscalVenta::Estado;

class ImpresionPorControlador : public PruebaEmisionFiscal {
 protected:
  void SetUp() override {
    PruebaEmisionFiscal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The fixture's sale as it is stored: 2 x (10 - 1) at 16 % and 1 x 5.
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARROZ')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('B', 'HARINA')");
    sql(QStringLiteral("UPDATE Ventas SET SubTotal = 25, Descuentos = 2, GranTotal = 25.88, VentaRealizada = 1 "
                       "WHERE idVenta = %1")
            .arg(idVenta_));
    renglones(idVenta_);
    sql("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('Z1B0001234', 0, 100)");
    cfg_.Habilitada = true;
    cfg_.Tipo = TipoImpresoraFiscal::kBMC;
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [this] {
      auto d = std::make_unique<ImpresoraFiscalGrabadora>(papel_);
      ++drivers_;
      if (preparar_) preparar_(*d, drivers_);
      return d;
    });
    controlador_ = nuevaImpresora();
  }
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
    PruebaEmisionFiscal::TearDown();
  }
  void renglones(qint32 idVenta) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, "
                       "DescuentoUnitario, AlicuotaImpuesto) VALUES ('A', 'UND', %1, 2, 10, 1, 0.16)")
            .arg(idVenta));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario) "
                       "VALUES ('B', 'UND', %1, 1, 5)")
            .arg(idVenta));
  }
  // A new run of the program: a controller that remembers nothing.
  std::shared_ptr<ImpresoraFiscalVentaControlador> nuevaImpresora() { return impresoraSobre(db_, cfg_); }
  std::shared_ptr<ImpresoraFiscalVentaControlador> impresoraSobre(clsDB& db, const ConfiguracionImpresionFiscal& cfg) {
    return std::make_shared<ImpresoraFiscalVentaControlador>(
        [&db] { return &db; },
        [this, cfg, &db] {
          auto c = std::make_unique<ControladorImpresoraFiscal>(cfg);
          c->EstablecerRelojServidor([this] { return papel_->fecha; });
          // A station that shares its printer files its sales in the
          // queue of this database.
          c->EstablecerCola(std::make_shared<ColaImpresionFiscalBD>([&db] { return &db; },
                                                                    [] { return QStringLiteral("WS-A"); }));
          return c;
        },
        [cfg] { return cfg; });
  }
  // A returned sale of the fixture's sale: one unit of A given back.
  qint32 devolucion(EncabezadoVenta& h, clsRenglonFactura& lineas) {
    const qint32 id = nuevaVenta("C1");
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1, SubTotal = -10, GranTotal = -11.6, VentaRealizada = 1 "
                       "WHERE idVenta = %2")
            .arg(idVenta_)
            .arg(id));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, "
                       "PrecioTotalNeto, Impuesto, AlicuotaImpuesto) VALUES ('A', 'UND', %1, -1, 10, -10, -1.6, "
                       "0.16)")
            .arg(id));
    h = encabezado_;
    h.idVenta = id;
    h.idVentaAfectada = idVenta_;
    lineas.Limpiar();
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("DEF");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    l.idLista = QStringLiteral("1");
    l.Cant = M("-1");
    l.PrecioUnitario = M("10");
    l.CalcularTotales();
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
    return id;
  }
  QString registradoComo(qint32 idVenta) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Tipo, Numero, SerialImpresoraFiscal FROM Documentos WHERE idVenta = %1")
                    .arg(idVenta)) ||
        !q.next())
      return QStringLiteral("(none)");
    return q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
  }
  qint32 contadorNC() {
    return valor(QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE SerialIF = 'Z1B0001234' AND Tipo = 6")).toInt();
  }
  EmisionFiscalVenta emisionReal() {
    EmisionFiscalVenta e(db_, entorno_, controlador_, registro_);
    e.Esperar = [](int) {};
    e.RegistrarMensaje = [](int, const QString&) {};
    return e;
  }
  // One attempt, ended as the loop ends it.
  bool intentoReal(EmisionFiscalVenta& e, bool& abortar) {
    const bool ok = e.GenerarDocumentoFiscal(idVenta_, Monto(), QString(), encabezado_, lineas_, {}, abortar);
    controlador_->Accion(-1);
    return ok;
  }
  QString registrado(qint32 idVenta) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Numero, SerialImpresoraFiscal FROM Documentos WHERE idVenta = %1 AND Tipo = 0")
                    .arg(idVenta)) ||
        !q.next())
      return QStringLiteral("(none)");
    return q.value(0).toString() + u'|' + q.value(1).toString();
  }
  qint32 contadorImpresora() {
    return valor(QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE SerialIF = 'Z1B0001234' AND Tipo = 0")).toInt();
  }

  ConfiguracionImpresionFiscal cfg_;
  std::shared_ptr<PapelFiscal> papel_ = std::make_shared<PapelFiscal>();
  std::function<void(ImpresoraFiscalGrabadora&, int)> preparar_;
  int drivers_ = 0;
  std::shared_ptr<ImpresoraFiscalVentaControlador> controlador_;
};

TEST_P(ImpresionPorControlador, UnaVentaSeImprimeUnaVezYSeRegistraConElNumeroDeLaImpresora) {
  EmisionFiscalVenta e = emisionReal();
  Monto descuento;
  ASSERT_TRUE(e.EmitirDocumentoFiscal(idVenta_, descuento, QString(), encabezado_, lineas_, {}));
  EXPECT_EQ(e.UltimoEstado(), Estado::Registrado);
  ASSERT_EQ(papel_->documentos.size(), 1u);
  EXPECT_EQ(papel_->documentos[0], M("25.88"));
  EXPECT_EQ(registrado(idVenta_), QStringLiteral("101|Z1B0001234"));
  EXPECT_EQ(contadorImpresora(), 101);
  EXPECT_EQ(pendientes(), 0);

  // Asked again, nothing prints: the sale has its document.
  guion_.limpiar();
  EXPECT_TRUE(e.EmitirDocumentoFiscal(idVenta_, descuento, QString(), encabezado_, lineas_, {}));
  EXPECT_EQ(papel_->documentos.size(), 1u);
  EXPECT_EQ(documentos(), 1);
}

// The printer printed and its answer was lost; the user gave up on the
// resend. The next attempt asks the printer first and registers what it
// printed instead of printing it again.
TEST_P(ImpresionPorControlador, UnaRespuestaPerdidaNoImprimeDosVecesEnElSiguienteIntento) {
  preparar_ = [](ImpresoraFiscalGrabadora& d, int) {
    d.FallarEn(QStringLiteral("Totalizar"), 1, Falla::RespuestaPerdida);
  };
  guion_.responder(vb::Cancel);
  EmisionFiscalVenta e = emisionReal();
  bool abortar = false;
  EXPECT_FALSE(intentoReal(e, abortar));
  ASSERT_EQ(papel_->documentos.size(), 1u);
  EXPECT_EQ(documentos(), 0);

  preparar_ = {};
  EXPECT_TRUE(intentoReal(e, abortar));
  EXPECT_EQ(papel_->documentos.size(), 1u) << "printed twice";
  EXPECT_EQ(registrado(idVenta_), QStringLiteral("101|Z1B0001234"));
  EXPECT_EQ(pendientes(), 0);
}

// A program killed while the printer was printing leaves the sale taken
// under the printer's serial (read before the print, even by a controller
// that never printed) with the printer's number before it. The next run registers the
// document the printer holds, or prints it once when the printer has
// nothing after that number.
TEST_P(ImpresionPorControlador, TrasReiniciarElProgramaLaVentaTomadaSeImprimeUnaSolaVez) {
  struct Caso {
    const char* nombre;
    bool salioImpresa;
    size_t papeles;
  };
  const Caso casos[] = {{"printed before the kill", true, 1}, {"killed before printing", false, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    idVenta_ = nuevaVenta("C1");
    encabezado_.idVenta = idVenta_;
    renglones(idVenta_);
    papel_->documentos.clear();
    const qint32 antes = papel_->numeroCF;
    sql(QStringLiteral("INSERT INTO DocumentosFiscalesPendientes (idVenta, Tipo, NumeroFiscal, SerialIF, UltimoZ, "
                       "UsarFecha, RequiereTimbrado, UltimoImpresoAntes) VALUES (%1, 0, -1, 'Z1B0001234', 0, 0, 0, %2)")
            .arg(idVenta_)
            .arg(antes));
    if (c.salioImpresa) {
      ++papel_->numeroCF;
      papel_->documentos.push_back(M("25.88"));
    }
    controlador_ = nuevaImpresora();
    EmisionFiscalVenta e = emisionReal();
    bool abortar = false;
    EXPECT_TRUE(intentoReal(e, abortar));
    EXPECT_EQ(papel_->documentos.size(), c.papeles);
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(),
              antes + 1);
    EXPECT_EQ(pendientes(), 0);
  }
}

// A sale queued by a station that shares its printer is printed by the
// queue server once, registered with the printer's number, and the
// printer's counter follows it (the server's start-up check reads it).
TEST_P(ImpresionPorControlador, LaColaImprimeLaVentaUnaVezPorLaEmision) {
  sql(QStringLiteral("INSERT INTO ColaImpresionFiscal (idVenta, EsAnulacion, idEstacion, Fecha, EnUso) "
                     "VALUES (%1, 0, 'WS-A', '2026-03-01 10:00:00', 0)")
          .arg(idVenta_));
  auto cola = std::make_shared<ImpresionVentaColaEmision>([this] { return &db_; }, controlador_, registro_, entorno_);
  ServidorColaFiscal servidor(db_, cola, QStringLiteral("WS-Q"));
  EXPECT_EQ(servidor.ProcesarSiguiente(), ServidorColaFiscal::Paso::Impresa);
  EXPECT_EQ(servidor.ProcesarSiguiente(), ServidorColaFiscal::Paso::Vacia);
  EXPECT_EQ(papel_->documentos.size(), 1u);
  EXPECT_EQ(registrado(idVenta_), QStringLiteral("101|Z1B0001234"));
  EXPECT_EQ(contadorImpresora(), 101);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal")).toInt(), 0);

  // Printed and its registration lost with the program: the retry
  // registers the number the printer holds, without printing.
  const qint32 otra = nuevaVenta("C1");
  renglones(otra);
  ++papel_->numeroCF;
  EXPECT_TRUE(cola->RegistrarImpreso(otra, false, 0, papel_->numeroCF, QStringLiteral("Z1B0001234")));
  EXPECT_EQ(papel_->documentos.size(), 1u);
  EXPECT_EQ(registrado(otra), QStringLiteral("102|Z1B0001234"));
  EXPECT_EQ(contadorImpresora(), 102);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DocumentosFiscalesPendientes")).toInt(), 0);
  EXPECT_TRUE(cola->RegistrarImpreso(otra, false, 0, papel_->numeroCF, QStringLiteral("Z1B0001234")))
      << "a registered document is done";
  EXPECT_EQ(documentos(), 1);
}

// The queue's print whose registration fails: the entry stays taken and
// the queue pauses; resumed, the printer's memory and its counter say the
// document came out, and it is registered without printing it again.
TEST_P(ImpresionPorControlador, LaColaReanudadaRegistraSinReimprimirLoQueNoSeRegistro) {
  sql(QStringLiteral("INSERT INTO ColaImpresionFiscal (idVenta, EsAnulacion, idEstacion, Fecha, EnUso) "
                     "VALUES (%1, 0, 'WS-A', '2026-03-01 10:00:00', 0)")
          .arg(idVenta_));
  auto cola = std::make_shared<ImpresionVentaColaEmision>([this] { return &db_; }, controlador_, registro_, entorno_);
  ServidorColaFiscal servidor(db_, cola, QStringLiteral("WS-Q"));
  registro_->fallas = 5;
  EXPECT_EQ(servidor.ProcesarSiguiente(), ServidorColaFiscal::Paso::Pausada);
  EXPECT_TRUE(servidor.EnPausa());
  EXPECT_EQ(papel_->documentos.size(), 1u);
  EXPECT_EQ(documentos(), 0);
  EXPECT_EQ(pendientes(), 1);
  EXPECT_EQ(contadorImpresora(), 101) << "the printed number was not kept with the pending print";

  registro_->fallas = 0;
  servidor.EstablecerPausa(false);
  EXPECT_FALSE(servidor.EnPausa());
  EXPECT_EQ(servidor.ProcesarSiguiente(), ServidorColaFiscal::Paso::Impresa);
  EXPECT_EQ(papel_->documentos.size(), 1u) << "printed twice";
  EXPECT_EQ(registrado(idVenta_), QStringLiteral("101|Z1B0001234"));
  EXPECT_EQ(pendientes(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal")).toInt(), 0);
}

// Two stations issue the same sale at once, each on its own connection and
// controller: the sale is printed once and registered once.
TEST_P(ImpresionPorControlador, DosEstacionesALaVezUnaSolaImprime) {
  auto estacion = [&](std::barrier<>& juntos, clsDB& otra) {
    auto impresora = std::make_shared<ImpresoraFiscalVentaControlador>(
        [&otra] { return &otra; },
        [this] {
          auto c = std::make_unique<ControladorImpresoraFiscal>(cfg_);
          c->EstablecerRelojServidor([this] { return papel_->fecha; });
          return c;
        },
        [this] { return cfg_; });
    EmisionFiscalVenta e(otra, std::make_shared<EntornoConDerechos>(), impresora, registro_);
    e.Esperar = [](int) {};
    e.RegistrarMensaje = [](int, const QString&) {};
    EncabezadoVenta h = encabezado_;
    bool abortar = false;
    juntos.arrive_and_wait();
    e.GenerarDocumentoFiscal(idVenta_, Monto(), QString(), h, lineas_, {}, abortar);
    impresora->Accion(-1);
  };
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    if (vuelta > 0) {
      idVenta_ = nuevaVenta("C1");
      encabezado_.idVenta = idVenta_;
      renglones(idVenta_);
    }
    const size_t antes = papel_->documentos.size();
    std::barrier<> juntos(2);
    EstacionesALaVez(base(), 2, [&](int, clsDB& otra) { estacion(juntos, otra); });
    EXPECT_EQ(papel_->documentos.size(), antes + 1);
    EXPECT_EQ(documentos(), 1);
    EXPECT_EQ(pendientes(), 0);
  }
}

// A credit note prints the invoice it refers to; one whose stored number
// the printer cannot print stops the document before anything is sent, and
// the issue does not try it again.
TEST_P(ImpresionPorControlador, LaNotaDeCreditoLlevaSuFacturaOSeRechazaAntesDeImprimir) {
  struct Caso {
    qint32 numero;
    bool imprime;
  };
  for (const Caso c : {Caso{57, true}, Caso{-1, false}}) {
    SCOPED_TRACE(c.numero);
    const qint32 factura = nuevaVenta("C1");
    renglones(factura);
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha, SerialImpresoraFiscal) "
                       "VALUES (%1, 0, %2, '2026-02-03 09:00:00', 'Z1B0001234')")
            .arg(factura)
            .arg(c.numero));
    const qint32 devolucion = nuevaVenta("C1");
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1, SubTotal = -5, GranTotal = -5 WHERE idVenta = %2")
            .arg(factura)
            .arg(devolucion));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario) "
                       "VALUES ('B', 'UND', %1, -1, 5)")
            .arg(devolucion));
    std::vector<EncabezadoDocumentoFiscal> vistos;
    preparar_ = [&vistos](ImpresoraFiscalGrabadora& d, int) {
      d.alLiberar = [&vistos](const ImpresoraFiscalGrabadora& g) {
        vistos.insert(vistos.end(), g.encabezados.begin(), g.encabezados.end());
      };
    };
    guion_.limpiar();
    const size_t antes = papel_->documentos.size();
    IImpresoraFiscalVenta::Pedido pedido;
    pedido.Encabezado.idVenta = devolucion;
    pedido.EsDevolucion = true;
    auto impresora = nuevaImpresora();
    const IImpresoraFiscalVenta::Resultado r = impresora->Imprimir(pedido);
    impresora->Accion(-1);
    EXPECT_EQ(r.ImpresionFiscalOK, c.imprime);
    if (c.imprime) {
      EXPECT_EQ(papel_->documentos.size(), antes + 1);
      ASSERT_EQ(vistos.size(), 1u);
      EXPECT_EQ(vistos[0].DAF_Numero, 57);
      EXPECT_EQ(vistos[0].DAF_SerialIF, QStringLiteral("Z1B0001234"));
      EXPECT_EQ(vistos[0].DAF_Fecha.date(), QDate(2026, 2, 3));
    } else {
      EXPECT_EQ(papel_->documentos.size(), antes);
      EXPECT_TRUE(vistos.empty());  // no driver ever saw the document
      EXPECT_FALSE(r.PuedeReintentarImpresionFiscal);
      ASSERT_EQ(guion_.preguntas().size(), 1u);
      EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("\"-1\"")))
          << guion_.ultima().texto.toStdString();
    }
  }
}

// A sale whose taxes are not one rate keeps its computed tax, and the log
// says why; a sale of one tax row takes the printer's totals silently.
TEST_P(ImpresionPorControlador, ElRegistroDiceCuandoNoSeGuardaElRedondeo) {
  struct Caso {
    bool unImpuesto;
    bool avisa;
  };
  for (const Caso caso : {Caso{false, true}, Caso{true, false}}) {
    SCOPED_TRACE(caso.unImpuesto);
    const qint32 venta = nuevaVenta("C1");
    renglones(venta);
    if (caso.unImpuesto) {
      if (valor(QStringLiteral("SELECT COUNT(*) FROM Impuestos WHERE idImpuesto = 'ZG'")).toInt() == 0)
        sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) "
            "VALUES ('ZG', 'G', 0.16, 0, 1)");
      sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Alicuota) "
                         "VALUES (%1, 'ZG', 18, 2.88, 0.16)")
              .arg(venta));
    }
    ControladorImpresoraFiscal* hecho = nullptr;
    auto impresora = std::make_shared<ImpresoraFiscalVentaControlador>(
        [this] { return &db_; },
        [this, &hecho] {
          auto c = std::make_unique<ControladorImpresoraFiscal>(cfg_);
          c->EstablecerRelojServidor([this] { return papel_->fecha; });
          hecho = c.get();
          return c;
        },
        [this] { return cfg_; });
    IImpresoraFiscalVenta::Pedido pedido;
    pedido.Encabezado.idVenta = venta;
    ASSERT_TRUE(impresora->Imprimir(pedido).ImpresionFiscalOK);
    ASSERT_NE(hecho, nullptr);
    EXPECT_EQ(hecho->Log().contains(QStringLiteral("No se procesó redondeo (varias alicuotas)")), caso.avisa)
        << hecho->Log().toStdString();
  }
}

// A returned sale and an annulment left to the queue by a station that
// shares its printer: each filed as the credit note it is (the annulment
// under its own entry), printed by the queue server as a credit note and
// registered under the credit notes' counter; the invoices' is untouched.
TEST_P(ImpresionPorControlador, LaColaImprimeDevolucionesYAnulacionesComoNotasDeCredito) {
  sql("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('Z1B0001234', 6, 40)");
  struct Caso {
    const char* nombre;
    bool anulacion;
  };
  const Caso casos[] = {{"devolución", false}, {"anulación", true}};
  ConfiguracionImpresionFiscal compartida = cfg_;
  compartida.Compartir = true;
  qint32 notas = 40;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EncabezadoVenta h;
    clsRenglonFactura lineas;
    EmisionFiscalVenta::Opciones op;
    qint32 id = 0;
    if (c.anulacion) {
      // An invoiced sale, annulled afterwards.
      id = nuevaVenta("C1");
      renglones(id);
      sql(QStringLiteral("UPDATE Ventas SET SubTotal = 25, Descuentos = 2, GranTotal = 25.88, VentaRealizada = 1, "
                         "Anulado = 1, idVentaAfectada = %1 WHERE idVenta = %1")
              .arg(id));
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal) VALUES (%1, 0, 77, "
                         "'Z1B0001234')")
              .arg(id));
      h = encabezado_;
      h.idVenta = id;
      h.idVentaAfectada = id;
      lineas = lineas_;
      op.ParaAnular = true;
    } else {
      id = devolucion(h, lineas);
    }
    // The selling station files it.
    EmisionFiscalVenta estacion(db_, entorno_, impresoraSobre(db_, compartida), registro_);
    estacion.Esperar = [](int) {};
    estacion.RegistrarMensaje = [](int, const QString&) {};
    bool abortar = false;
    EXPECT_TRUE(estacion.GenerarDocumentoFiscal(id, Monto(), QString(), h, lineas, op, abortar));
    EXPECT_EQ(papel_->documentos.size(), 0u) << "the sharing station printed";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE idVenta = %1 AND EsAnulacion = %2 "
                                   "AND Tipo = 6")
                        .arg(id)
                        .arg(c.anulacion ? 1 : 0))
                  .toInt(),
              1);

    // The queue server prints it.
    auto cola = std::make_shared<ImpresionVentaColaEmision>([this] { return &db_; }, nuevaImpresora(), registro_,
                                                            entorno_);
    ServidorColaFiscal servidor(db_, cola, QStringLiteral("WS-Q"));
    ASSERT_TRUE(servidor.Sanear()) << servidor.MotivoPausa().toStdString();
    EXPECT_EQ(servidor.ProcesarSiguiente(), ServidorColaFiscal::Paso::Impresa) << servidor.MotivoPausa().toStdString();
    ++notas;
    ASSERT_EQ(papel_->documentos.size(), 1u);
    EXPECT_TRUE(papel_->documentos[0].esNegativo() || c.anulacion) << "printed as an invoice";
    EXPECT_EQ(papel_->numeroNC, notas);
    EXPECT_EQ(papel_->numeroCF, 100) << "printed as an invoice";
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 6").arg(id)).toInt(),
              notas);
    EXPECT_EQ(contadorNC(), notas);
    EXPECT_EQ(contadorImpresora(), 100);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal")).toInt(), 0);
    papel_->documentos.clear();
  }
}

// The queue server killed (SIGKILL) once the printer printed, then started
// again as a new program whose controller never printed: it reads the
// printer first, settles the entry it left taken by the printer's last
// number of the entry's kind, and registers the document without printing
// it again and without pausing. The printer's memory outlives the killed
// program, as a real printer's does.
TEST_P(ImpresionPorControlador, ColaMatadaTrasImprimirRegistraSinReimprimirAlArrancar) {
  sql("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('Z1B0001234', 6, 40)");
  struct MemoriaImpresora {
    std::atomic<int> numeroCF, numeroNC, documentos;
  };
  void* p = mmap(nullptr, sizeof(MemoriaImpresora), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(p, MAP_FAILED);
  auto* memoria = new (p) MemoriaImpresora();
  struct Caso {
    const char* nombre;
    bool devolucion;
    bool alRegistrar;  // killed while registering, else as the printer finished
  };
  const Caso casos[] = {
      {"factura, al terminar la impresora", false, false},
      {"factura, al registrar", false, true},
      {"devolución, al terminar la impresora", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    qint32 id = 0;
    if (c.devolucion) {
      EncabezadoVenta h;
      clsRenglonFactura lineas;
      id = devolucion(h, lineas);
    } else {
      id = nuevaVenta("C1");
      renglones(id);
      sql(QStringLiteral("UPDATE Ventas SET SubTotal = 25, Descuentos = 2, GranTotal = 25.88, VentaRealizada = 1 "
                         "WHERE idVenta = %1")
              .arg(id));
    }
    sql(QStringLiteral("INSERT INTO ColaImpresionFiscal (idVenta, EsAnulacion, Tipo, idEstacion, Fecha, EnUso) "
                       "VALUES (%1, 0, %2, 'WS-A', '2026-03-01 10:00:00', 0)")
            .arg(id)
            .arg(c.devolucion ? 6 : 0));
    const qint32 facturasAntes = papel_->numeroCF;
    const qint32 notasAntes = papel_->numeroNC;
    const size_t papeles = papel_->documentos.size();

    EstacionMatable servidorMatado;
    ASSERT_TRUE(servidorMatado.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto quedarse = [&] {
        memoria->numeroCF = papel_->numeroCF;
        memoria->numeroNC = papel_->numeroNC;
        memoria->documentos = static_cast<int>(papel_->documentos.size());
        detenerse();
      };
      if (c.alRegistrar)
        registro_->alEscribir = quedarse;
      else
        preparar_ = [&](ImpresoraFiscalGrabadora& d, int) {
          d.alLiberar = [&](const ImpresoraFiscalGrabadora& g) {
            if (g.llamadas.contains(QStringLiteral("Totalizar"))) quedarse();
          };
        };
      auto cola = std::make_shared<ImpresionVentaColaEmision>([&db] { return &db; }, impresoraSobre(db, cfg_),
                                                              registro_, entorno_);
      ServidorColaFiscal s(db, cola, QStringLiteral("WS-Q"));
      s.Trabajar();
    }));
    ASSERT_TRUE(servidorMatado.MatarAlDetenerse());
    // What the printer holds after the killed program printed.
    papel_->numeroCF = memoria->numeroCF;
    papel_->numeroNC = memoria->numeroNC;
    ASSERT_EQ(memoria->documentos, static_cast<int>(papeles) + 1);
    papel_->documentos.push_back(Monto());
    ASSERT_EQ(papel_->numeroCF, facturasAntes + (c.devolucion ? 0 : 1));
    ASSERT_EQ(papel_->numeroNC, notasAntes + (c.devolucion ? 1 : 0));
    EXPECT_EQ(registradoComo(id), QStringLiteral("(none)"));

    auto cola = std::make_shared<ImpresionVentaColaEmision>([this] { return &db_; }, nuevaImpresora(), registro_,
                                                            entorno_);
    ServidorColaFiscal servidor(db_, cola, QStringLiteral("WS-Q"));
    ASSERT_TRUE(servidor.Sanear()) << servidor.MotivoPausa().toStdString();
    servidor.Trabajar();
    EXPECT_FALSE(servidor.EnPausa()) << servidor.MotivoPausa().toStdString();
    EXPECT_EQ(papel_->documentos.size(), papeles + 1) << "printed again";
    const qint32 numero = c.devolucion ? papel_->numeroNC : papel_->numeroCF;
    EXPECT_EQ(registradoComo(id), QStringLiteral("%1|%2|Z1B0001234").arg(c.devolucion ? 6 : 0).arg(numero));
    EXPECT_EQ(c.devolucion ? contadorNC() : contadorImpresora(), numero);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DocumentosFiscalesPendientes WHERE idVenta = %1").arg(id))
                  .toInt(),
              0);
  }
  munmap(p, sizeof(MemoriaImpresora));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ImpresionPorControlador);
