// Removing a saved purchase on each engine: its payable, row and cash
// payments in one transaction with its change-tracking entry and pictures;
// refused with payments (also when one is posted after the question) or an
// issued withholding voucher; a closed shift only lets it leave the
// purchase book; a failure at each statement, a killed station and two
// stations at once leave all or nothing.
#include <atomic>
#include <latch>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaMantenimiento.h"
#include "compras/AnulacionCompra.h"
#include "compras/EliminacionCompraCuenta.h"
#include "compras/ListaCompras.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cuentas/EliminacionMovimientoCuenta.h"

namespace {

using R = AnulacionCompra::Resultado;
using P = AnulacionCompra::Paso;

class Anulacion : public PruebaMantenimiento {
 protected:
  AnulacionCompra::Opciones opciones() {
    AnulacionCompra::Opciones o;
    o.sesion = sesion();
    // Stands in for the picture store. It notes the key and succeeds only inside a transaction, so
    // a removal that called it before opening one, or after closing it, would fail.
    o.eliminarImagenes = [this](clsDB& db, const QString& clave, QString&) {
      imagenes_.push_back(clave);
      return db.NivelTransaccion() > 0;
    };
    return o;
  }
  // Reads and removes in one go, for tests where nothing happens in between. alPaso is called at
  // the steps of the removal, and returning false makes that step fail; left empty, nothing is
  // intercepted.
  R eliminar(qint32 id, std::function<bool(P)> alPaso = {}) {
    AnulacionCompra a(db_, opciones());
    a.AlPaso = std::move(alPaso);
    const auto e = a.Leer(id);
    EXPECT_TRUE(e.has_value());
    return e ? a.Eliminar(*e, motivo_) : R::Fallido;
  }
  // Everything a removal takes is still there.
  void intacta(qint32 id, int cuentas, int cajas) {
    // cuentas and cajas are the rows the test itself wrote for this purchase, so 0 is right where
    // it wrote none.
    EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {id}), 1);
    EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = ?"), {id}), cuentas);
    EXPECT_EQ(filas(QStringLiteral("MovimientoCaja WHERE idCompra = ?"), {id}), cajas);
    EXPECT_EQ(filas(QStringLiteral("CambiosDB WHERE Tabla = 'Compras'")), 0);
    // Level 0 shows that the refusal or failure did not leave a transaction open on the
    // connection, which the next operation would otherwise run inside.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  std::vector<QString> imagenes_;
  QString motivo_;
};

TEST_P(Anulacion, LaCompraSeVaConSuCuentaPorPagar) {
  const qint32 id = compra({});
  const qint32 otra = compra({});
  cuenta(id);
  cuenta(otra);
  enlace(id, 5);
  // The tax line has to hang from the payable of id, but the one for otra was written last. With
  // payables 1 and 2, the highest key minus one gives 1. Another cuenta call in between would
  // break this.
  sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, BaseImponible, Impuesto, "
                     "Alicuota) VALUES (?, 'IVA', '100', '16', '0.16')"),
      {ultimo("MovimientoCuenta", "idMovimientoCuenta") - 1});
  ASSERT_EQ(eliminar(id), R::Eliminada) << motivo_.toStdString();
  EXPECT_EQ(motivo_, QString::fromUtf8("Elemento eliminado con éxito"));
  EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {id}), 0);
  EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = ?"), {id}), 0);
  EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta_Impuestos")), 0);
  // The goods link goes with the row; the goods document is not ours.
  EXPECT_EQ(filas(QStringLiteral("ComprasInventario WHERE idCompra = ?"), {id}), 0);
  // The tracking entry carries the purchase id in the integer key and leaves the text key NULL.
  // Exactly one is expected, which also rules out an entry for otra.
  EXPECT_EQ(filas(QStringLiteral("CambiosDB WHERE Tabla = 'Compras' AND Operacion = 1 AND Clave1Int = ? AND "
                                 "Clave1String IS NULL AND Sistema = 0"),
                  {id}),
            1);
  // The pictures are asked for once, under the purchase id written as text.
  EXPECT_EQ(imagenes_, std::vector<QString>{QString::number(id)});
  // The removal marks the supplier's balance as needing an update, which is what is checked here,
  // not a new balance.
  EXPECT_EQ(filas(QStringLiteral("Proveedores WHERE idProveedor = 'P1' AND HayQueActualizarSaldo = 1")), 1);
  // The other purchase is untouched.
  EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = ?"), {otra}), 1);
}

TEST_P(Anulacion, LoQueImpideEliminarla) {
  // Each case is told by what Leer finds, before any question.
  const qint32 conPago = compra({});
  pago(cuenta(conPago));
  Compra v;
  v.comprobanteEmitido = true;
  const qint32 conComprobante = compra(v);
  cuenta(conComprobante);
  // The session is DEF/DEF. Leer still returns purchases of another company or branch, and it is
  // Impedimento that answers NoExiste for them.
  const qint32 ajena = compraDe("C2", "DEF", "X1");
  const qint32 otraSede = compraDe("DEF", "S2", "X2");
  const struct {
    const char* nombre;
    qint32 id;
    R esperado;
  } casos[] = {
      {"con pagos", conPago, R::ConPagos},
      {"comprobante emitido", conComprobante, R::ConComprobante},
      {"otra compania", ajena, R::NoExiste},
      {"otra sede", otraSede, R::NoExiste},
  };
  for (const auto& k : casos) {
    AnulacionCompra a(db_, opciones());
    const auto e = a.Leer(k.id);
    ASSERT_TRUE(e) << k.nombre;
    // Impedimento is static and judges by the reading alone, so it can run before the user is
    // asked. Eliminar must reach the same verdict for each case.
    EXPECT_EQ(AnulacionCompra::Impedimento(*e), k.esperado) << k.nombre;
    EXPECT_EQ(a.Eliminar(*e, motivo_), k.esperado) << k.nombre;
    EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {k.id}), 1) << k.nombre;
  }
  EXPECT_EQ(AnulacionCompra::Mensaje(R::ConPagos),
            QString::fromUtf8("No se puede eliminar este movimiento porque existen pagos válidos relacionados al mismo."));
  // The two payables are those of conPago and conComprobante; no other purchase here was given
  // one.
  EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta")), 2);
  EXPECT_TRUE(imagenes_.empty());
}

TEST_P(Anulacion, UnPagoOUnComprobanteLlegadoTrasLaPreguntaLaDetiene) {
  const qint32 id = compra({});
  const qint32 m = cuenta(id);
  {
    AnulacionCompra a(db_, opciones());
    const auto e = a.Leer(id);
    ASSERT_TRUE(e);
    // From Impedimento, Eliminada means that nothing stands in the way, not that anything was
    // removed.
    ASSERT_EQ(AnulacionCompra::Impedimento(*e), R::Eliminada);
    // While the user answers the question, a payment is posted.
    pago(m);
    // The reading in e predates the payment, so ConPagos can only come from Eliminar looking at
    // the database again.
    EXPECT_EQ(a.Eliminar(*e, motivo_), R::ConPagos);
    intacta(id, 1, 0);
  }
  // Without its detail row the payment no longer points at the payable, so the voucher is the sole
  // obstacle in the second half.
  sql("DELETE FROM PagosCuenta_Detalle");
  {
    AnulacionCompra a(db_, opciones());
    const auto e = a.Leer(id);
    ASSERT_TRUE(e);
    sql(QStringLiteral("UPDATE Compras SET ComprobanteRetencionEmitido = 1 WHERE idCompra = ?"), {id});
    EXPECT_EQ(a.Eliminar(*e, motivo_), R::ConComprobante);
    intacta(id, 1, 0);
  }
}

TEST_P(Anulacion, PagadaEnUnaJornadaAbiertaSeVaConSuMovimientoDeCaja) {
  const qint32 id = compra({});
  caja(id);
  // The counter is read before the removal and compared afterwards, so the check rests on the
  // change and not on the starting value.
  const qint32 rwvsCaja = valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = 'DEF'")).toInt();
  ASSERT_EQ(eliminar(id), R::Eliminada) << motivo_.toStdString();
  EXPECT_EQ(filas(QStringLiteral("MovimientoCaja WHERE idCompra = ?"), {id}), 0);
  EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {id}), 0);
  // The register's counter moved: a closing read before it writes nothing.
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = 'DEF'")).toInt(), rwvsCaja + 1);
}

TEST_P(Anulacion, ConLaJornadaCerradaSoloSaleDelLibroDeCompras) {
  const qint32 id = compra({});
  caja(id);
  cerrarJornada();
  AnulacionCompra a(db_, opciones());
  const auto e = a.Leer(id);
  ASSERT_TRUE(e);
  EXPECT_EQ(AnulacionCompra::Impedimento(*e), R::JornadaCerrada);
  EXPECT_EQ(a.Eliminar(*e, motivo_), R::JornadaCerrada);
  intacta(id, 0, 1);
  // The reading taken before the refusal is still good, because the refused Eliminar wrote
  // nothing. This call is the one that makes it stale.
  ASSERT_EQ(a.QuitarDelLibro(*e, motivo_), R::QuitadaDelLibro);
  EXPECT_EQ(motivo_, QStringLiteral("Movimiento eliminado del Libro de Compras"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Fiscal FROM Compras WHERE idCompra = ?"), {id}).toInt(), 0);
  EXPECT_EQ(filas(QStringLiteral("MovimientoCaja WHERE idCompra = ?"), {id}), 1);
  // It stays among the expenses.
  ListaCompras l(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  ListaCompras::Filtro f;
  // With Fiscal at 0 the purchase has left the book, and this mode of the list is where it must
  // still appear.
  f.modo = ListaCompras::SoloGastos;
  const auto p = l.Leer(f);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->filas.size(), 1);
  EXPECT_EQ(p->filas[0].idCompra, id);
  // The stamp moved: a second try from the same reading writes nothing.
  EXPECT_EQ(a.QuitarDelLibro(*e, motivo_), R::Conflicto);
  EXPECT_EQ(motivo_, QStringLiteral("Conflicto de concurrencia"));
}

TEST_P(Anulacion, UnaJornadaCerradaTrasLaPreguntaLaDetiene) {
  const qint32 id = compra({});
  caja(id);
  AnulacionCompra a(db_, opciones());
  const auto e = a.Leer(id);
  ASSERT_TRUE(e);
  // The shift closes after the reading, unlike in the previous test, so the refusal has to come
  // from a fresh check inside Eliminar.
  cerrarJornada();
  EXPECT_EQ(a.Eliminar(*e, motivo_), R::JornadaCerrada);
  intacta(id, 0, 1);
}

TEST_P(Anulacion, UnFalloEnCadaSentenciaNoDejaNada) {
  const qint32 id = compra({});
  cuenta(id);
  caja(id);
  // The same purchase serves all the rounds, which works only because each failure is undone
  // completely. The steps are listed by hand, so a new Paso must be added here to be covered.
  for (P falla : {P::Pagos, P::Cuenta, P::Compra, P::Caja, P::Cambios, P::Imagenes, P::Saldo, P::Confirmacion}) {
    imagenes_.clear();
    EXPECT_EQ(eliminar(id, [falla](P p) { return p != falla; }), R::Fallido);
    intacta(id, 1, 1);
    // The counter and the supplier mark live outside the purchase's own rows, so intacta does not
    // see them. Both must have gone back to their starting values.
    EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = 'DEF'")).toInt(), 0);
    EXPECT_EQ(filas(QStringLiteral("Proveedores WHERE HayQueActualizarSaldo = 1")), 0);
  }
  // The picture store refusing fails the removal too.
  AnulacionCompra::Opciones o = opciones();
  // Here the store itself refuses, with no step intercepted, and the reason it gives must reach
  // the caller unchanged.
  o.eliminarImagenes = [](clsDB&, const QString&, QString& motivo) {
    motivo = QStringLiteral("sin almacen");
    return false;
  };
  AnulacionCompra a(db_, o);
  const auto e = a.Leer(id);
  ASSERT_TRUE(e);
  EXPECT_EQ(a.Eliminar(*e, motivo_), R::Fallido);
  EXPECT_EQ(motivo_, QStringLiteral("sin almacen"));
  intacta(id, 1, 1);
  // Shows that the purchase could be removed all along and that the failed attempts left nothing
  // behind to block it.
  EXPECT_EQ(eliminar(id), R::Eliminada);
}

TEST_P(Anulacion, DosEstacionesEliminanLaMismaCompraYUnaGana) {
  const qint32 id = compra({});
  cuenta(id);
  caja(id);
  std::atomic<int> eliminadas{0}, otras{0};
  // Both stations must have read before either removes, so that they compete from the same
  // reading. Without the latch one could finish before the other had read anything.
  std::latch leidas(2);
  EstacionesALaVez(base(), 2, [&](int, clsDB& db) {
    // The options are built here because those from opciones() would have both threads appending
    // to imagenes_. For the same reason motivo is a local and not motivo_.
    AnulacionCompra::Opciones o;
    o.sesion = sesion();
    AnulacionCompra a(db, o);
    const auto e = a.Leer(id);
    // Arrival comes before the check on e. Returning first after an empty reading would leave the
    // other station waiting for good.
    leidas.arrive_and_wait();
    if (!e) return;
    QString motivo;
    (a.Eliminar(*e, motivo) == R::Eliminada ? eliminadas : otras)++;
  });
  EXPECT_EQ(eliminadas.load(), 1);
  EXPECT_EQ(otras.load(), 1);
  EXPECT_EQ(filas(QStringLiteral("Compras")), 0);
  EXPECT_EQ(filas(QStringLiteral("CambiosDB WHERE Tabla = 'Compras' AND Operacion = 1")), 1);
  // The counter moved once, so the losing station's attempt left no trace on the register either.
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = 'DEF'")).toInt(), 1);
}

TEST_P(Anulacion, UnaEstacionMuertaEnMedioNoDejaNadaAMedias) {
  // The steps kill the station with its work unconfirmed. The final nullopt stands for a kill
  // after Eliminar has returned, when the removal must last.
  for (std::optional<P> paso : std::vector<std::optional<P>>{P::Cuenta, P::Compra, P::Caja, P::Cambios,
                                                              P::Confirmacion, std::nullopt}) {
    // Each round has its own purchase, since those from interrupted rounds stay in the database.
    // That is why the counts below filter by id.
    const qint32 id = compra({});
    cuenta(id);
    caja(id);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      AnulacionCompra::Opciones o;
      o.sesion = sesion();
      AnulacionCompra a(db, o);
      a.AlPaso = [&](P p) {
        // Stops the station when the chosen step is reached; at the others the hook returns true
        // and the removal goes on.
        if (paso && p == *paso) detenerse();
        return true;
      };
      const auto e = a.Leer(id);
      QString motivo;
      if (e && a.Eliminar(*e, motivo) == R::Eliminada) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    const int queda = paso ? 1 : 0;
    EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {id}), queda);
    EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = ?"), {id}), queda);
    EXPECT_EQ(filas(QStringLiteral("MovimientoCaja WHERE idCompra = ?"), {id}), queda);
    // The tracking entry exists exactly when the purchase is gone: 0 after a kill at a step, 1
    // after a finished removal.
    EXPECT_EQ(filas(QStringLiteral("CambiosDB WHERE Tabla = 'Compras' AND Clave1Int = ?"), {id}), 1 - queda);
  }
}

// Answers permission requests from a flag the test can switch midway. It reports no authorising
// user, clearing the name if the caller asked for one.
class SeguridadAbierta : public ServiciosSeguridad {
 public:
  bool permitir = true;
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    return permitir;
  }
};

TEST_P(Anulacion, ElEstadoDeCuentaEliminaLaCompraDeSuMovimiento) {
  auto seguridad = std::make_shared<SeguridadAbierta>();
  // The registry is shared beyond this test, so the service is withdrawn at the end; otherwise
  // later tests would find this one still installed.
  RegistroServicios::Instalar<ServiciosSeguridad>(seguridad);
  const qint32 id = compra({});
  const qint32 m = cuenta(id);
  Compra v;
  v.comprobanteEmitido = true;
  const qint32 vale = compra(v);
  const qint32 mv = cuenta(vale);
  auto compras = std::make_shared<EliminacionCompraCuenta>([this] { return &db_; }, [] { return sesion(); });
  QString motivo;
  EXPECT_TRUE(compras->PuedeEliminarCompra(id, motivo)) << motivo.toStdString();
  EXPECT_FALSE(compras->PuedeEliminarCompra(vale, motivo));
  EXPECT_EQ(motivo, AnulacionCompra::Mensaje(R::ConComprobante));
  // Nothing about the purchase has changed since it was accepted above, so this refusal comes from
  // the permission alone. It is granted again before the ledger runs.
  seguridad->permitir = false;
  EXPECT_FALSE(compras->PuedeEliminarCompra(id, motivo));
  seguridad->permitir = true;

  // The ledger is given compras as its way to the purchase, so removing the movement also has to
  // remove the purchase behind it and write the tracking entry.
  EliminacionMovimientoCuenta ledger(db_, sesion(), compras);
  const auto mov = ledger.Leer(m);
  ASSERT_TRUE(mov);
  EXPECT_EQ(ledger.Ejecutar(*mov, motivo), EliminacionMovimientoCuenta::Resultado::Eliminado) << motivo.toStdString();
  EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {id}), 0);
  EXPECT_EQ(filas(QStringLiteral("CambiosDB WHERE Tabla = 'Compras' AND Operacion = 1 AND Clave1Int = ?"), {id}), 1);
  // Inside the ledger's transaction the voucher refuses too: nothing goes.
  const auto movVale = ledger.Leer(mv);
  ASSERT_TRUE(movVale);
  // The ledger is run without asking PuedeEliminarCompra first, so the voucher has to be noticed
  // during the execution itself. Purchase and movement must then both remain.
  EXPECT_EQ(ledger.Ejecutar(*movVale, motivo), EliminacionMovimientoCuenta::Resultado::CompraRechazada);
  EXPECT_EQ(filas(QStringLiteral("Compras WHERE idCompra = ?"), {vale}), 1);
  EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta WHERE idMovimientoCuenta = ?"), {mv}), 1);
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

VELMORA_EN_CADA_MOTOR(Anulacion);

}  // namespace
