// Notes and advances on each engine: every kind writes its signed movement,
// its taxes and its money; each question is put before the transaction and
// every message after it; a refused right, an amount of nothing, a closed
// register or a question given up write nothing; a failure at any statement,
// the register closed by another station meanwhile, or a station killed
// mid-posting leave nothing half done.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "../../sales/servicios/ServiciosFalsos.h"
#include "BloqueoAjeno.h"
#include "ConfiguracionConexion.h"
#include "ErroresBaseDatos.h"
#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "ImpuestosDelPais.h"
#include "MensajesGuionados.h"
#include "PaisDePrueba.h"
#include "PreguntasGuionadas.h"
#include "ServicioReportesGrabado.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cuentas/DocumentosMovimientoCuenta.h"
#include "cuentas/IVentaNotaFiscal.h"
#include "cuentas/NotasCuenta.h"
#include "cuentas/VentaNotaFiscalPosteo.h"
#include "cuentas/MovimientosCuenta.h"
#include "cuentas/ui/PreguntasNotaCuentaQt.h"
#include "cuentas/ui/frmDesgloseImpuestoMovimiento.h"
#include "cobros/IVentanasCobro.h"
#include "backoffice/ControlAperturaVenta.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/MovimientosBancoPago.h"
#include "clsRecordset.h"
#include "documentos/RutaFacturaReporte.h"
#include "pagos/IMovimientosBancoPago.h"
#include "taxes/clsImpuesto.h"

namespace {

using E = ResultadoNotaCuenta::Estado;

// The sale of a fiscal note, as the test sees it asked for.
struct VentaFiscalGrabada : IVentaNotaFiscal {
  // The sale number handed back, which the tests look for in the note's CodigoOrigen and idVenta.
  qint32 dar = 555;
  bool falla = false;
  std::vector<qint32> afectadas;
  Monto brutoVisto;
  bool enTransaccion = false;
  // Notes what it was asked before deciding to refuse, so a refused call still shows in the
  // affected sales and in the amount seen. The nesting level read here proves that the note calls
  // it inside its own transaction.
  bool CrearVenta(clsDB& db, const typeMovimientoCuenta& nota, const clsImpuesto&, qint32 idVentaAfectada,
                  qint32& idVenta, QString& motivo) override {
    enTransaccion = db.NivelTransaccion() > 0;
    afectadas.push_back(idVentaAfectada);
    brutoVisto = nota.MontoBruto;
    if (falla) {
      motivo = QStringLiteral("venta rehusada");
      return false;
    }
    idVenta = dar;
    return true;
  }
};

// Takes the place of the bank postings: it keeps what it is given and writes nothing to the
// database, so the account's balance in the bank table stays as the test set it.
struct BancosGrabados : IMovimientosBancoPago {
  std::vector<MovimientoBancoPago> agregados;
  bool Agregar(const MovimientoBancoPago& m, QString&) override {
    agregados.push_back(m);
    return true;
  }
};

// Base of the tests below: an open register, two tax rates and one party of each kind. Its helpers
// enter a note with scripted answers and compare the database before and after.
class Notas : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure in the base SetUp leaves that function alone, not this one, so it
    // has to be looked at here; going on would insert rows without a working engine.
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    movimiento("C1", "APERTURA");
    // The two rates are 16 % in class 0 and 8 % in class 1. The amounts expected below come from
    // the first, for example 100 + 16 = 116; the second serves the note with two rates.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_16.0', "
        "'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_8.0', "
        "'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)");
    // The customer has the same code C1 as the register opened above. They live in different
    // tables, so which one a test means depends on the column it reads.
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA PEREZ')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRV1', 'HIELOS SA')");
    sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P7', 'LUIS DIAZ')");
    // A number of its own that the written notes must carry in idLoteTransporte.
    lote_ = 12;
  }

  // Enters one note with the scripted answers. AlPaso is called at each named step of the posting
  // and a false answer makes that step fail, which is how the failure tests choose where to break
  // it. The register cache belongs to the fixture and is kept from one note to the next.
  ResultadoNotaCuenta nota(clsDB& db, PreguntasGuionadas& p, const SolicitudNotaCuenta& s,
                           IVentaNotaFiscal* venta = nullptr, std::function<bool(NotasCuenta::Paso)> alPaso = {}) {
    NotasCuenta n(db, sesion_, p, venta, cache_);
    n.AlPaso = std::move(alPaso);
    return n.NuevaNotaCuenta(s);
  }
  // Everything a note could write.
  QString huella() {
    // Joins three row counts and the sum of the registers' lock counters into one text, so that
    // "nothing was written" is one comparison. It sees added or removed rows and a register's lock
    // being taken; a column changed in an existing movement would not show.
    return valor("SELECT COUNT(*) FROM MovimientoCuenta").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           valor("SELECT COALESCE(SUM(RWVS), -1) FROM CajasEstado").toString();
  }
  // The column goes into the statement as text because a name cannot be bound as a value; the
  // callers pass fixed names.
  QVariant columna(const char* c, qint32 id) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                     .arg(QLatin1String(c))
                     .arg(id));
  }
  // A value that cannot be read as an amount becomes -999999, which no test expects, so the
  // comparison fails instead of passing for nothing.
  Monto monto(const QVariant& v) { return Monto::leer(v.toString()).value_or(Monto(-999999)); }
};

// One row for each kind of note, with the right, origin, signs and side effects it must have. A
// debit is written negative with its total in Debe, a credit or advance positive with its total in
// Haber.
TEST_P(Notas, CadaNotaEscribeSuMovimientoConSuSigno) {
  struct Caso {
    const char* nombre;
    SolicitudNotaCuenta solicitud;
    std::vector<qint32> opciones;
    qint32 permiso;
    const char* origen;
    double montoFirmado, bruto, debe, haber;
    qint32 filasImpuesto;
    bool dias;
    qint32 filasCaja;
  };
  // In the supplier rows the tax enters the total and not the gross: 100 with 16 % gives 116 in
  // Monto and Debe, while MontoBruto stays at 100 with its sign. Option 2 takes a customer's note
  // to the account without tax; option 1 sends an advance through the register.
  const Caso casos[] = {
      {"customer charge to the account", NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("C1")), {2},
       NotasCuenta::kPermisoDebitoClientes, "NDEBITO", -100, -100, 100, 0, 0, true, 0},
      {"customer credit to the account", NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1")), {2},
       NotasCuenta::kPermisoCreditoClientes, "NCREDITO", 100, 100, 0, 100, 0, false, 0},
      {"supplier debit note with its tax", NotasCuenta::NotaDebito(ClaseCuenta::Pagar, QStringLiteral("PRV1")), {},
       NotasCuenta::kPermisoDebitoProveedores, "NDEBITO", -116, -100, 116, 0, 1, true, 0},
      {"supplier credit note with its tax", NotasCuenta::NotaCredito(ClaseCuenta::Pagar, QStringLiteral("PRV1")), {},
       NotasCuenta::kPermisoCreditoProveedores, "NCREDITO", 116, 100, 0, 116, 1, false, 0},
      {"employee salary", NotasCuenta::CargoNomina(QStringLiteral("P7"), QStringLiteral("P.SUELDO")), {},
       NotasCuenta::kPermisoDebitoPersonal, "P.SUELDO", -100, -100, 100, 0, 0, false, 0},
      {"employee bonus", NotasCuenta::CargoNomina(QStringLiteral("P7"), QStringLiteral("P.BONOS")), {},
       NotasCuenta::kPermisoDebitoPersonal, "P.BONOS", -100, -100, 100, 0, 0, false, 0},
      {"customer advance through the register", NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1")),
       {1}, NotasCuenta::kPermisoCreditoClientes, "ADELANTO", 100, 100, 0, 100, 0, false, 1},
      {"employee advance through the register", NotasCuenta::Adelanto(ClaseCuenta::Personal, QStringLiteral("P7")),
       {1}, NotasCuenta::kPermisoCreditoPersonal, "ADELANTO", 100, 100, 0, 100, 0, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PreguntasGuionadas p(db_);
    p.opciones = c.opciones;
    p.permisos = {c.permiso};
    // Thirty days are ready in every case, so whether the note uses them depends on its kind and
    // not on the script.
    p.dias = 30;
    const ResultadoNotaCuenta r = nota(db_, p, c.solicitud);
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    const qint32 id = r.idMovimientoCuenta;
    // Fatal, because the checks that follow read the row through this number.
    ASSERT_GT(id, 0);
    EXPECT_EQ(columna("idOrigenMovimientoCuenta", id).toString(), QString::fromUtf8(c.origen));
    EXPECT_EQ(monto(columna("Monto", id)), Monto::leer(QString::number(c.montoFirmado)).value());
    EXPECT_EQ(monto(columna("MontoBruto", id)), Monto::leer(QString::number(c.bruto)).value());
    EXPECT_EQ(monto(columna("Debe", id)), Monto::leer(QString::number(c.debe)).value());
    EXPECT_EQ(monto(columna("Haber", id)), Monto::leer(QString::number(c.haber)).value());
    EXPECT_EQ(monto(columna("Cancelado", id)), Monto());
    EXPECT_EQ(columna("Valido", id).toInt(), 1);
    EXPECT_EQ(columna("idLoteTransporte", id).toInt(), 12);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = %1")
                        .arg(id))
                  .toInt(),
              c.filasImpuesto);
    // A row count of 0 has nothing more to check; with one row its tax, base and amount are
    // compared.
    if (c.filasImpuesto == 1) {
      // The breakdown with the document's sign, 16 % of 100: a debit note
      // raises what is owed, positive; a credit note negative.
      const int signo = c.montoFirmado < 0 ? 1 : -1;
      const QString t = QStringLiteral(" FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = %1").arg(id);
      EXPECT_EQ(valor(QStringLiteral("SELECT idImpuesto") + t).toString(), QStringLiteral("IVA_16.0"));
      EXPECT_EQ(monto(valor(QStringLiteral("SELECT BaseImponible") + t)), Monto(100 * signo));
      EXPECT_EQ(monto(valor(QStringLiteral("SELECT Impuesto") + t)), Monto(16 * signo));
    }
    // The party of the account's kind, and only it.
    const QString parte = c.solicitud.Parte();
    const char* columnas[] = {"idCliente", "idProveedor", "idPersonal"};
    for (int k = 0; k < 3; ++k) {
      const QVariant v = columna(columnas[k], id);
      // The three columns are in the order of the account kinds, whose values are taken to run
      // from 1 to 3; taking 1 away gives the index. A new kind or another order in the enumeration
      // would need this array changed too.
      if (k == static_cast<int>(c.solicitud.clase) - 1)
        EXPECT_EQ(v.toString(), parte);
      else
        EXPECT_TRUE(v.isNull()) << columnas[k];
    }
    EXPECT_EQ(columna("idCuenta", id).toString(), DatosClaseCuenta::De(c.solicitud.clase).codigo);
    // Due in 30 days only when the days were asked.
    EXPECT_EQ(p.Pregunto(QStringLiteral("dias")), c.dias);
    const QDateTime fecha = columna("Fecha", id).toDateTime();
    EXPECT_EQ(fecha, reloj_);
    // A note that asks for no days falls due at its own date and time, not at an empty date.
    EXPECT_EQ(columna("Vencimiento", id).toDateTime(), c.dias ? reloj_.addDays(30) : reloj_);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoCuenta = %1").arg(id))
                  .toInt(),
              c.filasCaja);
    // The right asked must be that of the note's side and party, so a supplier's credit cannot
    // pass on the right for debits.
    EXPECT_TRUE(p.Pregunto(QStringLiteral("permiso:") + QString::number(c.permiso)));
    EXPECT_FALSE(p.AlgoEnTransaccion()) << "a question or message inside the transaction";
    EXPECT_TRUE(p.Dijo(QStringLiteral("Transacción realizada con éxito|Cuentas")));
    // The note must leave the connection with no transaction open, or the next case would be
    // written inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// An advance is a credit for whichever party takes it, but the cash moves in opposite directions:
// it comes in from a customer and goes out to a supplier or an employee.
TEST_P(Notas, ElDineroDelAdelantoVaPorLaCajaEnSuSentido) {
  // The register's float, which the advances paid out come from.
  sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
      "Entrada, Fecha) VALUES ('C1', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', 100, 0, '2026-05-01 08:00:00')");
  struct Caso {
    const char* nombre;
    ClaseCuenta clase;
    const char* parte;
    qint32 permiso;
    qint32 origenPago;
    const char* operacion;
    double monto;
    int entrada;
  };
  // The rows run in an order that the drawer can bear: 100 of float plus 70 from the customer is
  // 170, and the two payments of 70 leave 100 and then 30.
  const Caso casos[] = {
      {"customer: money in", ClaseCuenta::Cobrar, "C1", NotasCuenta::kPermisoCreditoClientes, 2, "INGRESOCTA", 70, 1},
      {"supplier: money out", ClaseCuenta::Pagar, "PRV1", NotasCuenta::kPermisoCreditoProveedores, 3, "PAGOCTA", -70,
       0},
      {"employee: money out", ClaseCuenta::Personal, "P7", NotasCuenta::kPermisoCreditoPersonal, 3, "PAGOCTA", -70, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PreguntasGuionadas p(db_);
    p.opciones = {1};
    p.permisos = {c.permiso};
    SolicitudNotaCuenta s = NotasCuenta::Adelanto(c.clase, QString::fromUtf8(c.parte));
    s.monto = Monto(70);
    s.concepto = QStringLiteral("ADELANTO DE PRUEBA");
    // Without the dialog the amount and concept set in the request are used as they stand.
    s.mostrarDialogo = false;
    const ResultadoNotaCuenta r = nota(db_, p, s);
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    // Two option boxes have to be told apart: the one about the type of operation belongs to
    // customer notes, and the one about how the money moves belongs to advances.
    EXPECT_FALSE(p.Pregunto(QStringLiteral("opcion:Tipo de Operación"))) << "an advance is no fiscal note";
    EXPECT_TRUE(p.Pregunto(QStringLiteral("opcion:Cómo desea efectuar/recibir el pago")));
    EXPECT_EQ(p.origenPago, c.origenPago);
    EXPECT_EQ(p.montoPago, Monto(70));
    // Through the register no bank data is needed, so the payment window is not offered any.
    EXPECT_FALSE(p.banco);
    const QString d = QStringLiteral("idMovimientoCuenta = %1").arg(r.idMovimientoCuenta);
    EXPECT_EQ(valor(QStringLiteral("SELECT idOperacionCaja FROM MovimientoCaja WHERE ") + d).toString(),
              QString::fromUtf8(c.operacion));
    // The register keeps its own sign, different from the account's: the three advances are
    // positive in the account, but those paid out are -70 in the register with Entrada at 0.
    EXPECT_EQ(monto(valor(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE ") + d)),
              Monto::leer(QString::number(c.monto)).value());
    EXPECT_EQ(valor(QStringLiteral("SELECT Entrada FROM MovimientoCaja WHERE ") + d).toInt(), c.entrada);
    EXPECT_EQ(valor(QStringLiteral("SELECT idCaja FROM MovimientoCaja WHERE ") + d).toString(), QStringLiteral("C1"));
    EXPECT_FALSE(p.AlgoEnTransaccion());
  }
  // The register's lock was taken by each.
  EXPECT_EQ(valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt(), 3);
}

// A supplier's advance by transfer above what the account has available
// is asked about before anything is written: No leaves nothing, Yes posts.
TEST_P(Notas, UnAdelantoAProveedorMayorQueElDisponibleSePreguntaAntes) {
  // The bank account has 30 available and the advance is for 100, so the shortfall must bring the
  // question.
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, FechaLiberacion) VALUES ('CB-1', "
      "'DEPEFE', 1, 30, '2026-05-01 08:00:00', '2026-05-01 08:00:00')");
  // No comes first and Yes second over the same data. The recorded bank postings do not touch the
  // bank table, so the available amount is 30 both times and the answer is the one thing that
  // changes.
  for (const int respuesta : {vb::No, vb::Yes}) {
    SCOPED_TRACE(respuesta == vb::Yes ? "Yes" : "No");
    auto bancos = std::make_shared<BancosGrabados>();
    PreguntasGuionadas p(db_);
    p.opciones = {3};
    p.permisos = {NotasCuenta::kPermisoCreditoProveedores};
    // Plays the part of the payment window: it swaps the bank postings for the recording ones and
    // adds one transfer line. The amount to pay equals the line's 100, which leaves the payment
    // complete.
    p.alPagar = [&](clsRenglonFormaDePago& pagos) {
      pagos.SetMovimientosBanco(bancos);
      ValoresLineaFormaDePago v;
      v.idFormaDePago = QStringLiteral(" _TR");
      v.Numero = QStringLiteral("TR-2");
      v.RequiereNumero = true;
      v.idCBDestino = QStringLiteral("CB-1");
      v.Monto = Monto(100);
      pagos.SetAPagar(Monto(100));
      pagos.Agregar(v);
    };
    guion_.limpiar();
    guion_.responder(respuesta);
    // Taken anew for each answer, and before the note, so it stands for the state that a refusal
    // must leave.
    const QString antes = huella();
    const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::Adelanto(ClaseCuenta::Pagar, QStringLiteral("PRV1")));
    // Exactly one message box: asking again later in the posting would count as a second question.
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_TRUE(guion_.preguntas()[0].texto.contains(QStringLiteral("saldo disponible")))
        << guion_.preguntas()[0].texto.toStdString();
    EXPECT_FALSE(p.AlgoEnTransaccion());
    // Giving up at this question is a cancellation, not a failure, and neither the ledger nor the
    // bank received anything.
    if (respuesta == vb::No) {
      EXPECT_EQ(r.estado, E::Cancelada);
      EXPECT_EQ(huella(), antes);
      EXPECT_TRUE(bancos->agregados.empty());
    } else {
      EXPECT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
      EXPECT_EQ(bancos->agregados.size(), 1u);
    }
  }
}

// Two opposite ways of paying an advance: by transfer, which leaves the register alone, and cash
// with no choice offered, which leaves the bank alone.
TEST_P(Notas, UnAdelantoPorTransferenciaSaleDelBancoYElSoloEfectivoNoPregunta) {
  // The account holds the 100 the advance takes out of it.
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, FechaLiberacion) VALUES ('CB-1', "
      "'DEPEFE', 1, 100, '2026-05-01 08:00:00', '2026-05-01 08:00:00')");
  auto bancos = std::make_shared<BancosGrabados>();
  PreguntasGuionadas p(db_);
  p.opciones = {3};
  p.permisos = {NotasCuenta::kPermisoCreditoProveedores};
  p.alPagar = [&](clsRenglonFormaDePago& pagos) {
    pagos.SetMovimientosBanco(bancos);
    ValoresLineaFormaDePago v;
    v.idFormaDePago = QStringLiteral(" _TR");
    v.Numero = QStringLiteral("TR-1");
    v.RequiereNumero = true;
    v.idCBDestino = QStringLiteral("CB-1");
    v.Monto = Monto(100);
    pagos.SetAPagar(Monto(100));
    pagos.Agregar(v);
  };
  const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::Adelanto(ClaseCuenta::Pagar, QStringLiteral("PRV1")));
  ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
  EXPECT_TRUE(p.banco);
  EXPECT_TRUE(p.transferencia);
  ASSERT_EQ(bancos->agregados.size(), 1u);
  EXPECT_EQ(bancos->agregados[0].CodigoOperacion, MovimientoBancoPago::Operacion::Transferencia)
      << "the money of a supplier's advance goes out";
  // The bank posting carries the number of the note, so the note's movement already has its number
  // when the bank is called.
  EXPECT_EQ(bancos->agregados[0].idMovimientoCuenta, r.idMovimientoCuenta);
  // The money left through the bank, so no register movement may be tied to an account movement.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoCuenta IS NOT NULL").toInt(), 0);

  // Cash only: no question of how, straight through the register.
  PreguntasGuionadas q(db_);
  q.permisos = {NotasCuenta::kPermisoCreditoClientes};
  NotasCuenta n(db_, sesion_, q, nullptr, cache_);
  const ResultadoNotaCuenta c = n.AdelantoCliente(QStringLiteral("C1"), Monto(20), QStringLiteral("ABONO"), true,
                                                  true, true);
  ASSERT_EQ(c.estado, E::Guardada) << c.motivo.toStdString();
  // Asks for the prefix common to the option boxes, so no choice of any kind may have been put.
  EXPECT_FALSE(q.Pregunto(QStringLiteral("opcion:")));
  EXPECT_TRUE(q.soloEfectivo);
  EXPECT_FALSE(q.banco);
  // The voucher after the commit, with the customer's name.
  ASSERT_TRUE(q.Pregunto(QStringLiteral("recibo")));
  // The voucher's data are compared field by field; its number is that of the account movement
  // written, which ties the paper to the ledger.
  EXPECT_EQ(q.recibo.Titulo, QStringLiteral("COMPROBANTE DE ADELANTO A CUENTA"));
  EXPECT_EQ(q.recibo.Beneficiario, QStringLiteral("C1: ANA PEREZ"));
  EXPECT_EQ(q.recibo.NombreBeneficiario, QStringLiteral("Cliente:"));
  EXPECT_EQ(q.recibo.Numero, c.idMovimientoCuenta);
  EXPECT_EQ(q.recibo.Monto, Monto(20));
  EXPECT_FALSE(q.AlgoEnTransaccion());
}

// The builder's dialog of a bank movement, recording each time it is
// asked and answering with another payee.
struct DialogoBancoGrabado : IDialogoMovimientoBanco {
  // Answers with a payee that no test types. If the bank movement asked again, both this list and
  // the name written in the bank row would give it away.
  std::vector<PreguntaMovimientoBanco> preguntas;
  // Says that it can be asked; answering false might keep the question away for a reason other
  // than the one under test.
  bool Disponible() const override { return true; }
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    preguntas.push_back(p);
    r.Beneficiario = QStringLiteral("PEDIDO OTRA VEZ");
    return true;
  }
};

// An advance paid by transfer through the real bank movements: the payee of
// money that goes out is asked once, with the transfer, proposed with the
// supplier's or employee's name; the bank movement names the one given
// there and its builder asks nothing more. Money coming in names nobody.
TEST_P(Notas, ElBeneficiarioDeUnAdelantoPorTransferenciaSePideUnaSolaVez) {
  // 500 covers the three payments of 100 that go out, so the question about the available balance
  // does not get in the way.
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, FechaLiberacion) VALUES ('CB-1', "
      "'DEPEFE', 1, 500, '2026-05-01 08:00:00', '2026-05-01 08:00:00')");
  struct Caso {
    const char* nombre;
    ClaseCuenta clase;
    const char* parte;
    qint32 permiso;
    const char* tecleado;  // nullptr: the proposal kept
    const char* propuesto;
    const char* escrito;
  };
  // The second row tells the proposal from the answer: the supplier's name is offered and the one
  // typed is written. In the last row the money comes in, so nothing is proposed and the payee
  // stays blank.
  const Caso casos[] = {
      {"supplier, the name kept", ClaseCuenta::Pagar, "PRV1", NotasCuenta::kPermisoCreditoProveedores, nullptr,
       "HIELOS SA", "HIELOS SA"},
      {"supplier, another payee typed", ClaseCuenta::Pagar, "PRV1", NotasCuenta::kPermisoCreditoProveedores,
       "HIELOS DEL NORTE CA", "HIELOS SA", "HIELOS DEL NORTE CA"},
      {"employee", ClaseCuenta::Personal, "P7", NotasCuenta::kPermisoCreditoPersonal, nullptr, "LUIS DIAZ",
       "LUIS DIAZ"},
      {"customer: money in", ClaseCuenta::Cobrar, "C1", NotasCuenta::kPermisoCreditoClientes, nullptr, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto dialogo = std::make_shared<DialogoBancoGrabado>();
    PreguntasGuionadas p(db_);
    p.opciones = {3};
    p.permisos = {c.permiso};
    if (c.tecleado) p.beneficiarioTecleado = QString::fromUtf8(c.tecleado);
    p.alPagar = [&](clsRenglonFormaDePago& pagos) {
      // The real postings get the fixture's connection and session through functions, and the
      // recording dialog as the one they would ask for a payee.
      pagos.SetMovimientosBanco(
          std::make_shared<MovimientosBancoPago>([this] { return &db_; }, [this] { return sesion_; }, dialogo));
      ValoresLineaFormaDePago v;
      v.idFormaDePago = QStringLiteral(" _TR");
      v.Numero = QStringLiteral("TR-9");
      v.RequiereNumero = true;
      v.idCBDestino = QStringLiteral("CB-1");
      v.Monto = Monto(100);
      pagos.SetAPagar(Monto(100));
      pagos.Agregar(v);
    };
    const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::Adelanto(c.clase, QString::fromUtf8(c.parte)));
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    EXPECT_TRUE(p.transferencia);
    // Checks what was offered, apart from what ended up written; a wrong proposal that the user
    // corrects would not show in the bank row.
    EXPECT_EQ(p.beneficiarioPropuesto, QString::fromUtf8(c.propuesto));
    EXPECT_TRUE(dialogo->preguntas.empty()) << "the bank movement asked again";
    // In the bank table idCuenta holds the number of the account movement, so this reaches the row
    // of this note and not that of an earlier case.
    const QString b = QStringLiteral(" FROM MovimientoBancos WHERE idCuenta = %1").arg(r.idMovimientoCuenta);
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*)") + b).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Beneficiario") + b).toString(), QString::fromUtf8(c.escrito));
    EXPECT_EQ(valor(QStringLiteral("SELECT Documento") + b).toString(), QStringLiteral("TR-9"));
    EXPECT_FALSE(p.AlgoEnTransaccion());
  }
}

// The program's own questions of a note, the option box aside.
class PreguntasDelPrograma : public PreguntasNotaCuentaQt {
 public:
  using PreguntasNotaCuentaQt::PreguntasNotaCuentaQt;
  // The answers to the option boxes, given in order. Once they run out the reply is 0, which means
  // that nothing was chosen; the other questions are left to the program's own class.
  std::vector<qint32> opciones;
  qint32 ElegirOpcion(const QString&, const QStringList&, qint32) override {
    if (siguiente_ >= opciones.size()) return 0;
    return opciones[siguiente_++];
  }

 private:
  size_t siguiente_ = 0;
};

// The transfer window, recording the payee it proposes each time it opens.
struct TransferenciaGrabada : IVentanasCobro {
  QStringList propuestos;
  // Fills in the account and the reference but leaves the payee as it came, like a user who
  // accepts the proposal.
  bool DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) override {
    propuestos << beneficiario;
    cuenta = QStringLiteral("CB-1");
    referencia = QStringLiteral("TR-5");
    return true;
  }
};

// Through the program's questions, for a company of each country with its
// wizard's rates: a supplier's debit note proposes the supplier's 30 days
// in a supplier's words (never a customer's or a sale's) and the payable
// falls due on them, with the country's tax; the supplier's advance by
// transfer names its payee once, in the transfer window, proposed with the
// supplier's name.
TEST_P(Notas, LaNotaDeUnProveedorTomaSusDiasYSusPalabrasEnCadaPais) {
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad;
  // Both supplier rights are granted, since each round enters a debit note and then an advance,
  // which counts as a credit.
  seguridad->concedidos = {NotasCuenta::kPermisoDebitoProveedores, NotasCuenta::kPermisoCreditoProveedores};
  Instalado<IVentanasCobro, TransferenciaGrabada> transferencia;
  auto dialogo = std::make_shared<DialogoBancoGrabado>();
  // The registry hands these postings to code that is not passed them directly; the last line of
  // the test takes them out again.
  RegistroServicios::Instalar<IMovimientosBancoPago>(
      std::make_shared<MovimientosBancoPago>([this] { return &db_; }, [this] { return sesion_; }, dialogo));
  PaisDePrueba pais;
  // The customer's 5 days are the trap: a due date or a proposal of 5 would mean that the days
  // came from the wrong party.
  sql("UPDATE Proveedores SET DiasCredito = 30 WHERE idProveedor = 'PRV1'");
  sql("UPDATE Clientes SET DiasCredito = 5 WHERE idCliente = 'C1'");
  // Each country takes 100 by transfer, so this balance is enough for ten of them without the
  // question about the available amount.
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, FechaLiberacion) VALUES ('CB-1', "
      "'DEPEFE', 1, 1000, '2026-05-01 08:00:00', '2026-05-01 08:00:00')");
  for (const QString& codigo : impuestos_pais::Paises()) {
    SCOPED_TRACE(codigo.toStdString());
    // The fixture's rates, or those of the country before, have to go first, so that the country's
    // wizard alone decides the tax.
    sql("DELETE FROM Impuestos");
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, codigo));
    pais.pais = codigo;

    guion_.limpiar();
    guion_.responderTexto(QString(), false);
    PreguntasDelPrograma p(db_, sesion_, nullptr);
    SolicitudNotaCuenta s = NotasCuenta::NotaDebito(ClaseCuenta::Pagar, QStringLiteral("PRV1"));
    s.monto = Monto(100);
    s.concepto = QStringLiteral("FLETE");
    s.mostrarDialogo = false;
    const ResultadoNotaCuenta r = NotasCuenta(db_, sesion_, p, nullptr, cache_).NuevaNotaCuenta(s);
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    bool dias = false;
    // Matches whole words, so "ventana" does not count as "venta". Being static, it is compiled
    // once and reused for each country.
    static const QRegularExpression deCliente(QStringLiteral("\\b(cliente|venta)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const auto& q : guion_.preguntas()) {
      EXPECT_FALSE(q.texto.contains(deCliente)) << q.texto.toStdString();
      // Two things are kept apart: the flag proves that the question was put in this wording, and
      // the proposal must be the supplier's own 30 days. If the question were missing, the loop
      // alone would pass.
      if (q.texto == MovimientosCuenta::TextoDiasCreditoProveedor()) {
        dias = true;
        EXPECT_EQ(q.propuesto, QStringLiteral("30"));
      }
    }
    EXPECT_TRUE(dias) << "the supplier's credit days were not asked in a supplier's words";
    // Class 0 is the general rate of the country, so the expected total is worked out here and not
    // written down per country: 100 plus that rate on 100.
    const TasaImpuesto general = impuestos_pais::Tasas(codigo).at(0);
    EXPECT_EQ(monto(columna("Debe", r.idMovimientoCuenta)), Monto(100) + *general.aplicar(Monto(100)));
    EXPECT_EQ(columna("Vencimiento", r.idMovimientoCuenta).toDateTime(), reloj_.addDays(30));

    PreguntasDelPrograma a(db_, sesion_, nullptr);
    a.opciones = {3};
    SolicitudNotaCuenta adelanto = NotasCuenta::Adelanto(ClaseCuenta::Pagar, QStringLiteral("PRV1"));
    adelanto.monto = Monto(100);
    adelanto.concepto = QStringLiteral("ANTICIPO");
    adelanto.mostrarDialogo = false;
    // Cleared before the advance, so the list compared below holds the openings of this country
    // alone.
    transferencia->propuestos.clear();
    const ResultadoNotaCuenta t = NotasCuenta(db_, sesion_, a, nullptr, cache_).NuevaNotaCuenta(adelanto);
    ASSERT_EQ(t.estado, E::Guardada) << t.motivo.toStdString();
    // Compares the whole list, so a second opening of the window would fail as well as a wrong
    // name.
    EXPECT_EQ(transferencia->propuestos, QStringList{QStringLiteral("HIELOS SA")});
    EXPECT_TRUE(dialogo->preguntas.empty()) << "the bank movement asked again";
    EXPECT_EQ(valor(QStringLiteral("SELECT Beneficiario FROM MovimientoBancos WHERE idCuenta = %1")
                        .arg(t.idMovimientoCuenta))
                  .toString(),
              QStringLiteral("HIELOS SA"));
  }
  RegistroServicios::Retirar<IMovimientosBancoPago>();
}

// One row for each way that a note can stop before it is written. The outcome says which: a
// missing right, a question given up (cancelled) or a value that cannot be accepted (refused).
TEST_P(Notas, LoQueNoSeGuardaNoEscribeNada) {
  struct Caso {
    const char* nombre;
    // The request is built by a function when its case runs, which lets a row set fields on it
    // before handing it over.
    std::function<SolicitudNotaCuenta()> solicitud;
    std::function<void(PreguntasGuionadas&)> preparar;
    E esperado;
    const char* dice;  // empty: nothing told
  };
  const auto credito = [] { return NotasCuenta::NotaCredito(ClaseCuenta::Pagar, QStringLiteral("PRV1")); };
  const auto adelanto = [] { return NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1")); };
  // Rows that expect no text are the ones where the user gave up or lacked the right; the refusals
  // must say why.
  const Caso casos[] = {
      {"no right for a customer's charge",
       [] { return NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("C1")); },
       [](PreguntasGuionadas& p) {
         // The option is answered, so the lack of the right is what stops this note and not an
         // unanswered box.
         p.opciones = {2};
         p.permisos = {NotasCuenta::kPermisoCreditoClientes};  // the credit's right is not the charge's
       },
       E::SinPermiso, ""},
      {"no right for a supplier's credit", credito, [](PreguntasGuionadas& p) { p.permisos = {}; }, E::SinPermiso,
       ""},
      {"no right for an employee's salary",
       [] { return NotasCuenta::CargoNomina(QStringLiteral("P7"), QStringLiteral("P.SUELDO")); },
       [](PreguntasGuionadas& p) { p.permisos = {NotasCuenta::kPermisoCreditoPersonal}; }, E::SinPermiso, ""},
      {"the kind of customer note not chosen",
       [] { return NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1")); },
       [](PreguntasGuionadas& p) { p.permisos = {NotasCuenta::kPermisoCreditoClientes}; }, E::Cancelada, ""},
      {"the invoice search given up",
       [] { return NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1")); },
       [](PreguntasGuionadas& p) {
         // Option 1 makes it a fiscal note, which needs the invoice it changes; the search then
         // ends without one.
         p.opciones = {1};
         p.encuentraVenta = false;
         p.permisos = {NotasCuenta::kPermisoCreditoClientes};
       },
       E::Cancelada, ""},
      {"the amount dialog cancelled", credito,
       [](PreguntasGuionadas& p) {
         p.permisos = {NotasCuenta::kPermisoCreditoProveedores};
         p.aceptaMonto = false;
       },
       E::Cancelada, ""},
      {"an amount of 0 taken without the dialog",
       [] {
         // With no dialog there is nobody to correct the amount, so the note itself has to refuse
         // it. The amount is left as the request brings it, with just the concept filled in.
         SolicitudNotaCuenta s = NotasCuenta::NotaCredito(ClaseCuenta::Pagar, QStringLiteral("PRV1"));
         s.mostrarDialogo = false;
         s.concepto = QStringLiteral("NADA");
         return s;
       },
       [](PreguntasGuionadas& p) { p.permisos = {NotasCuenta::kPermisoCreditoProveedores}; }, E::Rehusada,
       "mayor que cero"},
      {"a negative amount taken without the dialog",
       [] {
         SolicitudNotaCuenta s = NotasCuenta::CargoNomina(QStringLiteral("P7"), QStringLiteral("P.UTIL"));
         s.mostrarDialogo = false;
         // A negative amount would turn a charge into money in the employee's favour, as the sign
         // tells the two apart in the ledger.
         s.monto = Monto(-50);
         return s;
       },
       [](PreguntasGuionadas& p) { p.permisos = {NotasCuenta::kPermisoDebitoPersonal}; }, E::Rehusada,
       "mayor que cero"},
      {"no party", [] { return NotasCuenta::NotaCredito(ClaseCuenta::Pagar, QString()); },
       [](PreguntasGuionadas& p) { p.permisos = {NotasCuenta::kPermisoCreditoProveedores}; }, E::Rehusada,
       "Debe indicar"},
      {"how to pay the advance not answered", adelanto,
       [](PreguntasGuionadas& p) { p.permisos = {NotasCuenta::kPermisoCreditoClientes}; }, E::Cancelada, ""},
      {"the payment lines not completed", adelanto,
       [](PreguntasGuionadas& p) {
         p.opciones = {1};
         p.permisos = {NotasCuenta::kPermisoCreditoClientes};
         p.completaPago = false;
       },
       E::Cancelada, ""},
      {"the register closed for an advance by cash", adelanto,
       [this](PreguntasGuionadas& p) {
         // This row closes the register for real and nothing opens it again, so it has to stay
         // last: an advance in cash placed after it would meet a closed register.
         p.opciones = {1};
         p.permisos = {NotasCuenta::kPermisoCreditoClientes};
         movimiento("C1", "CIERRE");
         // The cache may still remember the register as open from an earlier case; dropping its
         // entry makes the note read the new state.
         cache_.Olvidar(QStringLiteral("C1"));
       },
       E::Rehusada, "Actualmente la caja está cerrada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PreguntasGuionadas p(db_);
    // The preparation comes before the state is taken, because the last case writes a closing
    // itself and that must not count against the note.
    c.preparar(p);
    const QString antes = huella();
    const ResultadoNotaCuenta r = nota(db_, p, c.solicitud());
    EXPECT_EQ(r.estado, c.esperado) << r.motivo.toStdString();
    // A note that was not saved gives no number, so a caller cannot follow it to a row.
    EXPECT_EQ(r.idMovimientoCuenta, 0);
    EXPECT_EQ(huella(), antes);
    if (*c.dice) {
      EXPECT_TRUE(p.Dijo(QString::fromUtf8(c.dice)));
    }
    EXPECT_FALSE(p.Dijo(QStringLiteral("con éxito")));
    // The right is settled first, so a user without it is not made to fill in an amount that will
    // be turned down.
    if (c.esperado == E::SinPermiso) {
      EXPECT_FALSE(p.Pregunto(QStringLiteral("monto"))) << "the amount was asked before the right";
    }
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Without the dialog a preset amount of 0 is refused by the dialog's own
// check; the note's own check refuses it too, told.
TEST_P(Notas, UnMontoCeroNuncaSeGuarda) {
  // Here the amount of nothing comes through the dialog's answer and not through the request. Any
  // outcome but saved will do; the state of the database is what must not move.
  PreguntasGuionadas p(db_);
  p.permisos = {NotasCuenta::kPermisoDebitoPersonal};
  p.monto = Monto();
  const QString antes = huella();
  const ResultadoNotaCuenta r =
      nota(db_, p, NotasCuenta::CargoNomina(QStringLiteral("P7"), QStringLiteral("P.PREST")));
  EXPECT_NE(r.estado, E::Guardada);
  EXPECT_EQ(huella(), antes);
}

// A customer's note on an invoice becomes a sale as well: the origin changes from NDEBITO to
// NDVENTA, the tax is charged, and the sale's number is written back on the movement.
TEST_P(Notas, LaNotaFiscalSeVuelveVentaEnLaMismaTransaccion) {
  VentaFiscalGrabada venta;
  PreguntasGuionadas p(db_);
  p.opciones = {1};
  // The invoice that the user picks; it has to reach the sale unchanged.
  p.ventaAfectada = 123;
  p.permisos = {NotasCuenta::kPermisoDebitoClientes};
  p.monto = Monto(50);
  const ResultadoNotaCuenta r =
      nota(db_, p, NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("C1")), &venta);
  ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
  const qint32 id = r.idMovimientoCuenta;
  EXPECT_EQ(columna("idOrigenMovimientoCuenta", id).toString(), QStringLiteral("NDVENTA"));
  // 50 with 16 % is 58. The same option 2 note of the earlier table charges no tax, so this also
  // shows that the fiscal kind is what adds it.
  EXPECT_EQ(monto(columna("Debe", id)), Monto(58));
  EXPECT_EQ(monto(columna("Monto", id)), Monto(-58));
  // The sale's number goes into two columns, and both have to hold it for the note to lead to its
  // sale.
  EXPECT_EQ(columna("CodigoOrigen", id).toInt(), 555);
  EXPECT_EQ(columna("idVenta", id).toInt(), 555);
  EXPECT_EQ(venta.afectadas, std::vector<qint32>{123});
  // The sale is given the signed gross amount without tax, -50, and not the 58 of the movement.
  EXPECT_EQ(venta.brutoVisto, Monto(-50));
  EXPECT_TRUE(venta.enTransaccion);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = %1")
                      .arg(id))
                .toInt(),
            1);
  // The fiscal note's message comes after the commit, after the success.
  EXPECT_TRUE(p.Dijo(QStringLiteral("Mostrar Origen")));
  EXPECT_FALSE(p.AlgoEnTransaccion());
  EXPECT_TRUE(p.Pregunto(QStringLiteral("dias"))) << "a customer's charge has its credit days";

  // A sale refused, or no sale installed: the note goes back too.
  for (bool instalada : {true, false}) {
    SCOPED_TRACE(instalada);
    const QString antes = huella();
    VentaFiscalGrabada mala;
    mala.falla = true;
    PreguntasGuionadas q(db_);
    q.opciones = {1};
    q.permisos = {NotasCuenta::kPermisoCreditoClientes};
    const ResultadoNotaCuenta f =
        nota(db_, q, NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1")), instalada ? &mala : nullptr);
    EXPECT_EQ(f.estado, E::Fallida);
    EXPECT_EQ(huella(), antes);
    // The reason given by the sale reaches the user as it is; when no sale is installed the
    // interface's own text takes its place.
    EXPECT_TRUE(q.Dijo(instalada ? QStringLiteral("venta rehusada") : IVentaNotaFiscal::NoDisponible()));
    EXPECT_FALSE(q.Dijo(QStringLiteral("Mostrar Origen")));
    EXPECT_FALSE(q.AlgoEnTransaccion());
  }
}

// A supplier's debit note "ND FLETE" of 200 + 16 % raises what is owed: its
// breakdown window shows 200, 32 (232 in all), as an invoice's would; a
// credit note of the same shows them negative, as a purchase's credit note.
TEST_P(Notas, ElDesgloseDeLaNotaDelProveedorLlevaElSignoDelDocumento) {
  const struct {
    const char* nombre;
    SolicitudNotaCuenta solicitud;
    QString base, impuesto;
  } casos[] = {
      {"debit note", NotasCuenta::NotaDebito(ClaseCuenta::Pagar, QStringLiteral("PRV1")), QStringLiteral("200,00"),
       QStringLiteral("32,00")},
      {"credit note", NotasCuenta::NotaCredito(ClaseCuenta::Pagar, QStringLiteral("PRV1")),
       QStringLiteral("-200,00"), QStringLiteral("-32,00")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    PreguntasGuionadas p(db_);
    p.dias = 30;
    p.monto = Monto(200);
    p.concepto = QStringLiteral("ND FLETE");
    // Works out the right from the request's kind and side, so the same line serves both rows.
    p.permisos = {NotasCuenta::Permiso(c.solicitud.clase, c.solicitud.credito)};
    const ResultadoNotaCuenta r = nota(db_, p, c.solicitud);
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    // Opened with nothing but the number of the note, so what it shows comes from the stored
    // breakdown and not from anything left in memory.
    frmDesgloseImpuestoMovimiento w(db_, r.idMovimientoCuenta);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.Lista()->rowCount(), 1);
    // Columns 0, 2 and 4 are the tax, the base and the tax amount; the figures are compared as
    // text, with a decimal comma.
    EXPECT_EQ(w.Lista()->item(0, 0)->text(), QStringLiteral("IVA_16.0"));
    EXPECT_EQ(w.Lista()->item(0, 2)->text(), c.base);
    EXPECT_EQ(w.Lista()->item(0, 4)->text(), c.impuesto);
  }
}

// A supplier's debit note of 100 broken down over every class its
// country's wizard gives (37,05, 8,99 and 8,90, the rest exempt): each
// class's tax is rounded once, on its own, to the cent; its row keeps that
// rounding, the note charges the amount plus the sum of its classes, and
// the breakdown the account shows says the same (Panama: 2,59 + 0,90 +
// 1,34).
TEST_P(Notas, CadaClaseDeLaNotaSeCobraASuCentimo) {
  // Indexed by tax class, from 0 to 2. The amounts are chosen with odd cents so that rounding has
  // something to do.
  const Monto bases[] = {*Monto::leer(QStringLiteral("37.05")), *Monto::leer(QStringLiteral("8.99")),
                         *Monto::leer(QStringLiteral("8.90"))};
  for (const QString& codigo : impuestos_pais::Paises()) {
    SCOPED_TRACE(codigo.toStdString());
    sql("DELETE FROM Impuestos");
    // The numbering series that another country's setup created are removed, and just the shop's
    // default one is kept for the next.
    sql("DELETE FROM Correlativo WHERE Serie <> 'DEF'");
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, codigo));
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(codigo);
    // The expected tax is worked out here, independently of the note: each base times its rate,
    // rounded to two decimals, then added.
    Monto enClases, impuesto;
    for (const auto& [clase, tasa] : tasas) {
      enClases += bases[clase];
      impuesto += *tasa.aplicar(bases[clase])->redondearComprobado(2);
    }
    PreguntasGuionadas p(db_);
    p.permisos = {NotasCuenta::kPermisoDebitoProveedores};
    p.dias = 30;
    p.desglose = [&](clsImpuesto& motor) {
      // A class that the country does not have gets nothing, and its base stays inside the exempt
      // part. The minus sign is there because a debit note's amounts are negative while it is
      // being entered.
      const auto clase = [&](qint32 c) { return tasas.count(c) ? -bases[c] : Monto(); };
      // The exempt part is what is left of the 100, also negative: with the three classes, 54.94 -
      // 100 = -45.06, and -45.06 - 54.94 gives the -100 of the note. Totalizar has to follow so
      // that the totals take the new bases.
      ASSERT_TRUE(motor.EstablecerBaseImponibleClases(enClases - Monto(100), clase(0), clase(1), clase(2)));
      motor.Totalizar();
    };
    const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::NotaDebito(ClaseCuenta::Pagar, QStringLiteral("PRV1")));
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    const qint32 id = r.idMovimientoCuenta;
    if (codigo == QLatin1String("PA")) EXPECT_EQ(impuesto, *Monto::leer(QStringLiteral("4.83")));
    // The ledger must hold the 100 plus the sum of the rounded taxes, with the sign in Monto and
    // without it in Debe.
    EXPECT_EQ(monto(columna("Monto", id)), -(Monto(100) + impuesto));
    EXPECT_EQ(monto(columna("Debe", id)), Monto(100) + impuesto);
    clsRecordset rs;
    // Rows with a base of nothing say nothing about rounding; leaving them out lets the count
    // below be compared with the number of classes that the country has.
    ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT Alicuota, BaseImponible, Impuesto, RedImpuesto FROM "
                                                    "MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = ? AND "
                                                    "BaseImponible <> 0"),
                                 {id}));
    Monto filas;
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
      const TasaImpuesto tasa = *TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota")));
      const Monto base = rs.MontoCampo(QStringLiteral("BaseImponible"));
      // The row keeps the tax and its rounding in two columns; added together they give the amount
      // in whole cents that was charged.
      const Monto conRedondeo = rs.MontoCampo(QStringLiteral("Impuesto")) + rs.MontoCampo(QStringLiteral("RedImpuesto"));
      EXPECT_EQ(conRedondeo, *tasa.aplicar(base)->redondearComprobado(2)) << base.toString().toStdString();
      filas += conRedondeo;
    }
    // Without this count a class that was not written would go unnoticed by the loop, which checks
    // the rows it finds.
    EXPECT_EQ(n, static_cast<int>(tasas.size()));
    EXPECT_EQ(filas, impuesto) << "a debit note's tax, positive";
    // The same figure seen from the reading side: the breakdown offered by the account must add up
    // to the tax that was charged.
    const auto desglose = DocumentosMovimientoCuenta(db_).DesgloseImpuesto(id);
    ASSERT_TRUE(desglose);
    Monto mostrado;
    for (const auto& d : *desglose) mostrado += d.Impuesto;
    EXPECT_EQ(mostrado, impuesto);
  }
}

// A fiscal note carries one VAT rate. The check comes before the transaction, so the answer is a
// refusal and the sale is not asked for at all.
TEST_P(Notas, UnaNotaFiscalConDosAlicuotasSeRehusaAntesDeEscribir) {
  VentaFiscalGrabada venta;
  PreguntasGuionadas p(db_);
  p.opciones = {1};
  p.permisos = {NotasCuenta::kPermisoCreditoClientes};
  // The user's breakdown puts part of the amount under the reduced rate.
  p.desglose = [](clsImpuesto& motor) {
    QString id = QStringLiteral("IVA_8.0");
    const qint32 pos = motor.UbicarIndiceImpuestoPorID(id);
    // A position above 0 means that the reduced rate was found; without it the next call would not
    // put anything under that rate and the test would prove nothing.
    ASSERT_GT(pos, 0);
    // 40 goes under the 8 % rate and the rest stays under the general one, which is the mix that
    // must be refused.
    motor.EstablecerImpuestoGlobal(pos, false, Monto(40), Monto());
    motor.Totalizar();
  };
  const QString antes = huella();
  const ResultadoNotaCuenta r =
      nota(db_, p, NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1")), &venta);
  EXPECT_EQ(r.estado, E::Rehusada);
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(venta.afectadas.empty());
  EXPECT_TRUE(p.Dijo(QStringLiteral("Intente crear una nota separada por cada alicuota de IVA")));
}

// Breaks the posting at one step at a time and expects the database as it was, with no success
// message and no voucher.
TEST_P(Notas, UnFalloEnCadaPasoNoDejaNada) {
  using P = NotasCuenta::Paso;
  struct Caso {
    P falla;
    bool fiscal;
  };
  // The two kinds of note have different steps: the money step belongs to the advance, and the
  // sale and its link to the fiscal note. The confirmation is common to both and is broken in
  // each.
  for (const Caso c : {Caso{P::Movimiento, false}, Caso{P::Dinero, false}, Caso{P::Confirmacion, false},
                       Caso{P::Venta, true}, Caso{P::Vinculo, true}, Caso{P::Confirmacion, true}}) {
    // Puts the step and the kind into one number: the step in the tens and the fiscal note as a
    // final 1.
    SCOPED_TRACE(static_cast<int>(c.falla) * 10 + c.fiscal);
    const QString antes = huella();
    VentaFiscalGrabada venta;
    PreguntasGuionadas p(db_);
    // The same answer means two things here: for the credit note it chooses the fiscal kind, and
    // for the advance it chooses the register.
    p.opciones = {1};
    p.permisos = {NotasCuenta::kPermisoCreditoClientes};
    const SolicitudNotaCuenta s = c.fiscal ? NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1"))
                                           : NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1"));
    // The hook answers false at the chosen step and true at the rest, so the posting runs normally
    // up to that point.
    const ResultadoNotaCuenta r = nota(db_, p, s, &venta, [&](P x) { return x != c.falla; });
    EXPECT_EQ(r.estado, E::Fallida);
    EXPECT_EQ(huella(), antes);
    EXPECT_FALSE(p.Dijo(QStringLiteral("con éxito")));
    EXPECT_FALSE(p.Pregunto(QStringLiteral("recibo")));
    EXPECT_FALSE(p.AlgoEnTransaccion());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// While the cashier is at the payment window another station closes the
// register: the closing wins and the advance writes nothing.
TEST_P(Notas, LaCajaCerradaPorOtraEstacionMientrasSePagaNoDejaElAdelanto) {
  // The first look at the register finds it open; it is closed while the user is paying. The
  // posting therefore has to look again inside its transaction.
  PreguntasGuionadas p(db_);
  p.opciones = {1};
  p.permisos = {NotasCuenta::kPermisoCreditoClientes};
  QString trasLaOtra;
  // The closing goes through a connection of its own, as from another station, and raises the
  // register's lock counter as well as marking it closed.
  p.mientrasPaga = [&] {
    EnConexionPropia(base(), [&](clsDB& otra) {
      ASSERT_TRUE(otra.EjecutarSQLParam(
          QStringLiteral("UPDATE CajasEstado SET Abierta = 0, RWVS = RWVS + 1 WHERE idCaja = 'C1'"), nullptr, {}));
    });
    // Taken after the other station's update, because that update moves the counter that is part
    // of the fingerprint. A state taken earlier would differ even if the advance had written
    // nothing.
    trasLaOtra = huella();
  };
  const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1")));
  // A failure and not a refusal: a register already closed at the start is refused before the
  // payment, but this one is found closed once the posting is under way.
  EXPECT_EQ(r.estado, E::Fallida);
  EXPECT_EQ(huella(), trasLaOtra) << "the advance wrote something against a closed register";
  EXPECT_FALSE(p.AlgoEnTransaccion());
}

// Differs from a failing step in that nobody is left to undo the work: the station is killed with
// its transaction open, and the engine has to discard what it wrote.
TEST_P(Notas, UnaEstacionMuertaAMitadDeLaNotaNoDejaNadaAMedias) {
  using P = NotasCuenta::Paso;
  struct Caso {
    P donde;
    bool fiscal;
  };
  for (const Caso c : {Caso{P::Dinero, false}, Caso{P::Confirmacion, false}, Caso{P::Venta, true},
                       Caso{P::Vinculo, true}, Caso{P::Confirmacion, true}}) {
    SCOPED_TRACE(static_cast<int>(c.donde) * 10 + c.fiscal);
    const QString antes = huella();
    EstacionMatable estacion;
    // The lambda is the work of the doomed station. It builds its own questions, sale and cache on
    // the connection it is given, and shares nothing with the fixture but the session.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      VentaFiscalGrabada venta;
      PreguntasGuionadas p(db);
      p.opciones = {1};
      p.permisos = {NotasCuenta::kPermisoCreditoClientes};
      const SolicitudNotaCuenta s = c.fiscal ? NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1"))
                                             : NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1"));
      CacheCaja cache;
      NotasCuenta n(db, sesion_, p, &venta, cache);
      n.AlPaso = [&](P x) {
        // Stops at the chosen step so that the kill falls at a known point of the posting; at the
        // other steps it lets the note go on.
        if (x == c.donde) detenerse();
        return true;
      };
      n.NuevaNotaCuenta(s);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  // The register and the ledger still take an advance.
  PreguntasGuionadas p(db_);
  p.opciones = {1};
  p.permisos = {NotasCuenta::kPermisoCreditoClientes};
  EXPECT_EQ(nota(db_, p, NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1"))).estado, E::Guardada);
}

// Another program holds the account movements (LOCK TABLES ... READ; on
// SQLite another connection holds the file) while a station under the
// program's daily login enters a "Nota de Débito": the station waits a
// bounded time and says meanwhile that it waits, then the note is refused
// whole and the person is told that another station or program holds the
// data and that nothing was saved. Once the other one lets go the note is
// saved, once.
TEST_P(Notas, UnaNotaDeDebitoConLosMovimientosTomadosPorOtroProgramaSeRehusaYLuegoSeGuarda) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  // Shortens the server's lock wait to two seconds so that the test does not sit through the
  // normal one; the last line of the test puts the default back.
  ConfiguracionConexion::EstablecerEsperaBloqueoServidor(2);
  EstacionDiaria estacion;
  QSqlDatabase propia;
  QString error;
  ASSERT_TRUE(estacion.Abrir(db(), mariadb, QStringLiteral("notaespera"), propia, error)) << error.toStdString();
  clsDB suya;
  suya.Conexion(propia);
  // Both attempts go through this lambda, so the lock is the one difference between them.
  auto debito = [&](PreguntasGuionadas& p) {
    p.opciones = {2};
    p.permisos = {NotasCuenta::kPermisoDebitoClientes};
    p.dias = 30;
    return nota(suya, p, NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("C1")));
  };
  const QString antes = huella();
  {
    BloqueoAjeno otro;
    // The engines are held in different ways: a read lock on the movements table in MariaDB, and
    // the whole file in SQLite.
    ASSERT_TRUE(mariadb ? otro.TablaLeida(base(), QStringLiteral("MovimientoCuenta")) : otro.Archivo(base()));
    PreguntasGuionadas p(suya);
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(debito(p).estado, E::Fallida);
    // Five times the configured wait, which leaves room for a slow machine and still shows that
    // the wait has an end.
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_FALSE(otro.PorTope()) << "the station waited until the other program let go";
    if (mariadb) EXPECT_FALSE(guion_.avisos().empty()) << "no notice while it waited";
    // The waiting notice has to be taken down when the wait ends, also when the note failed.
    EXPECT_FALSE(guion_.avisoVisible());
    // Each question or message of the failed attempt was put outside a transaction, so no lock was
    // kept while a person read it.
    for (const auto& r : p.registro) EXPECT_FALSE(r.enTransaccion) << r.que.toStdString();
    otro.Soltar();
  }
  // Gives pending events a turn before the messages are read, so that one posted to the event loop
  // is counted too.
  QCoreApplication::processEvents();
  QStringList dicho;
  for (const auto& q : guion_.preguntas()) dicho << q.texto;
  EXPECT_TRUE(dicho.join(u'\n').contains(ErroresBaseDatos::kTextoRechazoPorBloqueo)) << dicho.join(u'\n').toStdString();
  EXPECT_EQ(huella(), antes);

  // Forgets the messages of the failed attempt; otherwise the check that the second one shows no
  // waiting notice would meet the old ones.
  guion_.limpiar();
  PreguntasGuionadas p(suya);
  EXPECT_EQ(debito(p).estado, E::Guardada);
  // One row and not two: nothing of the refused attempt came back when the lock was released.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO'").toInt(), 1);
  EXPECT_TRUE(guion_.avisos().empty());
  // The station's connection is let go here before it is closed, so that this object does not go
  // on holding it.
  suya.Conexion(QSqlDatabase());
  estacion.Cerrar(db());
  ConfiguracionConexion::EstablecerEsperaBloqueoServidor(ConfiguracionConexion::kEsperaBloqueoServidorSegundos);
}

// Through the sales posting: the note's sale is saved by its totals with
// the sale's sign, naming the invoice, and the note points to it.
TEST_P(Notas, LaVentaDeLaNotaFiscalPorElPosteoDeVentas) {
  struct Caso {
    const char* nombre;
    bool credito;
    qint32 permiso;
    double granTotal, impuestos;
  };
  // 50 with 16 % gives a total of 58 and a tax of 8. The sale has the opposite sign to the
  // movement: positive for the debit note and negative for the credit note.
  for (const Caso& c : {Caso{"debit note", false, NotasCuenta::kPermisoDebitoClientes, 58, 8},
                        Caso{"credit note", true, NotasCuenta::kPermisoCreditoClientes, -58, -8}}) {
    SCOPED_TRACE(c.nombre);
    VentaNotaFiscalPosteo venta(sesion_, QStringLiteral("DEF"));
    PreguntasGuionadas p(db_);
    p.opciones = {1};
    // The note is entered here without pointing at an invoice; the test that follows covers one
    // that does.
    p.ventaAfectada = 0;
    p.permisos = {c.permiso};
    p.monto = Monto(50);
    const SolicitudNotaCuenta s = c.credito ? NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("C1"))
                                            : NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("C1"));
    const ResultadoNotaCuenta r = nota(db_, p, s, &venta);
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    const qint32 idVenta = columna("idVenta", r.idMovimientoCuenta).toInt();
    ASSERT_GT(idVenta, 0);
    EXPECT_EQ(columna("CodigoOrigen", r.idMovimientoCuenta).toInt(), idVenta);
    const QString v = QStringLiteral(" FROM Ventas WHERE idVenta = %1").arg(idVenta);
    EXPECT_EQ(monto(valor(QStringLiteral("SELECT GranTotal") + v)), Monto::leer(QString::number(c.granTotal)).value());
    EXPECT_EQ(monto(valor(QStringLiteral("SELECT Impuestos") + v)), Monto::leer(QString::number(c.impuestos)).value());
    EXPECT_EQ(valor(QStringLiteral("SELECT idCliente") + v).toString(), QStringLiteral("C1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EsNota") + v).toInt(), 1);
    // The note is the customer's movement: the sale leaves none of its own.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE idVenta = %1").arg(idVenta)).toInt(),
              1);
    EXPECT_FALSE(p.AlgoEnTransaccion());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// A debit note that changes the amount of a fiscal invoice (50 before tax
// on the invoice the customer was given), made from the accounts window by
// a company of each country with its wizard's rates: the customer owes the
// note with its tax, and the note's sale (one concept line, the invoice it
// changes) opens in the sales window, not in the documents-by-totals one.
// Issued from there as the sales window issues a sale's document, it is a
// debit note numbered in its country's series, a Dominican one in its
// debit-note vouchers (B03), listed on the customer's movement, which
// still owes what it owed.
TEST_P(Notas, UnaNotaDeDebitoDeUnaFacturaFiscalSeAbreYSeEmiteEnLaVentanaDeVentas) {
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad;
  seguridad->concedidos = {174, 409};
  Instalado<IServicioReportes, ServicioReportesGrabado> reportes;
  PaisDePrueba pais;
  MensajesGuionados mensajes;
  RutaFacturaReporte ruta([this] { return &db_; });
  // Counts the debit notes issued in the shop's default series, which goes on across countries,
  // and so gives the number expected for the next one.
  int n = 0;
  for (const QString& codigo : impuestos_pais::Paises()) {
    SCOPED_TRACE(codigo.toStdString());
    // One shop changing country: the voucher series of another stay behind.
    sql("DELETE FROM Impuestos");
    sql("DELETE FROM Correlativo WHERE Serie <> 'DEF'");
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, codigo));
    pais.pais = codigo;
    const bool dominicana = codigo == QLatin1String("DO");
    sql("UPDATE Clientes SET TipoCliente = 1 WHERE idCliente = 'C1'");
    // The invoice the customer holds.
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, "
                       "SubTotal, Impuestos, GranTotal) VALUES ('C1', 'DEF', 'DEF', 'DEF', 1, 100, 18, 118)"));
    // The highest number is the invoice just inserted.
    const qint32 factura = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    // The document takes the sale's own number, which is why the first marker appears twice and
    // one value fills both. The Dominican invoice has its voucher prefix and series, and the
    // others the default series with no prefix.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, idCompania, "
                       "idSedeCompania) VALUES (%1, 0, %1, %2, %3, 'DEF', 'DEF')")
            .arg(factura)
            .arg(dominicana ? QStringLiteral("'B01'") : QStringLiteral("NULL"),
                 dominicana ? QStringLiteral("'B01'") : QStringLiteral("'DEF'")));

    VentaNotaFiscalPosteo venta(sesion_, QStringLiteral("DEF"));
    PreguntasGuionadas p(db_);
    p.opciones = {1};
    p.ventaAfectada = factura;
    p.permisos = {NotasCuenta::kPermisoDebitoClientes};
    p.monto = Monto(50);
    p.concepto = QStringLiteral("FLETE");
    const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("C1")),
                                       &venta);
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    EXPECT_TRUE(p.Dijo(NotasCuenta::TextoMostrarOrigen()));
    const TasaImpuesto general = impuestos_pais::Tasas(codigo).at(0);
    // Worked out from the country's general rate, because the total of the note differs from one
    // country to another.
    const Monto total = Monto(50) + *general.aplicar(Monto(50));
    EXPECT_EQ(columna("idOrigenMovimientoCuenta", r.idMovimientoCuenta).toString(), QStringLiteral("NDVENTA"));
    EXPECT_EQ(monto(columna("Debe", r.idMovimientoCuenta)), total);
    const qint32 idVenta = columna("CodigoOrigen", r.idMovimientoCuenta).toInt();
    // A higher number than the invoice's shows that a new sale was made and the invoice was not
    // reused.
    ASSERT_GT(idVenta, factura);
    const QString v = QStringLiteral(" FROM Ventas WHERE idVenta = %1").arg(idVenta);
    EXPECT_EQ(valor(QStringLiteral("SELECT idVentaAfectada") + v).toInt(), factura);
    EXPECT_EQ(monto(valor(QStringLiteral("SELECT GranTotal") + v)), total);
    // Its one line: the concept, one unit at the note's amount and tax.
    EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM MovimientoInventario_A WHERE idVenta = %2")
                        .arg(db_.Sintaxis().Concat({QStringLiteral("idItem"), QStringLiteral("'|'"),
                                                    QStringLiteral("DescripcionPersonal")}))
                        .arg(idVenta))
                  .toString(),
              QStringLiteral("DEF|FLETE"));
    // Quantity times price plus tax must give the note's total again, so the line agrees with the
    // sale's header and with what the customer owes.
    EXPECT_EQ(monto(valor(QStringLiteral("SELECT Cant * PrecioUnitario + Impuesto FROM MovimientoInventario_A WHERE "
                                         "idVenta = %1")
                              .arg(idVenta))),
              total);

    // "Mostrar Origen" opens it in the sales window.
    const auto abre = [&](ControlAperturaVenta::Ventana w) {
      return ControlAperturaVenta(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), w, [](qint32) { return true; })
          .Verificar(idVenta);
    };
    EXPECT_EQ(abre(ControlAperturaVenta::Ventana::Venta), ControlAperturaVenta::Resultado::Permitida);
    EXPECT_EQ(abre(ControlAperturaVenta::Ventana::DocumentoPorTotales), ControlAperturaVenta::Resultado::OtraVentana);

    // Issued there as the sales window's invoice entry issues it.
    reportes->corridos.clear();
    // Starts at 0 and is filled in by the call: the route itself decides the type of document,
    // which must be 5, the one stored for the debit note.
    qint32 tipo = 0;
    ASSERT_TRUE(ruta.Imprimir(idVenta, tipo, {})) << mensajes.ultima().texto.toStdString();
    EXPECT_EQ(tipo, 5);
    ASSERT_EQ(reportes->corridos.size(), 1u);
    EXPECT_EQ(reportes->corridos[0].Parametros.LeerEntero(QStringLiteral("TipoEmitido"), -1), 5);
    clsRecordset d;
    ASSERT_TRUE(db_.AbrirRsParam(
        d, QStringLiteral("SELECT Serie, PrefijoNumero, Numero, idFactura FROM Documentos WHERE idVenta = ? AND Tipo = 5"),
        {idVenta}));
    ASSERT_FALSE(d.Eof()) << "no debit note issued";
    // The shop's default series goes on from one country to the next.
    EXPECT_EQ(d.Texto(QStringLiteral("Serie")) + u'|' + d.Texto(QStringLiteral("PrefijoNumero")) + u'|' +
                  d.Texto(QStringLiteral("Numero")),
              dominicana ? QStringLiteral("B03|B03|1") : QStringLiteral("DEF||%1").arg(++n));
    // The movement must point at the document issued, so that the customer's account lists it.
    EXPECT_EQ(columna("Doc1", r.idMovimientoCuenta).toInt(), d.Entero(QStringLiteral("idFactura")));
    EXPECT_EQ(monto(columna("Debe", r.idMovimientoCuenta)), total) << "issuing changed what the customer owes";
    EXPECT_EQ(monto(columna("Cancelado", r.idMovimientoCuenta)), Monto());
  }
}

// Money on account of the final consumer (an advance from the register,
// the sales window, a service order or the web; a credit note of either
// kind) could never be spent by anyone: it is refused before anything is
// asked, told with what to do, and nothing is written. A charge is no
// such money, and a real customer's advance still goes through.
TEST_P(Notas, ElConsumidorFinalNoRecibeAbonosNiNotasDeCredito) {
  // The cases are functions and not requests because the advance asked for by other windows enters
  // through AdelantoCliente, a different method from the rest.
  const struct {
    const char* nombre;
    std::function<ResultadoNotaCuenta(NotasCuenta&)> nota;
  } casos[] = {
      {"the register's advance",
       [](NotasCuenta& n) { return n.NuevaNotaCuenta(NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("DEF"))); }},
      {"the code typed in small letters, with blanks",
       [](NotasCuenta& n) {
         // The code is recognised in spite of its small letters and the blanks around it; compared
         // as typed it would pass for another customer.
         return n.NuevaNotaCuenta(NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral(" def ")));
       }},
      {"an advance other windows ask for, without the dialog",
       [](NotasCuenta& n) {
         return n.AdelantoCliente(QStringLiteral("DEF"), Monto(50), QStringLiteral("ABONO A SERVICIO #7"), false, true,
                                  true);
       }},
      {"a credit note to the account",
       [](NotasCuenta& n) {
         return n.NuevaNotaCuenta(NotasCuenta::NotaCredito(ClaseCuenta::Cobrar, QStringLiteral("DEF")));
       }},
  };
  // The refusal names the final consumer as the till does: by its stored
  // name, never by its code.
  sql("UPDATE Clientes SET Descripcion = 'CONTADO TIENDA' WHERE idCliente = 'DEF'");
  // The answers are ready and the right is granted, so if the refusal were missing the note would
  // have no other reason to stop.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    PreguntasGuionadas p(db_);
    // Every answer that would let it through.
    p.opciones = {1, 2, 1};
    p.permisos = {NotasCuenta::kPermisoCreditoClientes};
    const QString antes = huella();
    NotasCuenta n(db_, sesion_, p, nullptr, cache_);
    const ResultadoNotaCuenta r = c.nota(n);
    EXPECT_EQ(r.estado, E::Rehusada) << r.motivo.toStdString();
    // Compares the whole text built with the stored name; the two checks that follow look at the
    // name and the code apart, so that a change in the wording does not hide the code coming back.
    EXPECT_EQ(r.motivo, CuentaConsumidorFinal::TextoSinAbono(QStringLiteral("CONTADO TIENDA")));
    EXPECT_TRUE(r.motivo.contains(QStringLiteral("(CONTADO TIENDA)"))) << r.motivo.toStdString();
    EXPECT_FALSE(r.motivo.contains(QStringLiteral("DEF"))) << r.motivo.toStdString();
    EXPECT_EQ(r.idMovimientoCuenta, 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(p.Dijo(QStringLiteral("Elija el cliente al que pertenece el dinero")));
    // Goes through the kinds of question that a note can put, by their prefix. None may appear,
    // which places the refusal ahead of the right and of the amount.
    for (const char* pregunta : {"opcion", "venta", "permiso", "monto", "pago", "dias"})
      EXPECT_FALSE(p.Pregunto(QString::fromLatin1(pregunta))) << pregunta << " asked before the refusal";
    EXPECT_FALSE(p.Dijo(QStringLiteral("con éxito")));
  }
  // A charge to the final consumer is no money in its favour.
  {
    // The same party with a debit note is accepted: a debt is not money that the final consumer
    // would have to spend later.
    PreguntasGuionadas p(db_);
    p.opciones = {2};
    p.permisos = {NotasCuenta::kPermisoDebitoClientes};
    EXPECT_EQ(nota(db_, p, NotasCuenta::NotaDebito(ClaseCuenta::Cobrar, QStringLiteral("DEF"))).estado, E::Guardada);
  }
  // The customer the money belongs to takes it.
  PreguntasGuionadas p(db_);
  p.opciones = {1};
  p.permisos = {NotasCuenta::kPermisoCreditoClientes};
  const ResultadoNotaCuenta r = nota(db_, p, NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1")));
  ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
  EXPECT_EQ(columna("idCliente", r.idMovimientoCuenta).toString(), QStringLiteral("C1"));
  // The charge made above is written negative, so it does not count here; any positive movement
  // would be credit in the final consumer's name.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCuenta WHERE idCliente = 'DEF' AND Monto > 0").toInt(), 0);
}

// Whatever path asks the ledger for it, an advance or a credit note is
// never written in the final consumer's favour (nor for a sale that names
// no customer); a return that cancels what the final consumer's own sale
// owes, and any other party's advance, still are.
TEST_P(Notas, NingunCaminoEscribeUnAbonoAlConsumidorFinal) {
  const struct {
    const char* nombre;
    const char* cuenta;
    const char* origen;
    const char* cliente;
    bool escrito;
  } casos[] = {
      {"an advance", "CXCOBRAR", "ADELANTO", "DEF", false},
      {"a credit note", "CXCOBRAR", "NCREDITO", "DEF", false},
      {"an advance naming no customer", "CXCOBRAR", "ADELANTO", "", false},
      {"a return cancelling the final consumer's sale", "CXCOBRAR", "NCVENTA", "DEF", true},
      {"a real customer's advance", "CXCOBRAR", "ADELANTO", "C1", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    MovimientosCuenta libro(db_, sesion_);
    typeMovimientoCuenta m;
    // Number 0 names no stored movement; the call prepares the record, and the lines below fill in
    // what the case needs.
    libro.CargarMovimientoCuenta(m, 0, true);
    m.idCuenta = QString::fromLatin1(c.cuenta);
    m.idCliente = QString::fromLatin1(c.cliente);
    m.idOrigenMovimientoCuenta = QString::fromLatin1(c.origen);
    m.Concepto = QStringLiteral("PRUEBA");
    // A positive amount with the same figure in Haber is what makes the movement one in the
    // party's favour.
    m.Monto = m.MontoBruto = m.Haber = Monto(50);
    m.Valido = true;
    const QString antes = huella();
    QString motivo;
    // The caller holds the transaction here. It is committed even after a refusal, so anything the
    // refused call had written would stay and show in the fingerprint; a rollback would hide it.
    ASSERT_TRUE(db_.vBeginTrans());
    const bool escrito = libro.AgregarMovimientoCuenta(m, nullptr, m.idCuenta, false, true, motivo);
    ASSERT_TRUE(db_.vCommitTrans(false));
    EXPECT_EQ(escrito, c.escrito) << motivo.toStdString();
    if (!c.escrito) {
      // An advance naming no customer is the built-in one's too.
      EXPECT_EQ(motivo, CuentaConsumidorFinal::TextoSinAbono(QStringLiteral("CONSUMIDOR FINAL")));
      EXPECT_EQ(huella(), antes);
    }
  }
}

// Stations taking advances into the same register at once: each one's
// movement and money are kept, one after the other behind the register's
// lock; none is lost or written twice.
TEST_P(Notas, VariasEstacionesCobranAdelantosALaVezEnLaMismaCaja) {
  constexpr int kEstaciones = 4;
  // Sized before the stations start. Each one writes to the element with its own index, so they
  // need no lock among themselves and the vector does not move while they run.
  std::vector<ResultadoNotaCuenta> resultados(kEstaciones);
  EstacionesALaVez(base(), kEstaciones, [&](int i, clsDB& db) {
    PreguntasGuionadas p(db);
    // The stations do not run where a window can be shown, so the questions are answered without
    // one.
    p.sinVentana = true;
    p.opciones = {1};
    p.permisos = {NotasCuenta::kPermisoCreditoClientes};
    CacheCaja cache;
    NotasCuenta n(db, sesion_, p, nullptr, cache);
    // Each station pays a different amount, 10, 11, 12 and 13. The sum of 46 checked below would
    // change if one were lost or written twice, even if another made up the count.
    resultados[i] = n.AdelantoCliente(QStringLiteral("C1"), Monto(10 + i), QStringLiteral("ABONO"), false, true, false);
  });
  std::set<qint32> ids;
  for (const ResultadoNotaCuenta& r : resultados) {
    EXPECT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    ids.insert(r.idMovimientoCuenta);
  }
  // A set drops repeated numbers, so four different ones prove that no two stations were given the
  // same movement.
  EXPECT_EQ(ids.size(), static_cast<size_t>(kEstaciones));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'ADELANTO'").toInt(),
            kEstaciones);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'INGRESOCTA'").toInt(), kEstaciones);
  EXPECT_EQ(monto(valor("SELECT SUM(Monto) FROM MovimientoCaja WHERE idOperacionCaja = 'INGRESOCTA'")), Monto(46));
  // The lock counter went up once for each advance, so no station overwrote the step of another.
  EXPECT_EQ(valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt(), kEstaciones);
}

}  // namespace

// Runs the whole suite once per engine; without it GoogleTest would not run these tests.
VELMORA_EN_CADA_MOTOR(Notas);
