// The withholding voucher of a sale as one correction: which numbers pass
// (14 ASCII digits naming a year and a month); on each engine, the sale row
// under its stamp with the server's time, the chosen document's date and
// period and an event, all undone by a stale stamp or a failing document
// row or event, and two stations at once storing one change.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "PruebaPorTotales.h"
#include "ServiciosSeguridad.h"
#include "comunes/ComprobanteRetencionVenta.h"

namespace {

using C = ComprobanteRetencionVenta;

TEST(NumeroComprobanteRetencion, CatorceDigitosASCIIConAnnoYMes) {
  const struct {
    QString numero;
    bool valido;
  } casos[] = {
      {QStringLiteral("20260100000001"), true},
      {QStringLiteral("29991200000001"), true},
      {QStringLiteral("2026010000001"), false},
      {QStringLiteral("202601000000012"), false},
      {QStringLiteral("20261300000001"), false},
      {QStringLiteral("20260000000001"), false},
      {QStringLiteral("19990100000001"), false},
      {QStringLiteral("2026 100000001"), false},
      // Digits of other scripts are not ASCII digits.
      {QString::fromUtf8("202601000000\u0661\u0662"), false},
      {QString::fromUtf8("\uFF12\uFF10\uFF12\uFF16\uFF10\uFF11\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10\uFF11"), false},
  };
  // The other fields stay valid in each case, so the number alone decides; an empty text from
  // Validar means accepted.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.numero.toStdString());
    C c;
    c.Establecer = true;
    c.Numero = k.numero;
    c.Periodo = QDate(2026, 1, 1);
    c.FechaDocumento = QDate(2026, 1, 5);
    EXPECT_EQ(C::Validar(c).isEmpty(), k.valido);
  }
  QDate p;
  // The period reader refuses foreign digits by itself too, not only through Validar.
  EXPECT_FALSE(C::PeriodoDeNumero(QString::fromUtf8("\u0662\u0660\u0662\u0666\u0660\u0661"), p));
}

// Events are rows of the test's own table, so a rollback takes them back.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  // When set, the next events are refused without writing, which lets a test fail the save at its
  // event step.
  bool fallarEvento = false;
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32 codigo, const QString&,
                       qint32, clsDB* db, const QString&) override {
    // The insert goes through the caller's connection and so belongs to its transaction; without a
    // connection the event counts as failed.
    return !fallarEvento && db &&
           db->EjecutarSQLParam(QStringLiteral("INSERT INTO EventosPrueba (Tipo, Corto, Descripcion, Codigo) "
                                               "VALUES (?, ?, ?, ?)"),
                                nullptr, {tipo, corto, descripcion, codigo}, {.avisarError = false});
  }
};

// Each test starts from one stored invoice, whose sale is id_, with a credit note row added under
// the same sale. That makes two rows in Documentos with one idVenta, told apart only by Tipo: 0
// for the invoice, 6 for the note.
class Comprobante : public PruebaPorTotales {
 protected:
  void SetUp() override {
    PruebaPorTotales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("CREATE TABLE EventosPrueba (Tipo INT, Corto VARCHAR(10), Descripcion VARCHAR(200), Codigo INT)"));
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    const ResultadoPosteoVenta r = guardar(documento(db_, 30));
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    id_ = r.Encabezado.idVenta;
    // A credit note of the same sale, which a change of the invoice leaves alone.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, idCompania, idSedeCompania, Fecha, Dia, "
                       "PeriodoLibro) VALUES (%1, 6, 9, 'DEF', 'DEF', '2026-02-10 00:00:00', '2026-02-10 00:00:00', "
                       "'2026-02-01 00:00:00')")
            .arg(id_));
  }
  void TearDown() override {
    // The lent service is a member of this fixture, so it is withdrawn before the members are
    // destroyed.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaPorTotales::TearDown();
  }
  // Loads the sale as it now stands, stamp included, and fills in a change that would be accepted:
  // the number begins with 202603 and the period is March 2026. Tests then spoil or replace just
  // the part they are about.
  C leer(clsDB& db) {
    C c;
    QString motivo;
    EXPECT_TRUE(C::Cargar(db, id_, QDateTime::currentDateTime(), c, motivo)) << motivo.toStdString();
    c.TipoElegido = C::kFactura;
    c.Establecer = true;
    c.Numero = QStringLiteral("20260300000042");
    c.Periodo = QDate(2026, 3, 1);
    c.FechaDocumento = QDate(2026, 3, 5);
    return c;
  }
  // One text of everything a save may touch, plus the note's period that it must not. COALESCE
  // shows NULL as a dash, so a NULL differs from an empty value. It reads Documentos by name, so
  // the table must bear that name when this is called.
  QString estado() {
    QString t;
    for (const QString& q :
         {QStringLiteral("SELECT COALESCE(ComprobanteRetencion, '-') FROM Ventas WHERE idVenta = %1").arg(id_),
          QStringLiteral("SELECT COALESCE(ComprobanteRetencionRegistradoPor, '-') FROM Ventas WHERE idVenta = %1").arg(id_),
          QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id_),
          QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id_),
          QStringLiteral("SELECT Fecha FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id_),
          QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1 AND Tipo = 6").arg(id_),
          QStringLiteral("SELECT COUNT(*) FROM EventosPrueba")})
      t += QLatin1Char(' ') + valor(q).toString();
    return t;
  }
  // The column is spliced into the text because an identifier cannot be a bound parameter; the
  // time of day is dropped.
  QDate fechaDoc(const char* columna, int tipo) {
    return valor(QStringLiteral("SELECT %1 FROM Documentos WHERE idVenta = %2 AND Tipo = %3")
                     .arg(QLatin1String(columna))
                     .arg(id_)
                     .arg(tipo))
        .toDateTime()
        .date();
  }
  SeguridadDePrueba seguridad_;
  qint32 id_ = 0;
};

TEST_P(Comprobante, EstablecerYQuitar) {
  C c = leer(db_);
  ASSERT_TRUE(c.Factura.Existe);
  ASSERT_TRUE(c.NotaCredito.Existe);
  // Kept from before the save, since a successful save must leave exactly this value plus one.
  const qint64 sello = c.Sello;
  const QString nota = valor(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE Tipo = 6")).toString();
  QString motivo;
  ASSERT_TRUE(C::Guardar(db_, c, QStringLiteral("ANA"), motivo)) << motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND ComprobanteRetencion = '20260300000042' AND "
                                   "ComprobanteRetencionRegistradoPor = 'ANA' AND RWVS = %2")
                        .arg(id_)
                        .arg(sello + 1)),
            1);
  // The server's clock stamps the registration.
  const QDateTime registrado =
      valor(QStringLiteral("SELECT FechaRegistroComprobanteRetencion FROM Ventas WHERE idVenta = %1").arg(id_))
          .toDateTime();
  // Allows an hour between the server's clock and this machine's, so a slow run or a small drift
  // does not fail the test.
  EXPECT_LT(std::abs(registrado.secsTo(QDateTime::currentDateTime())), 3600);
  EXPECT_EQ(fechaDoc("Fecha", 0), QDate(2026, 3, 5));
  EXPECT_EQ(fechaDoc("Dia", 0), QDate(2026, 3, 5));
  EXPECT_EQ(fechaDoc("PeriodoLibro", 0), QDate(2026, 3, 1));
  EXPECT_EQ(valor(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE Tipo = 6")).toString(), nota);
  EXPECT_EQ(cuantos(QStringLiteral("EventosPrueba WHERE Codigo = %1 AND Descripcion LIKE '%20260300000042%'").arg(id_)), 1);

  // Cleared: NULL, still stamped; the period back to the document's own month.
  c = leer(db_);
  // The sale was loaded again because the first save moved its stamp; saving with the old copy
  // would be a conflict.
  EXPECT_EQ(c.NumeroAnterior, QStringLiteral("20260300000042"));
  c.Establecer = false;
  c.Numero.clear();
  // A period unlike the document's month, so finding March 2026 afterwards proves the save rewrote
  // it from the date of 5 March. Only Documentos is touched, so the stamp just loaded stays
  // current.
  sql(QStringLiteral("UPDATE Documentos SET PeriodoLibro = '2027-07-01 00:00:00' WHERE Tipo = 0"));
  ASSERT_TRUE(C::Guardar(db_, c, QStringLiteral("ANA"), motivo)) << motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND ComprobanteRetencion IS NULL AND "
                                   "FechaRegistroComprobanteRetencion IS NOT NULL")
                        .arg(id_)),
            1);
  EXPECT_EQ(fechaDoc("Fecha", 0), QDate(2026, 3, 5));
  EXPECT_EQ(fechaDoc("PeriodoLibro", 0), QDate(2026, 3, 1));
  // Clearing the voucher records an event of its own, beside the one from setting it.
  EXPECT_EQ(cuantos(QStringLiteral("EventosPrueba")), 2);
}

TEST_P(Comprobante, NadaQuedaSiUnPasoFalla) {
  const struct {
    const char* caso;
    std::function<void(C&)> preparar;
    std::function<void()> deshacer;
    bool conflicto;
  } casos[] = {
      {"13 digits", [](C& c) { c.Numero.chop(1); }, [] {}, false},
      {"a stale stamp", [](C& c) { c.Sello -= 1; }, [] {}, true},
      {"the document row fails",
       [this](C&) { sql(QStringLiteral("ALTER TABLE Documentos RENAME TO DocumentosAparte")); },
       [this] { sql(QStringLiteral("ALTER TABLE DocumentosAparte RENAME TO Documentos")); }, false},
      {"the event fails", [this](C&) { seguridad_.fallarEvento = true; }, [this] { seguridad_.fallarEvento = false; },
       false},
  };
  // Each case loads its own copy and breaks one thing in it or around it, so no case inherits the
  // damage of the one before.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    C c = leer(db_);
    // Taken before the case is prepared, because one case renames the table that estado() reads;
    // for the same reason the undo comes before the second reading.
    const QString antes = estado();
    k.preparar(c);
    QString motivo;
    bool conflicto = false;
    EXPECT_FALSE(C::Guardar(db_, c, QStringLiteral("ANA"), motivo, &conflicto));
    k.deshacer();
    EXPECT_FALSE(motivo.isEmpty());
    // Only the stale stamp may be reported as a conflict; the other failures give a reason but
    // leave the flag false.
    EXPECT_EQ(conflicto, k.conflicto);
    EXPECT_EQ(estado(), antes);
    // A failed save must also close its transaction, or the next case would run inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(Comprobante, DosEstacionesALaVez) {
  // Both stations start from this single reading, hence with the same stamp, so whichever saves
  // second holds a stale one.
  const C leido = leer(db_);
  // Holds each thread until both are ready, so that the two saves overlap instead of running one
  // after the other.
  std::barrier juntos(2);
  bool guardado[2] = {false, false}, conflicto[2] = {false, false};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    C c = leido;
    c.Numero = i == 0 ? QStringLiteral("20260300000001") : QStringLiteral("20260300000002");
    QString motivo;
    juntos.arrive_and_wait();
    // Each thread writes only the elements at its own index, so the arrays need no lock.
    guardado[i] = C::Guardar(otra, c, QStringLiteral("ANA"), motivo, &conflicto[i]);
  });
  EXPECT_EQ(int(guardado[0]) + int(guardado[1]), 1);
  // The loser has to learn that it met a conflict, not just that its save failed.
  EXPECT_EQ(int(conflicto[0]) + int(conflicto[1]), 1);
  // One step of the stamp and one event: the losing station left nothing behind.
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id_)).toLongLong(), leido.Sello + 1);
  EXPECT_EQ(cuantos(QStringLiteral("EventosPrueba")), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Comprobante);
