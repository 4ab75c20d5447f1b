/*
 * Gives the instalment tests a database-backed order and scriptable doubles for the prompts, the
 * accounts and the order window. The fixture puts its environment in place before the base set-up,
 * then ties the accounts double to the test connection, registers it and finances one line of the
 * order. A test sets the public fields that decide each answer, opens a window with ventanaEn,
 * runs an operation and compares the stored rows and the recorded calls. Counters and recorded
 * calls are not cleared by later calls, so a test that repeats an operation must compare against
 * the earlier values.
 */
#pragma once
// The instalment payments of an order, on each engine: the order fixture of
// the shared operations with a financed service line SV (initial payment
// and two instalments of 100 each, exempt), an order window that holds the
// order's lines and reloads header and lines from its own connection, the
// prompts scripted, and the accounts played by a stand-in that writes an
// advance as the accounts do (its account movement and its cash, in one
// transaction that runs what the advance pays before its commit).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../ordenes/PruebaOrdenesServicio.h"
#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "renglones/clsRenglonServicio.h"

// Each prompt is counted as well as answered, so a test can tell a prompt that was cancelled from
// one that was never reached.
class EntornoCuotasPrueba : public EntornoOrdenesPrueba {
 public:
  // The amount typed; none: the prompt is cancelled.
  std::optional<Monto> montoTecleado;
  int montosPedidos = 0;
  qint32 opcionElegida = 0;
  int opcionesPedidas = 0;
  qint32 opcionPropuesta = -1;
  bool permisoReverso = true;
  QString autorizador = QStringLiteral("SUPERVISOR");

  // The count goes up before the cancellation check, and a cancelled prompt leaves the caller's
  // monto untouched.
  bool PedirMonto(const QString&, Monto& monto) override {
    ++montosPedidos;
    if (!montoTecleado) return false;
    monto = *montoTecleado;
    return true;
  }
  // The scripted answer is a bare number, so the texts and their order are checked here: with the
  // two options swapped, the same number would pick the other one. The default offered is kept in
  // opcionPropuesta, which stays -1 until a prompt is shown.
  qint32 PromptOpciones(const QString&, const QStringList& opciones, qint32 predeterminada) override {
    ++opcionesPedidas;
    opcionPropuesta = predeterminada;
    EXPECT_EQ(opciones, (QStringList{QStringLiteral("Facturar monto"), QStringLiteral("Generar un recibo")}));
    return opcionElegida;
  }
  // Only the reversal permission is scripted; any other goes to the base environment. The
  // authorizer's name is filled in even when the permission is refused, so callers must go by the
  // result and not by the name.
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    if (permiso == basServicios::kPermisoRevertirPago) {
      por = autorizador;
      return permisoReverso;
    }
    return EntornoOrdenesPrueba::PermisoAutorizado(permiso, por);
  }
  // Inserts through the connection it is given, so an event written inside the caller's
  // transaction is kept or undone together with the rest of it.
  bool RegistrarEventoAutorizado(clsDB& db, qint32 tipo, const QString& corto, const QString& descripcion,
                                 qint32 numerico, qint32 peligro, const QString& autorizadoPor) override {
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, RealizadoPor, Tipo, PeligrosidadEvento, "
                                              "NombreCorto, Descripcion, CodigoRegistroNumerico, AutorizadoPor) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                               nullptr,
                               {ahora, QStringLiteral("ANA"), tipo, peligro, corto, descripcion, numerico, autorizadoPor},
                               {.avisarError = false});
  }
};

// The accounts' advance as a stand-in: the movement, its cash and what the
// advance pays, in one transaction on the connection it is given.
class CuentasPrueba : public ServiciosCuentas {
 public:
  // The points at which alPaso is asked: before the movement is inserted, before the cash is
  // inserted, and last of all, once the linked work has succeeded and only the commit remains.
  enum class Paso { Movimiento, Caja, Confirmar };
  // Borrowed from the fixture, which sets it once the base set-up has succeeded. While it is null
  // an advance is recorded in llamadas but returns an empty result.
  clsDB* db = nullptr;
  bool cancelar = false;          // the user gives up in the payment window
  std::optional<Monto> otroMonto;  // the user types another amount there
  QString formaDePago = QStringLiteral("EFECTIVO");
  std::function<bool(Paso)> alPaso;  // false makes that step fail
  std::function<void()> antesDeCorrer;  // another station may act here
  struct Llamada {
    QString cliente;
    Monto monto;
    QString concepto;
  };
  std::vector<Llamada> llamadas;

  // An advance with nothing linked takes the same path with an empty callback, so both entry
  // points record their calls and fail in the same way.
  AdelantoCuenta AdelantoCliente(const QString& c, const Monto& m, const QString& t, QWidget* d) override {
    return AdelantoClienteVinculado(c, m, t, d, {});
  }
  // Records the request first, so llamadas also holds the advances that were cancelled or failed,
  // with the amount the caller asked for. If 100 is asked and otroMonto is 60, llamadas keeps 100
  // while both stored rows carry 60.
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          QWidget*, const DentroAdelanto& dentro) override {
    llamadas.push_back({cliente, monto, concepto});
    if (cancelar || !db) return {};
    // The hook is taken out and cleared before it runs, so it acts once, even if what it does asks
    // for another advance. It runs before the transaction begins, so what it writes is not part of
    // the advance.
    if (antesDeCorrer) {
      const auto f = std::move(antesDeCorrer);
      antesDeCorrer = nullptr;
      f();
    }
    qint32 id = 0;
    const Monto registrado = otroMonto.value_or(monto);
    // A false from any step makes the body fail, and the movement and its cash are then undone
    // together. The id assigned inside is used afterwards only if the transaction was confirmed.
    const clsDB::FinTransaccion fin = db->EjecutarTransaccion([&] {
      if (alPaso && !alPaso(Paso::Movimiento)) return false;
      if (!db->EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Concepto, Monto, "
                                               "Haber, idOrigenMovimientoCuenta, Valido, Fecha) VALUES ('CXCOBRAR', ?, "
                                               "?, ?, ?, 'ADELANTO', 1, ?)"),
                                nullptr,
                                {cliente, concepto, QVariant::fromValue(registrado), QVariant::fromValue(registrado),
                                 QDateTime(QDate(2026, 5, 4), QTime(10, 0))},
                                {.avisarError = false}))
        return false;
      // Read straight after the movement's insert, before the cash insert can change the last
      // inserted id; the cash row and the linked work both refer to it.
      id = static_cast<qint32>(db->UltimoIdInsertado());
      if (alPaso && !alPaso(Paso::Caja)) return false;
      if (!db->EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, "
                                               "Entrada, idMovimientoCuenta, Monto) VALUES ('DEF', 'ADELANTO', ?, 1, ?, "
                                               "?)"),
                                nullptr, {formaDePago, id, QVariant::fromValue(registrado)}, {.avisarError = false}))
        return false;
      // The linked work comes after both inserts and on the same connection, so it can see the
      // movement and the cash before they are committed, and its refusal undoes them.
      if (dentro && !dentro(*db, id)) return false;
      return !alPaso || alPaso(Paso::Confirmar);
    });
    if (fin != clsDB::FinTransaccion::Confirmada) return {};
    // The second value tells the caller that the advance was paid by card; it is true only when
    // formaDePago is TCREDITO.
    return {id, formaDePago == QLatin1String("TCREDITO")};
  }
};

// An order window on one connection, with its lines, on the financing tab.
class VentanaCuotas : public IVentanaServicio {
 public:
  // The connection is kept by reference and must outlive the window.
  VentanaCuotas(clsDB& db, std::shared_ptr<EntornoServicios> e) : renglones(db, std::move(e)), db_(db) {}
  // Opening goes through ReAbrir, so recargas is already 1 on a newly opened window; reloads
  // caused by an operation count from there.
  bool Abrir(qint32 id) {
    numero_ = id;
    return ReAbrir(false);
  }
  qint32 NumeroCC() const override { return numero_; }
  bool Agregar() const override { return false; }
  typeDatosServicio DatosServicio() const override { return datos; }
  const typePermisosServicio& P() const override { return permisos; }
  // The attempt is counted even if it fails. The header is read into a local first, so a failed
  // read leaves datos as it was. The two instalment flags are set last because they come from
  // loading the lines, and they replace the values read with the header.
  bool ReAbrir(bool tocar = false) override {
    ++recargas;
    if (tocar) ++tocadas;
    typeDatosServicio d;
    if (numero_ <= 0 || !CargarServicio(db_, numero_, d)) return false;
    datos = d;
    clsRenglonServicio::IndicadoresOrden f;
    if (!renglones.CargarRenglones(datos, &f)) return false;
    datos.TieneCuotasFacturadas = f.TieneCuotasFacturadas;
    datos.TieneCuotasAbonadas = f.TieneCuotasAbonadas;
    return true;
  }
  QString Caption() const override { return QStringLiteral("Servicio"); }
  void LimpiarVentana() override {}
  QString CodigoCliente() const override { return datos.idCliente; }
  void CodigoCliente(const QString&) override {}
  bool CerrarAlGuardar() const override { return cerrarAlGuardar; }
  // The sale window the order invoices in; 0: none can be opened.
  qint32 ficha = 32;
  qint32 FichaFacturacionDestino() const override { return ficha; }
  // Stands for the selected row of the financing list. With fila false both numbers become -1, so
  // the default line and instalment cannot be taken for a selection.
  bool DobleClaveLV(qint32& r, qint32& s) override {
    r = fila ? renglon : -1;
    s = fila ? cuota : -1;
    return fila;
  }
  void RepintarLV(qint32 tipo, bool) override { repintadas.push_back(tipo); }
  void SeleccionarFilaFinanciamiento(const QString& clave) override { seleccionada = clave; }
  void UltimoRenglonProcesadoPorPago(const typeLineaServicio& l) override { ultimoRenglon = l; }
  void UltimoIndiceGiroProcesadoPorPago(qint32 i) override { ultimoIndice = i; }
  void Ocultar() override { ++ocultada; }
  // The arguments are stored before the callback runs, so the callback can play the opened window
  // and already find its own call in fichas.
  void AbrirFicha(const ArgumentosAbrirFicha& a) override {
    fichas.push_back(a);
    if (alAbrirFicha) alAbrirFicha(a);
  }
  // Each call is kept as one string, its two texts and two numbers joined by bars: "A", "B", 1 and
  // 2 give "A|B|1|2".
  bool AsignarClaveAseguradora(const QString& c, const QString& p, qint32 r, qint32 k,
                               const typeCuotaServicio&) override {
    coberturas.push_back(c + u'|' + p + u'|' + QString::number(r) + u'|' + QString::number(k));
    return true;
  }

  typeDatosServicio datos;
  typePermisosServicio permisos;
  clsRenglonServicio renglones;
  bool fila = true;
  qint32 renglon = 1, cuota = 1;
  bool cerrarAlGuardar = false;
  int recargas = 0, tocadas = 0, ocultada = 0;
  std::vector<qint32> repintadas;
  QString seleccionada;
  std::optional<typeLineaServicio> ultimoRenglon;
  // Starts at -2 so that a received index of -1 can be told from no call at all.
  qint32 ultimoIndice = -2;
  std::vector<ArgumentosAbrirFicha> fichas;
  std::function<void(const ArgumentosAbrirFicha&)> alAbrirFicha;
  std::vector<QString> coberturas;

 private:
  clsDB& db_;
  qint32 numero_ = 0;
};

class PruebaCuotas : public PruebaOrdenesServicio {
 protected:
  void SetUp() override {
    // Must come before the base set-up, so that whatever the base prepares with entorno_ uses the
    // scripted environment.
    entorno_ = cuotasEntorno_;
    PruebaOrdenesServicio::SetUp();
    // A return in the base set-up does not end this one. Without this check a skipped or failed
    // test would go on to use a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    cuentas_->db = &db_;
    RegistroServicios::Instalar<ServiciosCuentas>(cuentas_);
    // The accounts double and abonar write cash under operation ADELANTO and box DEF, so the
    // operation and the box's session are created first.
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema, RequiereProveedor, "
        "RequiereBeneficiario, RequiereInfo, RequiereDocumento) VALUES ('ADELANTO', 'ADELANTO', 1, 1, 0, 0, 0, 0)");
    sql("INSERT INTO JornadaCaja (idCaja) VALUES ('DEF')");
    financiar();
  }
  void TearDown() override {
    // The registration goes before the base tears down, so the registry no longer offers an
    // accounts double that points at db_. This also runs after a skipped set-up that never
    // installed it.
    RegistroServicios::Retirar<ServiciosCuentas>();
    PruebaOrdenesServicio::TearDown();
  }

  // The order's service line REPARA financed: 100 now and two instalments
  // of 100, exempt.
  void financiar() {
    detalle_ = valor(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = %1 AND "
                                    "Tipo = 0")
                         .arg(idOrden_))
                   .toInt();
    // The service line first, so that it is line 1 of the collection.
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalle WHERE idOrden = %1 AND Tipo = 2").arg(idOrden_));
    // The price equals the three payments of 100, and being exempt the line has the same amount
    // with and without tax, so the expected figures need no rounding.
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET Cant = 1, PrecioUnitario = 300, Neto = 300, MasImpuesto = "
                       "300, Exento = 1, idLista = 'DEF' WHERE idOrdenServicioDetalle = %1")
            .arg(detalle_));
    financiarCuotas();
  }
  // Needs detalle_ already set. Index 0 is the initial payment, due 2026-05-04; indexes 1 and 2
  // fall due on 2026-06-04 and 2026-07-04, the month being 5 + k.
  void financiarCuotas() {
    for (int k = 0; k < 3; ++k)
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                         "MontoCuotaMasImpuesto, EsInicial, FechaVencimiento) VALUES (%1, %2, 100, 100, %3, "
                         "'2026-0%4-04 00:00:00')")
              .arg(detalle_)
              .arg(k)
              .arg(k == 0 ? 1 : 0)
              .arg(5 + k));
  }

  // Pass another connection to play a second station on the same order; the windows still share
  // one environment and its scripted answers. A failed opening is reported but the window is
  // returned all the same.
  std::unique_ptr<VentanaCuotas> ventanaEn(clsDB& db) {
    auto v = std::make_unique<VentanaCuotas>(db, entorno_);
    EXPECT_TRUE(v->Abrir(idOrden_));
    return v;
  }

  // The instalments as stored: index, amount, sale, advance.
  QStringList cuotas() {
    return filas(QStringLiteral("SELECT idCuota, MontoCuotaMasImpuesto, idVenta, idMovimientoCuenta FROM "
                                "OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota")
                     .arg(detalle_));
  }
  // Every row a payment or a reversal may write.
  QStringList todo() {
    // Meant to be taken before and after an operation: equal lists show that a refused or failed
    // payment left these rows alone. Each table's name precedes its rows, so a difference can be
    // placed.
    QStringList r = huella();
    for (const char* t : {"MovimientoCuenta", "MovimientoCaja"})
      r << QString::fromLatin1(t) << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    r << filas(QStringLiteral("SELECT MontoPagadoFactura, MontoPagadoAdelanto FROM OrdenServiciosDetalle ORDER BY 1"));
    return r;
  }
  qint64 sello() {
    return valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)).toLongLong();
  }
  // A receipt of instalment `cuota` stored as the payment stores it.
  qint32 abonar(qint32 cuota, const char* monto = "100") {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Concepto, Monto, Haber, "
                       "idOrigenMovimientoCuenta, Valido) VALUES ('CXCOBRAR', 'CLI1', 'ABONO', %1, %1, 'ADELANTO', 1)")
            .arg(QLatin1String(monto)));
    // The highest id is the movement just inserted, as long as no other station adds one in
    // between; do not call this while another connection is paying.
    const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Entrada, "
                       "idMovimientoCuenta, Monto) VALUES ('DEF', 'ADELANTO', 'EFECTIVO', 1, %1, %2)")
            .arg(m)
            .arg(QLatin1String(monto)));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = %1 WHERE idOrdenServicioDetalle = "
                       "%2 AND idCuota = %3")
            .arg(m)
            .arg(detalle_)
            .arg(cuota));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoAdelanto = %1 WHERE idOrdenServicioDetalle = %2")
            .arg(QLatin1String(monto))
            .arg(detalle_));
    sql(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasAbonadas = 1 WHERE idOrden = %1").arg(idOrden_));
    return m;
  }
  void facturar(qint32 cuota, qint32 venta = 77) {
    // Marks only the instalment. No sale with that number is created here, and the line's paid
    // amounts and the order's flags stay as they were.
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = %1 WHERE idOrdenServicioDetalle = %2 AND "
                       "idCuota = %3")
            .arg(venta)
            .arg(detalle_)
            .arg(cuota));
  }

  // The same object as the base's entorno_, held under its own type so that tests can reach the
  // scripted fields.
  std::shared_ptr<EntornoCuotasPrueba> cuotasEntorno_ = std::make_shared<EntornoCuotasPrueba>();
  std::shared_ptr<CuentasPrueba> cuentas_ = std::make_shared<CuentasPrueba>();
  qint32 detalle_ = 0;
};
