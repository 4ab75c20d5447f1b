// The warehouse a sale line is taken from, whether a serial is on hand in a
// warehouse, and the release of a goods exit's serials, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "SerialesDePrueba.h"
#include "PruebaExistenciaVenta.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "existencia/DesincorporacionSerialesSalida.h"
#include "existencia/DisponibilidadDeposito.h"

namespace {

// Stands in for the security service and keeps the events it is given as text, so a test can check
// what was logged without a real event log.
class BitacoraSeriales : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 codigo, const QString&,
                       qint32 peligrosidad, clsDB*, const QString&) override {
    // The unnamed parameters are dropped. In "15 DESER Serial desincorporado Salida: 7 7 1" the
    // type 15 comes first, and the code 7 and the severity 1 come last.
    eventos << QStringLiteral("%1 %2 %3 %4 %5").arg(tipo).arg(nombre, descripcion).arg(codigo).arg(peligrosidad);
    return true;
  }
  QStringList eventos;
};

// Adds serial tables, a second warehouse and a recording event log to the sale stock data. The
// linea declared here writes ledger rows and hides the inherited builder of sale lines.
class Disponibilidad : public PruebaExistenciaVenta {
 protected:
  void SetUp() override {
    PruebaExistenciaVenta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    CrearSerialesMovimiento(db());
    // A fatal failure inside the helper does not stop this function by itself.
    if (HasFatalFailure()) return;
    // The registry is given a pointer to a member of this fixture, so TearDown has to take it back
    // before the fixture is destroyed.
    PrestarServicio<ServiciosSeguridad>(&bitacora_);
    // A: only in PRINCIPAL; Z: in PRINCIPAL and TIENDA; an emptied row of A
    // in TIENDA and stock of A in another inventory count for nothing.
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("Z"), QStringLiteral("UND"),
               QStringLiteral("2"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("0"));
    existencia(QStringLiteral("OTRO"), QStringLiteral("VACIO"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("9"));
  }
  void TearDown() override {
    // Runs even when SetUp stopped early, in which case it just lends a null service.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaExistenciaVenta::TearDown();
  }

  // A ledger line moving serial `serial` of Z into `deposito`.
  qint32 linea(int tipo, const char* serial, const char* deposito, int egreso = 0, bool valido = true,
               bool anulado = false, bool enCiclo = false) {
    // Writes two linked rows, one in the ledger and one in the serials table. It does not write to
    // Cantidades, so the on-hand quantities set up earlier stay independent of the serials.
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idUnidad, idDeposito, Cant, idEgreso, "
                       "Valido, Anulado) VALUES (?, 'Z', 'UND', ?, 1, ?, ?, ?)"));
    q.addBindValue(tipo);
    q.addBindValue(QString::fromLatin1(deposito));
    // An egreso of 0 is stored as a typed NULL, meaning that the move belongs to no goods exit.
    q.addBindValue(egreso > 0 ? QVariant(egreso) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(valido ? 1 : 0);
    q.addBindValue(anulado ? 1 : 0);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // The highest id is that of the row just inserted, because nothing else writes to the ledger
    // in between. The serial row needs it as its link.
    const qint32 id = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
    QSqlQuery s(db());
    s.prepare(
        QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                       "DepositoActual, idItemCompuesto, idCiclo) VALUES (?, ?, ?, 'Z', ?)"));
    s.addBindValue(id);
    s.addBindValue(QString::fromLatin1(serial));
    s.addBindValue(QString::fromLatin1(deposito));
    // With enCiclo a cycle is created for this serial and the row points to it; otherwise the
    // column stays NULL.
    s.addBindValue(enCiclo ? QVariant(CrearCicloSerial(db(), QStringLiteral("Z"), QString::fromLatin1(serial)))
                           : QVariant(QMetaType(QMetaType::Int)));
    EXPECT_TRUE(s.exec()) << s.lastError().text().toStdString();
    return id;
  }
  int serialesDe(const char* serial) {
    return cuantos(QStringLiteral("MovimientoInventario_Seriales_A WHERE Serial = '%1'").arg(QLatin1String(serial)));
  }

  BitacoraSeriales bitacora_;
};

TEST_P(Disponibilidad, ElDepositoElegidoPrimeroLuegoElPrimeroDeLaListaQueTenga) {
  // Z has stock in both PRINCIPAL (4) and TIENDA (2), but this serial is only in TIENDA. Asking
  // for it with PRINCIPAL selected must therefore give TIENDA, although PRINCIPAL has units of Z.
  linea(0, "Z-1", "TIENDA");
  const QStringList lista{QStringLiteral("PRINCIPAL"), QStringLiteral("VACIO"), QStringLiteral("TIENDA")};
  // seleccionado is a position in lista counted from 0, and -1 means none. With Z and position 1,
  // VACIO has nothing, so the search starts again from the top and gives PRINCIPAL. An empty list
  // gives DEF, not the caller's text.
  const struct {
    const char* caso;
    QStringList lista;
    int seleccionado;
    const char* item;
    const char* serial;
    const char* esperado;
  } casos[] = {
      {"empty list", {}, -1, "A", "", "DEF"},
      {"selected has it, later ones too", lista, 2, "Z", "", "TIENDA"},
      {"selected lacks it: first of the list that has it", lista, 1, "Z", "", "PRINCIPAL"},
      {"only the selected one, not the first, lacks it", lista, 0, "A", "", "PRINCIPAL"},
      {"an emptied row is no stock", lista, 2, "A", "", "PRINCIPAL"},
      {"nobody has it: the list's text", lista, 1, "N", "", "TEXTO"},
      {"stock of another inventory counts for nothing", {QStringLiteral("VACIO")}, 0, "A", "", "TEXTO"},
      {"the serial is in a later warehouse", lista, 0, "Z", "Z-1", "TIENDA"},
      {"a serial nowhere: the list's text", lista, 0, "Z", "Z-9", "TEXTO"},
      {"nothing selected: list order", lista, -1, "Z", "Z-1", "TIENDA"},
  };
  DisponibilidadDeposito d(db_, contexto_);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(d.DepositoConExistencia(c.lista, c.seleccionado, QStringLiteral("TEXTO"), QString::fromLatin1(c.item),
                                      QString::fromLatin1(c.serial)),
              QString::fromLatin1(c.esperado));
  }
}

TEST_P(Disponibilidad, UnSerialEstaSoloSiUnMovimientoValidoLoDejoAhiYNingunCicloLoRetiene) {
  const struct {
    const char* serial;
    int tipo;
    bool valido, anulado, enCiclo;
    bool esta;
  } casos[] = {
      {"E-0", 0, true, false, false, true},  {"E-3", 3, true, false, false, true},
      {"E-1", 1, true, false, false, false}, {"E-2", 2, true, false, false, false},
      {"NV", 0, false, false, false, false}, {"AN", 0, true, true, false, false},
      {"CI", 0, true, false, true, false},
  };
  DisponibilidadDeposito d(db_, contexto_);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.serial);
    // The rows of earlier cases stay in place, so each case uses a serial of its own.
    linea(c.tipo, c.serial, "TIENDA", 0, c.valido, c.anulado, c.enCiclo);
    EXPECT_EQ(d.SerialEnDeposito(QStringLiteral("TIENDA"), QStringLiteral("Z"), QString::fromLatin1(c.serial)), c.esta);
    // Where the serial is found, the same serial must not be found in another warehouse or under
    // another item.
    if (c.esta) {
      EXPECT_FALSE(d.SerialEnDeposito(QStringLiteral("PRINCIPAL"), QStringLiteral("Z"), QString::fromLatin1(c.serial)));
      EXPECT_FALSE(d.SerialEnDeposito(QStringLiteral("TIENDA"), QStringLiteral("A"), QString::fromLatin1(c.serial)));
    }
  }
  // A serial with a quote in it is a value, never SQL.
  EXPECT_FALSE(d.SerialEnDeposito(QStringLiteral("TIENDA"), QStringLiteral("Z"), QStringLiteral("x' OR '1'='1")));
}

TEST_P(Disponibilidad, LiberarUnaSalidaQuitaSoloSusFilasDeSeriales) {
  // Serial S1 came in, went out on exit 7, and came in again; S2 only went
  // out on exit 7; S3 went out on another exit.
  linea(0, "S1", "PRINCIPAL");
  linea(1, "S1", "PRINCIPAL", 7);
  linea(0, "S1", "TIENDA");
  linea(1, "S2", "PRINCIPAL", 7);
  linea(1, "S3", "PRINCIPAL", 8);
  DesincorporacionSerialesSalida d(db_);
  // Grants right 301 alone, so asking for a different one would make the release fail.
  d.Permiso = [](qint32 p) { return p == 301; };
  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(d.DesincorporarSerialesSalida(7));
  // One row of S1 and one of S2 carry exit 7. S1 keeps its two entry rows, and the later one puts
  // it in TIENDA.
  EXPECT_EQ(d.Liberados(), 2);
  // The rest of S1's history stays: it is still on hand in TIENDA.
  EXPECT_EQ(serialesDe("S1"), 2);
  EXPECT_EQ(serialesDe("S2"), 0);
  EXPECT_EQ(serialesDe("S3"), 1);
  EXPECT_TRUE(DisponibilidadDeposito(db_, contexto_)
                  .SerialEnDeposito(QStringLiteral("TIENDA"), QStringLiteral("Z"), QStringLiteral("S1")));
  // One event covers the whole exit, not one per serial.
  ASSERT_EQ(bitacora_.eventos.size(), 1);
  EXPECT_EQ(bitacora_.eventos.front(), QStringLiteral("15 DESER Serial desincorporado Salida: 7 7 1"));
  // The confirmation and the closing success notice are both recorded here.
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes_.preguntas().front().texto.contains(QStringLiteral("\r\n")));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Seriales liberados con éxito"));

  // An exit without serials: nothing to remove, still a success.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  EXPECT_TRUE(d.DesincorporarSerialesSalida(99));
  EXPECT_EQ(d.Liberados(), 0);
  // limpiar clears the messages but not the events, so this second event shows that an exit with
  // no serials is logged too.
  EXPECT_EQ(bitacora_.eventos.size(), 2);
}

TEST_P(Disponibilidad, SinDerechoSinConfirmarOConUnFalloNadaCambia) {
  linea(1, "S1", "PRINCIPAL", 7);
  linea(1, "S2", "PRINCIPAL", 7);
  using P = DesincorporacionSerialesSalida::Paso;
  // falla is the step at which AlPaso answers false; the rows with 0 end earlier, at the right or
  // at the question. preguntas is 0 without the right, because the refusal comes before the
  // question, and 1 elsewhere, because no success notice follows.
  const struct {
    const char* caso;
    bool derecho;
    int respuesta;
    int falla;
    size_t preguntas;
  } casos[] = {
      {"no right 301", false, vb::Yes, 0, 0},
      {"answered No", true, vb::No, 0, 1},
      {"delete fails", true, vb::Yes, P::Borrar, 1},
      {"fails before the commit", true, vb::Yes, P::Confirmar, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    DesincorporacionSerialesSalida d(db_);
    d.Permiso = [&](qint32) { return c.derecho; };
    // Stopping at Confirmar comes after the delete, so finding both rows again shows that the
    // delete was rolled back.
    d.AlPaso = [&](int p) { return p != c.falla; };
    EXPECT_FALSE(d.DesincorporarSerialesSalida(7));
    // A transaction left open would carry over into the next case, which uses the same connection
    // and the same two rows.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A")), 2);
    EXPECT_EQ(mensajes_.preguntas().size(), c.preguntas);
    // A rollback cannot empty this in-memory list, so it also shows that no event was registered
    // before the step that failed.
    EXPECT_TRUE(bitacora_.eventos.isEmpty());
  }
}

// The TEST_P cases above run only through this instantiation, which supplies the engine as their
// parameter.
VELMORA_EN_CADA_MOTOR(Disponibilidad);

}  // namespace
