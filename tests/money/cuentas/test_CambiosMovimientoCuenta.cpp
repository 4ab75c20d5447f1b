// The changes of one posted movement on each engine: the due date goes to
// the movement and to its sale (whose payment mode becomes "Crédito") as a
// day without its time, the concept is cut to its column, each with the
// upload lot and the event and behind its right; a movement changed by
// another station while the user answered is left to it; the withholding
// editor opens only behind the account's credit right.
#include <gtest/gtest.h>

#include "FixtureProntoPago.h"
#include "cuentas/CambiosMovimientoCuenta.h"

namespace {

using R = CambiosMovimientoCuenta::Resultado;
constexpr qint32 kVencimiento = CambiosMovimientoCuenta::kPermisoVencimiento;

// Fixture for the change cases: it adds a purchase and readers for single columns, so a case can
// compare the movement and its sale with what it expects after a change.
class CambiosMovimiento : public PruebaProntoPago {
 protected:
  void SetUp() override {
    PruebaProntoPago::SetUp();
    // A skip or fatal failure raised inside the base set-up leaves only that function, so it is
    // looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    // The cases look for this same 23 in idLoteTransporte, which shows that the change itself
    // stamped the session's lot on the row.
    lote_ = 23;
  }
  // Posts a supplier's debt straight into the tables and returns its id. The due date carries
  // 11:30, so a change that kept the old time would show.
  qint32 compra() {
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRV', 'PROVEEDOR')");
    sql("INSERT INTO MovimientoCuenta (idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, Monto, Debe, "
        "Valido, Vencimiento, idCompania, idSedeCompania) VALUES ('CXPAGAR', 'PRV', 'COMPRA', 77, -300, 300, 1, "
        "'2026-03-10 11:30:00', 'DEF', 'DEF')");
    return ultimo("MovimientoCuenta", "idMovimientoCuenta");
  }
  // Returns the raw variant so that a case can tell NULL from a value. The column name goes into
  // the SQL as it is, so pass literals only.
  QVariant de(qint32 id, const char* columna) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                     .arg(QLatin1String(columna))
                     .arg(id));
  }
  // Reads the sale held in venta_, so the case must have posted its sale first.
  QVariant deVenta(const char* columna) {
    return valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(columna)).arg(venta_));
  }
};

TEST_P(CambiosMovimiento, ElVencimientoDeUnaVentaVaAlMovimientoYALaVenta) {
  ventaACredito();
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kVencimiento});
  PreguntasGrabadas p(db_);
  // A time of 17:45 is chosen on purpose: the dialog may return one, but both rows must end at
  // 00:00 of 15 June.
  p.fechaElegida = QDateTime(QDate(2026, 6, 15), QTime(17, 45));
  SaldosMarcados saldos;
  CambiosMovimientoCuenta c(db_, sesion_, p);

  ASSERT_EQ(c.CambiarFechaVencimiento(movimiento_), R::Cambiado) << c.Mensaje().toStdString();

  EXPECT_EQ(de(movimiento_, "Vencimiento").toDateTime(), QDateTime(QDate(2026, 6, 15), QTime(0, 0)))
      << "the time of the dialog's day went in";
  EXPECT_EQ(deVenta("Vencimiento").toDateTime(), QDateTime(QDate(2026, 6, 15), QTime(0, 0)));
  EXPECT_EQ(deVenta("DescripcionModoPago").toString(), QString::fromUtf8("Crédito"));
  EXPECT_EQ(de(movimiento_, "idLoteTransporte").toInt(), 23);
  EXPECT_EQ(deVenta("idLoteTransporte").toInt(), 23);
  // An exact revision: a write too many or too few on the movement shows here if it raises RWVS,
  // as the other station's update does in the conflict case.
  EXPECT_EQ(de(movimiento_, "RWVS").toInt(), 4);
  EXPECT_EQ(p.propuesta.date(), reloj_.date()) << "the dialog did not propose the server's day";
  EXPECT_EQ(p.vistas.front(), "fecha:Favor establezca la nueva fecha de vencimiento para este movimiento");
  // The dialog must be shown with no transaction open, or rows would stay locked for as long as
  // the user thinks. The event is the opposite: it is written inside the transaction, so it is
  // undone together with the change.
  EXPECT_FALSE(p.enTransaccion);
  ASSERT_EQ(s.eventos.size(), 1u);
  EXPECT_TRUE(s.eventos[0].enTransaccion);
  EXPECT_EQ(s.eventos[0].referencia, movimiento_);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("Fecha establecida con éxito"));
  EXPECT_EQ(guion_.ultima().titulo, "Cambio de Fecha");
  EXPECT_EQ(saldos.marcados, QStringList{"C:DEF"}) << "the ageing moved without a refresh";
}

TEST_P(CambiosMovimiento, ElVencimientoDeUnaCompraSoloCambiaElMovimiento) {
  const qint32 id = compra();
  // A cash sale unrelated to the purchase, kept as a witness: its due date must still be null and
  // its mode Contado after the purchase moves to 1 July.
  const qint32 v = venta();
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kVencimiento});
  PreguntasGrabadas p(db_);
  p.fechaElegida = QDateTime(QDate(2026, 7, 1), QTime(9, 0));
  CambiosMovimientoCuenta c(db_, sesion_, p);
  ASSERT_EQ(c.CambiarFechaVencimiento(id), R::Cambiado);
  EXPECT_EQ(de(id, "Vencimiento").toDateTime(), QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
  EXPECT_TRUE(valor(QStringLiteral("SELECT Vencimiento FROM Ventas WHERE idVenta = %1").arg(v)).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1").arg(v)).toString(),
            "Contado");
}

TEST_P(CambiosMovimiento, SinDerechoOSinRespuestaNadaCambia) {
  ventaACredito();
  // The due date is added to the fingerprint, and the same text is built again at the end to prove
  // that neither a refusal nor a cancellation wrote anything.
  const QString antes = huella() + de(movimiento_, "Vencimiento").toString();
  {
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {});
    PreguntasGrabadas p(db_);
    // A date is ready although the right is missing, so the refusal cannot be mistaken for a
    // cancelled dialog.
    p.fechaElegida = QDateTime(QDate(2026, 6, 15), QTime());
    CambiosMovimientoCuenta c(db_, sesion_, p);
    EXPECT_EQ(c.CambiarFechaVencimiento(movimiento_), R::SinPermiso);
    EXPECT_EQ(c.CambiarConcepto(movimiento_, QStringLiteral("OTRO")), R::SinPermiso);
    EXPECT_TRUE(p.vistas.empty()) << "asked without the right";
    EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("No tiene permiso para realizar esta función"));
  }
  {
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kVencimiento});
    PreguntasGrabadas p(db_);  // the date dialog cancelled
    CambiosMovimientoCuenta c(db_, sesion_, p);
    EXPECT_EQ(c.CambiarFechaVencimiento(movimiento_), R::Cancelado);
    // A null text counts as a cancelled prompt, not as an order to blank the concept.
    EXPECT_EQ(c.CambiarConcepto(movimiento_, QString()), R::Cancelado);
    EXPECT_TRUE(s.eventos.empty());
  }
  EXPECT_EQ(huella() + de(movimiento_, "Vencimiento").toString(), antes);
}

TEST_P(CambiosMovimiento, ElMovimientoCambiadoMientrasSeEligeLaFechaNoSePisa) {
  ventaACredito();
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kVencimiento});
  PreguntasGrabadas p(db_);
  p.fechaElegida = QDateTime(QDate(2026, 6, 15), QTime());
  // Another station pays on it meanwhile.
  p.mientrasPideFecha = [&] {
    // Runs while the date is being asked, after the movement was read and before it is written.
    // Raising RWVS is what makes the row differ from the one read.
    sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 960, RWVS = RWVS + 1 WHERE idMovimientoCuenta = %1")
            .arg(movimiento_));
  };
  CambiosMovimientoCuenta c(db_, sesion_, p);
  EXPECT_EQ(c.CambiarFechaVencimiento(movimiento_), R::Conflicto);
  // The original due date survives with its 15:00, and the sale is still without one: the conflict
  // stops both writes, not just the movement's.
  EXPECT_EQ(de(movimiento_, "Vencimiento").toDateTime(), QDateTime(QDate(2026, 3, 31), QTime(15, 0)));
  EXPECT_TRUE(deVenta("Vencimiento").isNull());
  EXPECT_TRUE(s.eventos.empty());
  EXPECT_EQ(guion_.ultima().texto, "Conflicto de concurrencia");
}

TEST_P(CambiosMovimiento, UnaSentenciaQueFallaNoDejaNada) {
  using P = CambiosMovimientoCuenta::Paso;
  ventaACredito();
  const QString antes = huella() + de(movimiento_, "Vencimiento").toString() + deVenta("Vencimiento").toString();
  // One step fails per pass, up to the commit itself, when all the writes are already done. Each
  // pass must restore the initial state, as the next one compares with the same snapshot.
  for (P donde : {P::Movimiento, P::Venta, P::Evento, P::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kVencimiento});
    PreguntasGrabadas p(db_);
    p.fechaElegida = QDateTime(QDate(2026, 6, 15), QTime());
    CambiosMovimientoCuenta c(db_, sesion_, p);
    // The hook is asked at each step, and answering false makes that step fail.
    c.AlPaso = [&](P x) { return x != donde; };
    EXPECT_EQ(c.CambiarFechaVencimiento(movimiento_), R::Fallido);
    EXPECT_EQ(huella() + de(movimiento_, "Vencimiento").toString() + deVenta("Vencimiento").toString(), antes);
    // A level above 0 would mean a transaction left open, and the next pass would run nested in
    // it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(CambiosMovimiento, ElConceptoSeCortaASuColumnaConLoteYEvento) {
  ventaACredito();
  // The concept is guarded by the same right as the due date.
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kVencimiento});
  PreguntasGrabadas p(db_);
  CambiosMovimientoCuenta c(db_, sesion_, p);
  // 301 characters: the cut at 255 leaves only x's, and the last 46 characters, ñ included, are
  // dropped.
  const QString largo = QString(300, QLatin1Char('x')) + QString::fromUtf8("ñ");
  ASSERT_EQ(c.CambiarConcepto(movimiento_, largo), R::Cambiado);
  EXPECT_EQ(de(movimiento_, "Concepto").toString(), largo.left(255));
  EXPECT_EQ(de(movimiento_, "idLoteTransporte").toInt(), 23);
  ASSERT_EQ(s.eventos.size(), 1u);
  EXPECT_TRUE(s.eventos[0].enTransaccion);
}

// Stands in for the withholding editor: it notes which movement it was opened for and answers with
// `aceptar`, without touching the database.
class EditorFalso : public IEditorRetencionesCuenta {
 public:
  bool Editar(clsDB&, qint32 id, QString&) override {
    abierto = id;
    return aceptar;
  }
  qint32 abierto = 0;
  bool aceptar = true;
};

TEST_P(CambiosMovimiento, LasRetencionesPidenElDerechoDeCreditoDeSuCuenta) {
  ventaACredito();
  const qint32 deCompra = compra();
  PreguntasGrabadas p(db_);
  {
    // Without an editor installed the change is not available.
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {25031});
    CambiosMovimientoCuenta c(db_, sesion_, p);
    EXPECT_EQ(c.CambiarRetenciones(movimiento_), R::Fallido);
    EXPECT_TRUE(guion_.ultima().texto.endsWith(QString::fromUtf8("no está disponible en esta instalación.")));
  }
  auto editor = std::make_shared<EditorFalso>();
  // The registry outlives the case, so the check without an editor has to come before this, and
  // the editor is withdrawn at the end.
  RegistroServicios::Instalar<IEditorRetencionesCuenta>(editor);
  struct Caso {
    qint32 movimiento;
    std::set<qint32> derechos;
    R esperado;
  };
  // The sale's movement needs 25031 and the purchase's 560. Each refused row holds the other
  // account's right plus 565, so neither of those can open the editor in its place.
  const Caso casos[] = {{movimiento_, {25031}, R::Cambiado},
                        {movimiento_, {560, 565}, R::SinPermiso},
                        {deCompra, {560}, R::Cambiado},
                        {deCompra, {25031, 565}, R::SinPermiso}};
  for (const Caso& k : casos) {
    // The same editor serves every row. Without the reset, a refused row would still see the id
    // opened by an earlier one instead of 0.
    editor->abierto = 0;
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), k.derechos);
    CambiosMovimientoCuenta c(db_, sesion_, p);
    EXPECT_EQ(c.CambiarRetenciones(k.movimiento), k.esperado);
    EXPECT_EQ(editor->abierto, k.esperado == R::Cambiado ? k.movimiento : 0);
  }
  RegistroServicios::Retirar<IEditorRetencionesCuenta>();
}

VELMORA_EN_CADA_MOTOR(CambiosMovimiento);

}  // namespace
