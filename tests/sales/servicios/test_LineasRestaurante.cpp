// Restaurant accounts: kitchen tickets numbered in the save and printed only
// after it committed, the authorised removal of a protected line, and a
// stored line moved between open accounts in one logged transaction, on
// each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "formato/FormatoValores.h"
#include "MensajesGuionados.h"
#include "ServiciosFalsos.h"
#include "lineas/clsRenglonFactura.h"
#include "almacen/ComandasGuardadoRenglones.h"
#include "restaurante/CuentasAbiertas.h"
#include "restaurante/LineasRestaurante.h"
#include "restaurante/ui/frmCuentaDestino.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Tests the restaurant side of a sale: tickets made during a save, lines moved between accounts,
// the accounts offered as targets and their window, and the authorised removal of lines. The
// fixture prepares an item, a kitchen area and the table ComandasFalsas writes to, with helpers
// that insert rows and read them back. Ticket tests open the transaction themselves, call
// PendientesOK inside it, and call EnviarComandasEnCola once it has ended. Moves run their own
// transaction, so their tests check that the level is back at 0. The plain tests at the end use
// only lines in memory and the window.
Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Price 10 less discount 1 leaves 9 a unit, so a quantity of 3 totals 27, the figure the removal
// log test expects. An idMovimiento of 0 makes a line that is not stored yet.
LineaVenta linea(const char* item, const char* cant = "1", qint32 idMovimiento = 0) {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("Pizza");
  l.idUnidad = QStringLiteral("DEF");
  l.Cant = m(cant);
  l.PrecioUnitario = m("10");
  l.DescuentoUnitario = m("1");
  l.idMovimientoInventario = idMovimiento;
  // Must stay after quantity, price and discount, since the totals are worked out from them.
  l.CalcularTotales();
  return l;
}

void agregar(clsRenglonFactura& r, const LineaVenta& l) {
  bool condensar = false;
  r.AgregarLinea(l, condensar);
}

}  // namespace

// Security and dialogs are members, so each test starts with no rights granted and an empty event
// log. The kitchen and the account re-totaller are installed inside the tests instead, because
// some checks need them absent.
class LineasRestaurantePrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // Without this return the inserts would go on after the base SetUp skipped or failed.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem) VALUES ('P1')"));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
    // The engines spell a self-numbering key differently. That key is the ticket number, which
    // ComandasFalsas reads back with MAX(Numero) after its insert.
    sql(motor() == MotorPrueba::MariaDB
            ? QStringLiteral("CREATE TABLE ComandasPrueba (Numero INT AUTO_INCREMENT PRIMARY KEY, idVenta INT, "
                             "Anulacion INT, Renglones INT)")
            : QStringLiteral("CREATE TABLE ComandasPrueba (Numero INTEGER PRIMARY KEY AUTOINCREMENT, idVenta INT, "
                             "Anulacion INT, Renglones INT)"));
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query or an empty result gives an invalid QVariant, which reads as 0 through toInt()
  // and as null through isNull().
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // Gives the key of the newest row, so it has to be called right after the insert it belongs to.
  int ultimo(const char* columna, const char* tabla) {
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(columna), QLatin1String(tabla))).toInt();
  }
  // With both flags false the account is open and can receive a line; either flag closes it as a
  // target.
  int cuenta(bool realizada = false, bool anulada = false) {
    sql(QStringLiteral("INSERT INTO Ventas (Notas, VentaRealizada, Anulado) VALUES ('MESA', %1, %2)")
            .arg(realizada ? 1 : 0)
            .arg(anulada ? 1 : 0));
    return ultimo("idVenta", "Ventas");
  }
  // A stored line of the account; to the kitchen when cocina.
  int renglon(int v, bool quitado, bool cocina, const char* comanda = "NULL") {
    // comanda goes in as SQL text, so the default writes a real NULL and "7" a ticket number.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado, idComanda) VALUES "
                       "(2, 'P1', %1, 2, %2, %3)")
            .arg(v)
            .arg(quitado ? 1 : 0)
            .arg(QLatin1String(comanda)));
    const int id = ultimo("idMovimientoInventario", "MovimientoInventario_A");
    // The row in this table is what sends a line to the kitchen; a line without it gets no ticket.
    if (cocina)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                         "VALUES (%1, 'COCINA')")
              .arg(id));
    return id;
  }
  QVariant columna(const char* c, int id) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoInventario_A WHERE idMovimientoInventario = %2")
                     .arg(QLatin1String(c))
                     .arg(id));
  }
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  Instalado<IDialogosVenta, DialogosFalsos> dialogos_;
  MensajesGuionados mensajes_;
};

// Two new lines and one removed line pending make two tickets, of 2 lines
// and of 1; a removed line that never went to the kitchen, and a line that
// has its ticket, get none. Nothing prints before the commit, and a ticket
// prints once.
TEST_P(LineasRestaurantePrueba, TicketsAreNumberedInTheSaveAndPrintedAfterCommit) {
  Instalado<IComandas, ComandasFalsas> comandas;
  const int v = cuenta();
  const int nuevo1 = renglon(v, false, true);
  const int nuevo2 = renglon(v, false, true);
  // Ticket 7 is only written on the lines and has no row in ComandasPrueba, so the rows counted at
  // the end come from the saves alone.
  const int quitado = renglon(v, true, true, "7");
  const int quitadoSinCocina = renglon(v, true, false);
  const int enviado = renglon(v, false, true, "7");
  const int sinCocina = renglon(v, false, false);
  clsRenglonFactura r;
  QString razon;
  // The caller owns the transaction. Ticket rows and the numbers written on the lines are made
  // inside it, so one rollback takes back both.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon)) << razon.toStdString();
  EXPECT_TRUE(comandas->impresas.empty());
  ASSERT_TRUE(db_.vCommitTrans());
  // Must follow the commit and be given the same collection, which holds the numbers waiting to be
  // printed.
  LineasRestaurante::EnviarComandasEnCola(r);
  // Stops the test here because both entries are read next; the ticket for new lines comes before
  // the one for removed lines.
  ASSERT_EQ(comandas->impresas.size(), 2u);
  const int nuevas = comandas->impresas[0];
  const int anulacion = comandas->impresas[1];
  // The filter on Anulacion also checks the kind of ticket: with the wrong kind no row matches and
  // the value reads as 0, not 2.
  EXPECT_EQ(valor(QStringLiteral("SELECT Renglones FROM ComandasPrueba WHERE Numero = %1 AND Anulacion = 0").arg(nuevas)).toInt(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT Renglones FROM ComandasPrueba WHERE Numero = %1 AND Anulacion = 1").arg(anulacion)).toInt(), 1);
  EXPECT_EQ(columna("idComanda", nuevo1).toInt(), nuevas);
  EXPECT_EQ(columna("idComanda", nuevo2).toInt(), nuevas);
  EXPECT_EQ(columna("idComandaAnulacion", quitado).toInt(), anulacion);
  EXPECT_TRUE(columna("idComandaAnulacion", quitadoSinCocina).isNull());
  EXPECT_EQ(columna("idComanda", enviado).toInt(), 7);
  EXPECT_TRUE(columna("idComanda", sinCocina).isNull());

  // The next save finds nothing pending; nothing prints twice.
  LineasRestaurante::EnviarComandasEnCola(r);
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
  ASSERT_TRUE(db_.vCommitTrans());
  LineasRestaurante::EnviarComandasEnCola(r);
  // Still 2, because the first send emptied the queue and the second save made no new ticket.
  EXPECT_EQ(comandas->impresas.size(), 2u);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ComandasPrueba")).toInt(), 2);
}

// A save rolled back prints nothing and leaves the lines pending; a ticket
// that cannot be made fails the save with its reason; the retry prints only
// what it committed. Without a kitchen installed no ticket can be made.
TEST_P(LineasRestaurantePrueba, ARolledBackSavePrintsNoTicket) {
  const int v = cuenta();
  const int nuevo = renglon(v, false, true);
  clsRenglonFactura r;
  QString razon;
  // Runs before the kitchen is installed below, so the refusal must come from the missing service.
  EXPECT_FALSE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
  EXPECT_EQ(razon, IComandas::NoDisponible());

  Instalado<IComandas, ComandasFalsas> comandas;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
  db_.vRollBackTrans();
  // Drops the numbers queued by the save just rolled back; the send after it must find nothing to
  // print.
  LineasRestaurante::DescartarComandasEnCola(r);
  LineasRestaurante::EnviarComandasEnCola(r);
  EXPECT_TRUE(comandas->impresas.empty());
  EXPECT_TRUE(columna("idComanda", nuevo).isNull());

  // A first attempt rolled back and not discarded is not printed by the retry either.
  ASSERT_TRUE(db_.vBeginTrans());
  // Queues a number whose row the rollback then removes. Nothing discards it here, so a later
  // PendientesOK has to start with an empty queue.
  ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
  db_.vRollBackTrans();
  comandas->fallarCreacion = true;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
  EXPECT_EQ(razon, "sin papel");
  db_.vRollBackTrans();
  comandas->fallarCreacion = false;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
  ASSERT_TRUE(db_.vCommitTrans());
  LineasRestaurante::EnviarComandasEnCola(r);
  // Of the saves tried in this test only the last one committed, so one ticket is printed and one
  // row remains.
  ASSERT_EQ(comandas->impresas.size(), 1u);
  EXPECT_EQ(columna("idComanda", nuevo).toInt(), comandas->impresas[0]);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ComandasPrueba")).toInt(), 1);
}

TEST_P(LineasRestaurantePrueba, MovingALineToAnotherOpenAccount) {
  Instalado<ICuentasRestaurant, CuentasFalsas> cuentas;
  struct Caso {
    const char* nombre;
    int destino;  // 0 the open target, 1 a completed one, 2 an annulled one, 3 the same account, 4 not a number
    bool fallarEvento;
    bool movido;
    const char* mensaje;
  };
  // An empty mensaje means that no message may appear: a key that is not a number is turned down
  // silently, unlike a closed account or the line's own.
  const Caso casos[] = {
      {"to an open account", 0, false, true, ""},
      {"to a completed account", 1, false, false,
       "No se pudo mover el renglón. La cuenta destino podría no estar disponible"},
      {"to an annulled account", 2, false, false,
       "No se pudo mover el renglón. La cuenta destino podría no estar disponible"},
      {"to the same account", 3, false, false, "Se ha seleccionado esta misma cuenta"},
      {"a key that is not a number", 4, false, false, ""},
      // A move that cannot be logged does not happen.
      {"the event cannot be written", 0, true, false, "No se pudo registrar el evento del movimiento del renglón"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case gets its own accounts and line, so a line moved by one case cannot affect the
    // next.
    const int origen = cuenta();
    // The order matches the values 0 to 3 of destino.
    const int destinos[] = {cuenta(), cuenta(true), cuenta(false, true), origen};
    const int id = renglon(origen, false, true);
    clsRenglonFactura r;
    agregar(r, linea("P1", "2", id));
    // The value 4 has no entry in destinos, so it is tested before the array is indexed.
    dialogos_->cuentaElegida = c.destino == 4 ? QStringLiteral("MESA 4") : QString::number(destinos[c.destino]);
    seguridad_->fallarEvento = c.fallarEvento;
    seguridad_->eventos.clear();
    mensajes_.limpiar();
    EXPECT_EQ(LineasRestaurante::MoverRenglonOK(r, db_, origen, 1, QStringLiteral("SALON")), c.movido);
    // The chooser is told the line's account in each case, also where the move is then refused.
    EXPECT_EQ(dialogos_->origenOfrecido, origen);
    // Read from the table and not from the collection, which keeps the line even after a move.
    EXPECT_EQ(columna("idVenta", id).toInt(), c.movido ? destinos[0] : origen);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (*c.mensaje) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    ASSERT_EQ(seguridad_->eventos.size(), c.movido ? 1u : 0u);
    if (c.movido) {
      const auto& e = seguridad_->eventos[0];
      EXPECT_EQ(e.tipo, 50);
      EXPECT_EQ(e.nombre, "RMRC");
      // The text names both accounts, then the line's description and quantity. "Pizza" is set
      // only on the line in memory, since renglon() stores no description.
      EXPECT_EQ(e.descripcion, QStringLiteral("Mover renglón desde cuenta %1 hacia %2: Pizza, (2)")
                                   .arg(origen)
                                   .arg(destinos[0]));
      EXPECT_EQ(e.codigo, id);
      EXPECT_TRUE(e.enTransaccion);
      // The line leaves one account and joins the other, so both totals change; the source is
      // re-totalled first.
      EXPECT_EQ(cuentas->recalculadas, (std::vector<qint32>{origen, destinos[0]}));
    }
    // Emptied after failed cases too, so that the next successful move is compared with its own
    // two entries only.
    cuentas->recalculadas.clear();
    EXPECT_EQ(r.Linea(1).idMovimientoInventario, id);  // the collection does not change
  }
  seguridad_->fallarEvento = false;
}

// Two stations show the same account; the first moves the line, the
// second, still showing it there, cannot move it again. Without the
// account re-totalling installed nothing moves; an unsaved line is never
// offered a target.
TEST_P(LineasRestaurantePrueba, ALineMovesOnceAndOnlyWithItsAccountsRetotalled) {
  const int origen = cuenta();
  const int destino = cuenta();
  const int otro = cuenta();
  const int id = renglon(origen, false, true);
  // One collection for each station: both hold the same stored line, so the second is out of date
  // once the first has moved it.
  clsRenglonFactura estacion1, estacion2, nueva;
  agregar(estacion1, linea("P1", "2", id));
  agregar(estacion2, linea("P1", "2", id));
  agregar(nueva, linea("P1"));
  QString razon;
  // No re-totaller is installed yet, so the move is refused with that reason and the row stays
  // where it was.
  EXPECT_FALSE(LineasRestaurante::MoverRenglonACuenta(estacion1, db_, origen, 1, destino, razon));
  EXPECT_EQ(razon, ICuentasRestaurant::NoDisponible());
  EXPECT_EQ(columna("idVenta", id).toInt(), origen);

  Instalado<ICuentasRestaurant, CuentasFalsas> cuentas;
  EXPECT_TRUE(LineasRestaurante::MoverRenglonACuenta(estacion1, db_, origen, 1, destino, razon));
  // The row is now on destino, not on the origen this station still passes. A third account is
  // used as target so that a wrong second move would show in idVenta.
  EXPECT_FALSE(LineasRestaurante::MoverRenglonACuenta(estacion2, db_, origen, 1, otro, razon));
  EXPECT_EQ(columna("idVenta", id).toInt(), destino);
  EXPECT_EQ(seguridad_->eventos.size(), 1u);

  // The target is a valid one, so the refusal below comes from the line having no stored key.
  dialogos_->cuentaElegida = QString::number(destino);
  EXPECT_FALSE(LineasRestaurante::MoverRenglonOK(nueva, db_, origen, 1, QStringLiteral("SALON")));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A failure at any step of the save's tickets leaves, after the caller's
// rollback, no ticket and every line pending, and nothing printed.
TEST_P(LineasRestaurantePrueba, AFailureAtEachTicketStepLeavesNothing) {
  Instalado<IComandas, ComandasFalsas> comandas;
  const int v = cuenta();
  const int nuevo = renglon(v, false, true);
  const int quitado = renglon(v, true, true, "7");
  struct Caso {
    const char* nombre;
    bool creacion, anulacion, conteo;
  };
  // The second case fails once the ticket for new lines exists, and the third when the line counts
  // are written, so the rollback has real work to undo in both.
  const Caso casos[] = {{"the first ticket", true, false, false},
                        {"the annulment ticket, after the new lines were numbered", false, true, false},
                        {"the line counts", false, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    comandas->fallarCreacion = c.creacion;
    comandas->fallarAnulacion = c.anulacion;
    comandas->fallarConteo = c.conteo;
    // A new collection for each case, so no queued number comes from the case before.
    clsRenglonFactura r;
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    EXPECT_FALSE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon));
    EXPECT_FALSE(razon.isEmpty());
    db_.vRollBackTrans();
    // The discard comes after the rollback and before the send, the order a caller follows when
    // its save fails.
    LineasRestaurante::DescartarComandasEnCola(r);
    LineasRestaurante::EnviarComandasEnCola(r);
    EXPECT_TRUE(comandas->impresas.empty());
    EXPECT_TRUE(columna("idComanda", nuevo).isNull());
    // The removed line stays pending as well, so a later save can still make its annulment ticket.
    EXPECT_TRUE(columna("idComandaAnulacion", quitado).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ComandasPrueba")).toInt(), 0);
  }
}

// A failure at any step of a move leaves the line on its account and
// nothing logged.
TEST_P(LineasRestaurantePrueba, AFailureAtEachMoveStepLeavesTheLineWhereItWas) {
  Instalado<ICuentasRestaurant, CuentasFalsas> cuentas;
  const int origen = cuenta();
  const int destino = cuenta();
  const int id = renglon(origen, false, true);
  clsRenglonFactura r;
  agregar(r, linea("P1", "2", id));
  struct Caso {
    const char* nombre;
    // The account whose re-totalling fails; 0 matches neither account, which leaves the event as
    // the only failure.
    int fallarCon;
    bool fallarEvento;
  };
  // In the second case the source has already been re-totalled when the target fails, so finished
  // steps must be undone too.
  const Caso casos[] = {{"re-totalling the source", origen, false},
                        {"re-totalling the target", destino, false},
                        {"logging the move", 0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cuentas->fallarCon = c.fallarCon;
    seguridad_->fallarEvento = c.fallarEvento;
    QString razon;
    EXPECT_FALSE(LineasRestaurante::MoverRenglonACuenta(r, db_, origen, 1, destino, razon));
    EXPECT_FALSE(razon.isEmpty());
    // The cases share one line, which works only because each failure leaves it on origen for the
    // next.
    EXPECT_EQ(columna("idVenta", id).toInt(), origen);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_TRUE(seguridad_->eventos.empty());
  seguridad_->fallarEvento = false;
}

// The accounts a line may move to: the open accounts of its ambient, the
// line's own account left out, as the chooser shows them.
TEST_P(LineasRestaurantePrueba, TheOpenAccountsOfAnAmbientButTheLinesOwn) {
  struct Fila {
    const char* ambiente;
    const char* mesa;
    bool realizada;
    bool anulada;
    bool borrador;
  };
  // Only tables 4 and 9 may be offered. Table 5 is completed, 6 is annulled, 1 is in another
  // ambient, 7 has Borrador at 0, and 2 is the line's own account.
  const Fila filas[] = {{"SALON", "4", false, false, true},  {"SALON", "5", true, false, true},
                        {"SALON", "6", false, true, true},   {"TERRAZA", "1", false, false, true},
                        {"SALON", "7", false, false, false}, {"SALON", "9", false, false, true},
                        {"SALON", "2", false, false, true}};
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'Mesonero uno', 1)"));
  std::vector<int> ids;
  for (const Fila& f : filas) {
    const int v = cuenta(f.realizada, f.anulada);
    // Each account gets the same total, user and date, which gives the format checks below known
    // values.
    sql(QStringLiteral("UPDATE Ventas SET Ambiente = '%1', Mesa = '%2', GranTotal = 1234.5, Borrador = %3, "
                       "PuntoDeVenta = 1, idUsuario = 'MESERO1', FechaCreacion = '2024-03-05 20:15:00' "
                       "WHERE idVenta = %4")
            .arg(QLatin1String(f.ambiente), QLatin1String(f.mesa))
            .arg(f.borrador ? 1 : 0)
            .arg(v));
    ids.push_back(v);
  }
  // The line is on the last account of the salon.
  const int origen = ids[6];
  std::vector<CuentaAbierta> cuentas;
  // Without origen left out, table 2 would be listed too and the count would be 3.
  ASSERT_TRUE(CuentasAbiertas::Leer(db_, QStringLiteral("SALON"), origen, cuentas));
  ASSERT_EQ(cuentas.size(), 2u);
  EXPECT_EQ(cuentas[0].idVenta, ids[0]);
  EXPECT_EQ(cuentas[0].Ambiente, "SALON");
  EXPECT_EQ(cuentas[0].Mesa, "4");
  EXPECT_EQ(cuentas[0].idUsuario, "MESERO1");
  EXPECT_EQ(cuentas[0].FechaCreacion.toString(QStringLiteral("dd/MM/yyyy hh:mm")), "05/03/2024 20:15");
  EXPECT_EQ(cuentas[0].GranTotal, m("1234.5"));
  EXPECT_EQ(cuentas[1].idVenta, ids[5]);

  // The chooser lists those accounts under their captions: the own account
  // is not among its rows.
  frmCuentaDestino f(cuentas);
  ASSERT_EQ(f.Tabla()->columnCount(), 6);
  QStringList titulos;
  for (int k = 0; k < f.Tabla()->columnCount(); ++k) titulos << f.Tabla()->horizontalHeaderItem(k)->text();
  EXPECT_EQ(titulos, QStringList({"Cuenta", "Ambiente", "Mesa", "Usuario", "Fecha de creación", "Total"}));
  ASSERT_EQ(f.Tabla()->rowCount(), 2);
  // Column 0 shows the account number, so the line's own account is looked for there in each row.
  for (int i = 0; i < f.Tabla()->rowCount(); ++i)
    EXPECT_NE(f.Tabla()->item(i, 0)->text(), QString::number(origen));
  EXPECT_EQ(f.Tabla()->item(0, 3)->text(), "MESERO1");
  EXPECT_EQ(f.Tabla()->item(0, 4)->text(), "05/03/2024 20:15");
  // The expected text is built with FormatoValores too, so the check does not fix which separators
  // are used.
  EXPECT_EQ(f.Tabla()->item(0, 5)->text(), FormatoValores::formatear(m("1234.5"), QStringLiteral("#,##0.00")));
}

VELMORA_EN_CADA_MOTOR(LineasRestaurantePrueba);

// The window gives the chosen account's number, and only once one is
// chosen, or a new account.
TEST(VentanaCuentaDestino, GivesTheChosenAccount) {
  // The accounts are passed in directly, with an empty creation date, so the window is tested
  // without a database.
  frmCuentaDestino f({{12, QStringLiteral("SALON"), QStringLiteral("4"), QStringLiteral("M1"), {}, m("10")},
                      {15, QStringLiteral("SALON"), QStringLiteral("7"), QStringLiteral("M1"), {}, m("20")}});
  EXPECT_EQ(f.windowTitle(), "Seleccione la cuenta destino");
  EXPECT_EQ(f.Tabla()->rowCount(), 2);
  // Before a row is chosen the key is empty and OK is disabled, so the window cannot be accepted
  // through OK without a target.
  EXPECT_TRUE(f.Clave().isEmpty());
  EXPECT_FALSE(f.Botones()->button(QDialogButtonBox::Ok)->isEnabled());
  // Rows count from 0, so row 1 is account 15.
  f.Tabla()->selectRow(1);
  EXPECT_EQ(f.Clave(), "15");
  EXPECT_TRUE(f.Botones()->button(QDialogButtonBox::Ok)->isEnabled());
  // "Cuenta nueva" answers at once with the new account's key, whatever
  // row was chosen; also with no other account open.
  f.bCuentaNueva()->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // Row 1 is still selected, yet the key is now 0 and no longer 15.
  EXPECT_EQ(f.Clave(), "0");
  // An empty list must still let the user send the line to a new account.
  frmCuentaDestino sola({});
  sola.bCuentaNueva()->click();
  EXPECT_EQ(sola.result(), QDialog::Accepted);
  EXPECT_EQ(sola.Clave(), "0");
}

// Who may take a protected line out, and what the removal log keeps.
TEST(QuitarRenglonProtegido, RightsReasonsAndTheLog) {
  // vivas is how many live lines the sale holds, registrado whether the removal enters the log,
  // and avisoUnico whether a message is shown.
  struct Caso {
    const char* nombre;
    int vivas;
    bool autorizar;
    std::set<qint32> permisos;
    bool paraAnular;
    bool paraCantidad;
    bool razonAceptada;
    bool resultado;
    bool registrado;
    bool avisoUnico;
  };
  // Right 478 covers taking a line out and 616 changing its quantity; neither stands in for the
  // other. The last live line cannot be taken out even with 478, but its quantity may change,
  // since the line stays. A quantity change adds nothing to the removal log.
  const Caso casos[] = {
      {"the last live line", 1, true, {478}, false, false, true, false, false, true},
      {"a quantity change needs 616 only", 1, true, {616}, false, true, true, true, false, false},
      {"a quantity change without 616", 2, true, {478}, false, true, true, false, false, false},
      {"the window does not let protected lines go", 2, false, {478}, false, false, true, false, false, false},
      {"without 478", 2, true, {616}, false, false, true, false, false, false},
      {"reason cancelled", 2, true, {478}, false, false, false, false, false, false},
      {"deleted with a reason", 2, true, {478}, false, false, true, true, true, false},
      {"annulled with a reason", 2, true, {478}, true, false, true, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad;
    Instalado<IDialogosVenta, DialogosFalsos> dialogos;
    MensajesGuionados mensajes;
    seguridad->concedidos = c.permisos;
    dialogos->razonAceptada = c.razonAceptada;
    dialogos->comentario = QStringLiteral("se quemó");
    clsRenglonFactura r;
    // The first line is the one to be taken out; the others differ in item, and each has its own
    // stored key from 10 up.
    for (int i = 0; i < c.vivas; ++i) agregar(r, linea(i == 0 ? "P1" : "P2", "3", 10 + i));
    agregar(r, linea("P3"));
    // Adds a line already removed, which must not count as live: with vivas at 1 the collection
    // has two lines, yet the first is still the last live one.
    r.MarcarQuitado(r.Renglones(), {}, {}, {});
    r.SetAutorizarParaQuitarRenglon(c.autorizar);
    EXPECT_EQ(LineasRestaurante::AutorizarQuitarRenglonOK(r, 1, c.paraAnular, c.paraCantidad), c.resultado);
    EXPECT_EQ(mensajes.preguntas().size(), c.avisoUnico ? 1u : 0u);
    // Line P3 was removed without authorisation and must not appear here; only a removal that
    // passed the check does.
    ASSERT_EQ(r.NumeroRenglonesQuitados(), c.registrado ? 1 : 0);
    if (c.registrado) {
      const RenglonQuitadoVenta& q = r.RenglonesQuitados()[0];
      EXPECT_EQ(q.idItem, "P1");
      EXPECT_EQ(q.Cant, m("3"));
      // The net figure after discount: 3 x (10 - 1) = 27.
      EXPECT_EQ(q.PrecioTotal, m("27"));
      // The name comes from the security check's output, so the log keeps who gave the right.
      EXPECT_EQ(q.AutorizadoPor, "SUPER");
      // Reason and comment are those the scripted dialog returned.
      EXPECT_EQ(q.idRazon, 3);
      EXPECT_EQ(q.Comentarios, QStringLiteral("se quemó"));
      EXPECT_EQ(q.RenglonAnulado, c.paraAnular ? 1 : 0);
    }
  }
}

// A line counts as new while it is neither read-only nor removed, so the test changes one mark at
// a time.
TEST(CuentaRestaurant, NewAndRemovedLines) {
  clsRenglonFactura r;
  EXPECT_FALSE(LineasRestaurante::TieneNuevosRenglones(r));
  EXPECT_FALSE(LineasRestaurante::HayRenglonesQuitados(r));
  LineaVenta enviada = linea("P1");
  agregar(r, enviada);
  r.LineaEditable(1).SoloLectura = true;
  // An account whose lines were all sent has nothing new.
  EXPECT_FALSE(LineasRestaurante::TieneNuevosRenglones(r));
  agregar(r, linea("P2"));
  EXPECT_TRUE(LineasRestaurante::TieneNuevosRenglones(r));
  // Removing the only new line leaves nothing new, because the other one is read-only, but the
  // account now has a removed line.
  r.MarcarQuitado(2, {}, {}, {});
  EXPECT_FALSE(LineasRestaurante::TieneNuevosRenglones(r));
  EXPECT_TRUE(LineasRestaurante::HayRenglonesQuitados(r));
}
