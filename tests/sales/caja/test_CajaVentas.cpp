// The cash facts the sale module answers: the workstation's box, whether a
// box is open (and what is remembered of it), the rules of an operation, a
// stored movement, the box's bank account and the company's bank accounts
// fit for a use, on each engine.
#include <gtest/gtest.h>

#include <vector>

#include "FixtureCaja.h"
#include "IListaSeleccion.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "caja/ServiciosCajaVentas.h"
#include "IdentificadoresReales.h"

namespace {

// A list kept in memory in place of a real selection control, with its entries and selection left
// public so that a test can plant old entries and read the result directly. A selection of -1
// means none.
class ListaDePrueba : public IListaSeleccion {
 public:
  QStringList elementos;
  int seleccionado = -1;
  void Limpiar() override {
    elementos.clear();
    seleccionado = -1;
  }
  void Agregar(const QString& t) override { elementos << t; }
  // A position outside the list is refused and the earlier selection stays, so choosing 0 in an
  // empty list answers false, not an entry that isn't there.
  bool Seleccionar(int p) override {
    if (p < 0 || p >= elementos.size()) return false;
    seleccionado = p;
    return true;
  }
  int Seleccionado() const override { return seleccionado; }
  int Cantidad() const override { return elementos.size(); }
};

class Caja : public PruebaCaja {
 protected:
  // Each call builds a new CajaVentas over the same database, session and cache. What one call
  // remembers for the next therefore lives in cache_, and a change to sesion_ counts from the next
  // call on.
  CajaVentas caja() { return CajaVentas(db_, sesion_, cache_); }
  // Counts every closed-box prompt asked since the test began, so the expected numbers add up
  // across calls: a silent call leaves the count as it was.
  int avisosCajaCerrada() const {
    int n = 0;
    for (const auto& p : guion_.preguntas()) n += p.titulo == QStringLiteral("Caja Cerrada");
    return n;
  }
};

TEST_P(Caja, LaEstacionSinCajaTrabajaConLaPredeterminadaYSoloRefrescarLeeOtraVez) {
  struct Caso {
    const char* fila;  // the workstation's row; nullptr: none
    const char* esperada;
  };
  // The third form of each row is SQL text with its own quotes, because it goes into the INSERT
  // unquoted; that is how NULL and '' stay different rows. No row, NULL, empty and blanks all end
  // in the default box DEF, while '  C2 ' is trimmed to C2. The C2 row must stay last: the check
  // after the loop counts on C2 being remembered.
  const Caso casos[] = {{nullptr, "DEF"}, {"NULL", "DEF"}, {"''", "DEF"}, {"'   '", "DEF"}, {"'  C2 '", "C2"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila ? c.fila : "no row");
    sql("DELETE FROM EstacionesDeTrabajo");
    if (c.fila)
      sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, idCaja) VALUES ('%1', %2)")
              .arg(reales::Estacion(1), QLatin1String(c.fila)));
    // True asks for a refresh. Without it, the second case would be answered with what the first
    // one left in the cache.
    EXPECT_EQ(caja().CajaEstacion(true), QLatin1String(c.esperada));
  }
  // What was read is kept until a refresh; another workstation reads its own.
  sql("UPDATE EstacionesDeTrabajo SET idCaja = 'C1'");
  // The table now says C1, but the last refresh read C2 and that answer still stands.
  EXPECT_EQ(caja().CajaEstacion(false), QStringLiteral("C2"));
  EXPECT_EQ(caja().CajaEstacion(true), QStringLiteral("C1"));
  // Station 2 has no row, so it gets DEF. An answer remembered without its station would give C1
  // here.
  sesion_.idEstacion = reales::Estacion(2);
  EXPECT_EQ(caja().CajaEstacion(false), QStringLiteral("DEF"));
}

TEST_P(Caja, UnaCajaEstaAbiertaSoloSiSuUltimaAperturaEsPosteriorASuUltimoCierre) {
  struct Caso {
    std::vector<const char*> operaciones;
    bool abierta;
  };
  const Caso casos[] = {{{}, false},
                        {{"APERTURA"}, true},
                        {{"CIERRE"}, false},
                        {{"APERTURA", "CIERRE"}, false},
                        {{"APERTURA", "CIERRE", "APERTURA"}, true},
                        {{"CIERRE", "APERTURA", "CIERRE"}, false}};
  for (const Caso& c : casos) {
    sql("DELETE FROM MovimientoCaja");
    qint32 apertura = -1, cierre = -1;
    // The conditional picks which variable receives the new key, so each ends with the last
    // movement of its kind: for APERTURA, CIERRE, APERTURA, apertura holds the third key and
    // cierre the second. A kind that never occurs stays at -1, the value EstadoCaja must give
    // back. Every movement carries the same date, so only the keys can tell which came last.
    for (const char* op : c.operaciones) (QLatin1String(op) == QLatin1String("APERTURA") ? apertura : cierre) = movimiento("C1", op);
    // Another box's, company's or branch's opening says nothing of this box.
    movimiento("C2", "APERTURA");
    // These openings are written after the case's own and so have higher keys. A reading that left
    // out the box, company or branch would return one of them as idA and find the box open.
    movimiento("C1", "APERTURA", "OTRA");
    movimiento("C1", "APERTURA", "DEF", "SEDE2");
    SCOPED_TRACE(testing::Message() << "movements: " << c.operaciones.size() << " open " << c.abierta);
    QString idCaja = QStringLiteral("C1");
    qint32 idA = 0, idC = 0;
    QDateTime fA, fC;
    // The cache outlives the cases, so the last argument is false: the state must come from this
    // case's movements, not from an answer remembered for C1.
    EXPECT_EQ(caja().EstadoCaja(idCaja, idA, idC, false, fA, fC, false, false), c.abierta);
    EXPECT_EQ(idA, apertura);
    EXPECT_EQ(idC, cierre);
    // Without an opening the key is -1 and the date must stay null.
    EXPECT_EQ(fA.isValid(), apertura > 0);
    // The optional keeps a closed box (false) apart from a reading that failed (empty), so the
    // comparison is with a filled optional.
    EXPECT_EQ(caja().EstadoCajaActual(QStringLiteral("C1")), std::optional<bool>(c.abierta));
  }
}

TEST_P(Caja, LoRecordadoEsDeCadaCajaYElPosteoLeeLaCajaDeNuevo) {
  movimiento("C1", "APERTURA");
  EXPECT_TRUE(caja().EstadoCaja(QStringLiteral("C1"), false, true));
  // Right after box C1's answer, C2 gives its own state, not C1's.
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C2"), false, true));

  // Another station opens C2: the remembered answer stays until the box
  // is forgotten, but the posting's reading sees the opening at once.
  movimiento("C2", "APERTURA");
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C2"), false, true));
  EXPECT_EQ(caja().EstadoCajaActual(QStringLiteral("C2")), std::optional<bool>(true));
  // The same question gave false two lines earlier. The posting's fresh reading also replaced what
  // was remembered of C2.
  EXPECT_TRUE(caja().EstadoCaja(QStringLiteral("C2"), false, true));

  movimiento("C1", "CIERRE");
  // C1 is closed by now, but the remembered answer still says open until the box is forgotten.
  EXPECT_TRUE(caja().EstadoCaja(QStringLiteral("C1"), false, true));
  // The code is given in lower case on purpose: the cache must find C1 whatever the case of the
  // letters.
  cache_.Olvidar(QStringLiteral("c1"));
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C1"), false, true));
  EXPECT_TRUE(caja().EstadoCaja(QStringLiteral("C2"), false, true)) << "forgetting one box forgot another";
  // An empty box is the workstation's (C1).
  EXPECT_FALSE(caja().EstadoCaja(QString(), false, false));

  // The posting reads inside its own transaction, on its connection.
  ASSERT_TRUE(db_.vBeginTrans());
  movimiento("C1", "APERTURA");
  EXPECT_EQ(caja().EstadoCajaActual(QString()), std::optional<bool>(true));
  db_.vRollBackTrans();
  // The rollback removed the opening, so the last movement of C1 is its closing again. The true
  // read inside the transaction must not survive as an answer.
  EXPECT_EQ(caja().EstadoCajaActual(QString()), std::optional<bool>(false));
}

TEST_P(Caja, UnaCajaCerradaSeAvisaEnCadaLlamadaYOmitirNoLeeNada) {
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C1"), true, true));
  // The second call repeats the prompt even though the closed state may already be remembered:
  // remembering saves the reading, not the warning.
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C1"), true, true));
  EXPECT_EQ(avisosCajaCerrada(), 2);
  EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("\"Movimiento Caja\"")));
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C1"), false, true));
  EXPECT_EQ(avisosCajaCerrada(), 2);

  QString idCaja;
  qint32 a = 99, c = 99;
  QDateTime fa, fc;
  // The fourth argument skips the check and answers true although C1 is closed. The empty box is
  // not even resolved to the workstation's, and the 99 stays in place.
  EXPECT_TRUE(caja().EstadoCaja(idCaja, a, c, true, fa, fc, false, true));
  EXPECT_TRUE(idCaja.isEmpty());
  EXPECT_EQ(a, 99);
  EXPECT_EQ(avisosCajaCerrada(), 2);

  // The reading fails (no movements table): a closed box, not remembered.
  sql("DROP TABLE MovimientoCaja");
  // C9 has not been asked about before, so no remembered answer can hide the failed reading.
  EXPECT_FALSE(caja().EstadoCaja(QStringLiteral("C9"), false, true));
  // If the failure were remembered as closed, the box would go on looking closed after the
  // database could be read again.
  EXPECT_FALSE(cache_.Estado(QStringLiteral("C9")).has_value());
  EXPECT_FALSE(caja().EstadoCajaActual(QStringLiteral("C9")).has_value());
}

TEST_P(Caja, ElUltimoMovimientoDeUnaOperacionTomaElMasViejoDeLosNMasNuevos) {
  const qint32 primero = movimiento("C1", "APERTURA");
  const qint32 segundo = movimiento("C1", "APERTURA");
  const qint32 tercero = movimiento("C1", "APERTURA");
  // Only the second movement gets a different amount, so the amount returned shows which row was
  // really read.
  sql(QStringLiteral("UPDATE MovimientoCaja SET Monto = 25.5 WHERE idMovimiento = %1").arg(segundo));
  struct Caso {
    qint32 limite;
    qint32 esperado;
    qint32 leidos;
  };
  // The limit goes in as how many of the newest movements to look at and comes back as how many
  // there were. With 2, the third and second are read and the second is returned; with 5, only
  // three exist, so the first is returned and the limit becomes 3.
  for (const Caso c : {Caso{1, tercero, 1}, Caso{2, segundo, 2}, Caso{5, primero, 3}}) {
    qint32 id = 0, limite = c.limite;
    QString idCaja;
    QDateTime fecha;
    Monto monto;
    ASSERT_TRUE(caja().UltimoMovimientoOperacionCaja(id, idCaja, fecha, limite, QStringLiteral("APERTURA"), false, monto));
    EXPECT_EQ(id, c.esperado);
    EXPECT_EQ(limite, c.leidos);
    EXPECT_EQ(idCaja, QStringLiteral("C1")) << "the empty box is given back as the workstation's";
    EXPECT_EQ(fecha, QDateTime(QDate(2026, 5, 1), QTime(8, 0)));
    // 255000 ten-thousandths are the 25.5 set above; the other two keep the 10 that movimiento
    // writes.
    EXPECT_EQ(monto, c.esperado == segundo ? Monto::desdeDiezmilesimas(255000) : Monto(10));
  }
  // No movement: -1 and 0, the date and the limit untouched.
  qint32 id = 0, limite = 4;
  QString idCaja = QStringLiteral("C2");
  const QDateTime antes(QDate(2020, 1, 1), QTime(0, 0));
  QDateTime fecha = antes;
  Monto monto(3);
  ASSERT_TRUE(caja().UltimoMovimientoOperacionCaja(id, idCaja, fecha, limite, QStringLiteral("APERTURA"), false, monto));
  EXPECT_EQ(id, -1);
  EXPECT_EQ(limite, 4);
  EXPECT_EQ(fecha, antes);
  EXPECT_TRUE(monto.esCero());
}

TEST_P(Caja, LasReglasDeUnaOperacionSeLeenPorSuCodigo) {
  typeOperacionCaja op;
  ASSERT_TRUE(caja().CargarOperacionCaja(op, QStringLiteral("APERTURA"), false));
  EXPECT_EQ(op.idOperacionCaja, QStringLiteral("APERTURA"));
  EXPECT_TRUE(op.Entrada);
  EXPECT_TRUE(op.Sistema);
  sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, RequiereProveedor, RequiereDocumento) "
      "VALUES ('PAGOPROV', NULL, 0, 1, 1)");
  // The record still holds APERTURA, with Entrada and Sistema true. Loading must overwrite every
  // field, also with false and with an empty text for the NULL description.
  ASSERT_TRUE(caja().CargarOperacionCaja(op, QStringLiteral("PAGOPROV"), false));
  EXPECT_TRUE(op.Descripcion.isEmpty());
  EXPECT_FALSE(op.Entrada);
  EXPECT_FALSE(op.Sistema);
  EXPECT_TRUE(op.RequiereProveedor && op.RequiereDocumento);
  EXPECT_FALSE(op.RequiereBeneficiario || op.RequiereInfo);

  // An unknown code, also one that would break a statement built as text,
  // leaves the record as it was.
  for (const char* codigo : {"NOEXISTE", "X' OR '1'='1", "X\\' OR 1=1 -- "}) {
    // The code with a backslash matters on an engine that reads it as an escape, where doubling
    // the quote alone would still end the text early.
    EXPECT_FALSE(caja().CargarOperacionCaja(op, QString::fromUtf8(codigo), false)) << codigo;
    EXPECT_EQ(op.idOperacionCaja, QStringLiteral("PAGOPROV"));
  }
  // With true the code is ignored, even a valid one, and the record is emptied.
  ASSERT_TRUE(caja().CargarOperacionCaja(op, QStringLiteral("APERTURA"), true));
  EXPECT_TRUE(op.idOperacionCaja.isEmpty() && op.Descripcion.isEmpty());
  EXPECT_FALSE(op.Entrada || op.Sistema || op.RequiereProveedor || op.RequiereDocumento);
}

TEST_P(Caja, UnMovimientoGuardadoSeLeeConLosRequisitosDeSuFormaDePago) {
  // The session's clock returns reloj_, so this becomes the movement's date; the odd seconds show
  // that they are stored and read back.
  reloj_ = QDateTime(QDate(2026, 5, 3), QTime(14, 5, 9));
  // The writer takes the box's lock first. With neither a lock row nor movements, C1 would count
  // as closed and the movement would be refused.
  abrirCajas();
  MovimientosCaja movs(db_, sesion_, cache_);
  ASSERT_TRUE(movs.AgregarMovimientoCaja(QStringLiteral("CHQ"), QStringLiteral("CHEQUE 123"), true,
                                         QStringLiteral("APERTURA"), Monto(40), QString(), 0, QString()));
  const qint32 id = valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  typeMovimientoCaja m;
  // Set beforehand so that the 0 expected later can only come from the loading, not from a fresh
  // record.
  m.idMovimientoCuenta = 77;
  ASSERT_TRUE(caja().CargarMovimientoCaja(m, id, false));
  EXPECT_EQ(m.idMovimiento, id);
  EXPECT_EQ(m.idCaja, QStringLiteral("C1"));
  EXPECT_EQ(m.idFormaDePago, QStringLiteral("CHQ"));
  EXPECT_TRUE(m.RequiereBanco);
  EXPECT_TRUE(m.RequiereNumero);
  EXPECT_FALSE(m.RequiereTarjeta);
  EXPECT_EQ(m.Entrada, 1);
  EXPECT_EQ(m.Monto, Monto(40));
  EXPECT_EQ(m.Fecha, reloj_);
  EXPECT_EQ(m.RealizadoPor, QStringLiteral("CAJERO"));
  EXPECT_EQ(m.InfoAdic, QStringLiteral("CHEQUE 123"));
  EXPECT_TRUE(m.idPuntoVenta.isEmpty());
  EXPECT_EQ(m.idVenta, 0);
  EXPECT_EQ(m.idMovimientoCuenta, 0) << "a NULL account movement read as 0";

  // A movement without a payment form loads without requirements.
  sql(QStringLiteral("UPDATE MovimientoCaja SET idFormaDePago = NULL, CBDestino = 'CB-9', idVenta = 12 WHERE "
                     "idMovimiento = %1").arg(id));
  // The movement must be found even with no form to match it, and the requirements left from CHQ
  // must turn false.
  ASSERT_TRUE(caja().CargarMovimientoCaja(m, id, false));
  EXPECT_FALSE(m.RequiereBanco || m.RequiereNumero || m.RequiereInfo || m.RequiereTarjeta);
  EXPECT_EQ(m.idVenta, 12);

  // Clearing keeps the date and the destination account only.
  ASSERT_TRUE(caja().CargarMovimientoCaja(m, 0, true));
  EXPECT_EQ(m.Fecha, reloj_);
  EXPECT_EQ(m.CBDestino, QStringLiteral("CB-9"));
  EXPECT_EQ(m.idMovimiento, 0);
  EXPECT_TRUE(m.idCaja.isEmpty() && m.idFormaDePago.isEmpty() && m.InfoAdic.isEmpty());
  EXPECT_TRUE(m.Monto.esCero());
  EXPECT_EQ(m.idVenta, 0);

  const typeMovimientoCaja antes = m;
  // id is the highest key, so id + 100 does not exist. A failed load leaves the record as the
  // clearing left it.
  EXPECT_FALSE(caja().CargarMovimientoCaja(m, id + 100, false));
  EXPECT_EQ(m.Fecha, antes.Fecha);
  EXPECT_EQ(m.CBDestino, antes.CBDestino);
}

TEST_P(Caja, LaCuentaDeDepositoYElEfectivoSonDeLaCajaDeLaEstacion) {
  EXPECT_EQ(caja().CuentaBancariaEfectivoCaja(QStringLiteral("C1")), QStringLiteral("CB-1"));
  EXPECT_TRUE(caja().CuentaBancariaEfectivoCaja(QStringLiteral("C2")).isEmpty());
  EXPECT_TRUE(caja().CuentaBancariaEfectivoCaja(QStringLiteral("NOEXISTE")).isEmpty());
  EXPECT_TRUE(caja().CajaRecibeEfectivo());
  sql("UPDATE EstacionesDeTrabajo SET idCaja = 'C2'");
  EXPECT_TRUE(caja().CajaRecibeEfectivo()) << "the workstation's box is read again without a refresh";
  // Called only for its effect: the refresh makes C2, which takes no cash, the remembered box.
  caja().CajaEstacion(true);
  EXPECT_FALSE(caja().CajaRecibeEfectivo());
  sql("DELETE FROM EstacionesDeTrabajo");
  caja().CajaEstacion(true);
  // Shipped with no payment form of its own, as its card would store it.
  EXPECT_TRUE(caja().CajaRecibeEfectivo()) << "the default box takes cash";
}

TEST_P(Caja, LasCuentasBancariasSeFiltranSoloPorLosUsosPedidos) {
  // The country and currency are copied from DEF so that the second company holds values that
  // exist.
  sql("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda) SELECT 'OTRA', 'OTRA', idPais, idMoneda FROM "
      "Companias WHERE idCompania = 'DEF'");
  sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('A-TODO', 'DEF')");
  sql("INSERT INTO CuentasBancos (idCB, idCompania, Activo) VALUES ('B-INACTIVA', 'DEF', 0)");
  // Only two uses are turned off, so this account drops out when DPV or DCP is asked for and stays
  // in otherwise.
  sql("INSERT INTO CuentasBancos (idCB, idCompania, DPV, DCP) VALUES ('C-OFICINA', 'DEF', 0, 0)");
  sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('D-OTRA', 'OTRA')");
  struct Caso {
    // A true flag demands that use; a false one does not filter at all, rather than asking for
    // accounts without it. The order is that of the arguments of LlenarCuentasBancarias.
    bool activo, caja, dvo, dpv, dcc, dcp;
    QStringList esperadas;
  };
  // CB-1, the first register's account, is active and has every use.
  const Caso casos[] = {
      {false, false, false, false, false, false, {"A-TODO", "B-INACTIVA", "C-OFICINA", "CB-1"}},
      {true, false, false, false, false, false, {"A-TODO", "C-OFICINA", "CB-1"}},
      {false, false, false, true, false, false, {"A-TODO", "B-INACTIVA", "CB-1"}},
      {true, true, true, true, true, true, {"A-TODO", "CB-1"}},
      {false, false, false, false, false, true, {"A-TODO", "B-INACTIVA", "CB-1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperadas.join(QLatin1Char(',')).toStdString());
    ListaDePrueba lista;
    lista.elementos << QStringLiteral("VIEJA");
    EXPECT_TRUE(caja().LlenarCuentasBancarias(lista, c.activo, c.caja, c.dvo, c.dpv, c.dcc, c.dcp));
    // The comparison includes the order: accounts come sorted by code, and the first is left
    // selected.
    EXPECT_EQ(lista.elementos, c.esperadas);
    EXPECT_EQ(lista.seleccionado, 0);
  }
  sql("UPDATE CuentasBancos SET DCC = 0");
  ListaDePrueba lista;
  lista.elementos << QStringLiteral("VIEJA");
  EXPECT_FALSE(caja().LlenarCuentasBancarias(lista, false, false, false, false, true, false));
  EXPECT_TRUE(lista.elementos.isEmpty()) << "the list is cleared even when nothing fits";
}


TEST_P(Caja, ElServicioDelProgramaLeeElEstadoDeLaCajaCadaVezQueSePregunta) {
  // The service it was installed over keeps the workstation's box as the
  // card shows it.
  class Anterior : public ServiciosCaja {
   public:
    QString CajaEstacion(bool) override { return QStringLiteral("DEL NUCLEO"); }
  };
  clsDB* base = &db_;
  // The service receives functions, not values, so it asks for the database and session when it
  // needs them. Since base is captured by reference, setting it to null later reaches the service.
  ServiciosCajaVentas servicio(std::make_shared<Anterior>(), [&base] { return base; }, [this] { return sesion_; });
  EXPECT_EQ(servicio.CajaEstacion(true), QStringLiteral("DEL NUCLEO"));
  EXPECT_EQ(servicio.EstadoCaja(QString()), std::optional<bool>(false));
  // Another station opens the workstation's box: seen at the next question.
  movimiento("C1", "APERTURA");
  // The empty box is resolved to C1 from the workstation's row, not to the text the earlier
  // service gives for CajaEstacion.
  EXPECT_EQ(servicio.EstadoCaja(QString()), std::optional<bool>(true));
  EXPECT_EQ(servicio.EstadoCaja(QStringLiteral("C2")), std::optional<bool>(false));
  base = nullptr;
  EXPECT_FALSE(servicio.EstadoCaja(QString()).has_value()) << "a state was given without a database";
}

// A cash refund above the drawer names only what the cashier can do
// instead: the other forms given and the customer's credit where it is
// offered, and says so when nothing else is.
TEST(EfectivoInsuficiente, ElAvisoNombraSoloLoQueSePuedeHacer) {
  const QString base = QStringLiteral("El efectivo en caja (18,00) no alcanza para devolver 108,00 en efectivo.");
  // The wording depends on both columns. Forms alone follow a colon, joined by commas with "o"
  // before the last; together with the account they go in parentheses; with neither, the text asks
  // for cash to be put in first.
  const struct Caso {
    const char* nombre;
    QStringList formas;
    bool aCuenta;
    QString texto;
  } casos[] = {
      {"otras formas", {"CHQ", "TCREDITO"}, false, base + " Devuelva el monto con otra forma de pago: CHQ o TCREDITO."},
      {"una forma y la cuenta", {"CHQ"}, true,
       base + QString::fromUtf8(" Devuelva el monto con otra forma de pago (CHQ), o como crédito a la cuenta del cliente.")},
      {"solo la cuenta", {}, true, base + QString::fromUtf8(" Devuelva el monto como crédito a la cuenta del cliente.")},
      {"nada más", {}, false,
       base + QString::fromUtf8(" Esta caja no ofrece otra forma de pago para devolverlo: ingrese efectivo en la caja "
                                "antes de la devolución.")},
      {"tres formas", {"CHQ", "TCREDITO", "TDEBITO"}, false,
       base + " Devuelva el monto con otra forma de pago: CHQ, TCREDITO o TDEBITO."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The first amount is what the drawer holds and the second what must be refunded; swapped, the
    // text would claim 108,00 in the box.
    EXPECT_EQ(CajaVentas::TextoEfectivoInsuficiente(Monto(18), Monto(108), c.formas, c.aCuenta), c.texto);
  }
}

}  // namespace

// Only the Caja tests run once per engine. The refund texts are a plain TEST because they need no
// database.
VELMORA_EN_CADA_MOTOR(Caja);
