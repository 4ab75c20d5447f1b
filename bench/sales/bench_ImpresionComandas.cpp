// Printing a kitchen ticket of 30 lines for 3 kitchen areas, on SQLite and
// on MariaDB: the marks read, each area taken, the lines read once, one
// job per area laid out and sent (to a queue that only takes the bytes),
// each area marked printed. Measured against the least SQL that does the
// same (one read of the marks, one take and one mark per area, one read of
// the lines) with the same jobs. Goal: within 1.5 times the baseline, and
// no statement per line (the counter "sentencias" of each round).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <memory>

#include "RegistroServicios.h"
#include "clsRecordset.h"
#include "perifericos/IEnvioCrudoImpresora.h"
#include "restaurante/ComandaCocina.h"
#include "restaurante/ImpresionComandas.h"
#include "restaurante/ImpresoraComandasCups.h"
#include "support/BancoDosMotores.h"

namespace {

// Two measures run against the same filled database, and each round starts by setting the area
// marks back so there is a ticket to print. One measure hands the whole sale to
// ImprimirComandasVenta; the other reads the marks, gathers the lines into one ComandaCocina per
// area and sends them to the same printer object itself. That printer ends in a queue that adds up
// bytes, so no device time enters the figures. Both leave their last round's statement count in a
// counter.
constexpr int kLineas = 30;
// The names serve as area ids and, behind the prefix "cola", as queue names: COCINA prints to
// colaCOCINA. The filling picks an area with n % 3, so a change in the number of names must reach
// that divisor too.
const char* const kAreas[] = {"COCINA", "BARRA", "POSTRES"};

// Answers true to each job, so a failed print cannot come from the queue.
class ColaNula : public IEnvioCrudoImpresora {
 public:
  qint64 bytes = 0;
  bool EnviarCrudo(const QString&, const QString&, const QByteArray& b, QString*) override {
    bytes += b.size();
    return true;
  }
};

// For statements outside the measured work. The error notice is off because a failure goes to
// Abortar with the SQL text.
void ejecutar(clsDB& db, const QString& sql) {
  if (!db.EjecutarSQL(sql, nullptr, {.avisarError = false})) BancoDosMotores::Abortar(qPrintable(sql), db);
}

// The ids are not read back: sale 1, ticket 1 and line n are taken to be the first generated keys.
// The tables must therefore start empty, and the sale and the ticket must go in before the rows
// that name them.
void llenar(clsDB& db) {
  ejecutar(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'PLATO DEL DIA')"));
  for (const char* a : kAreas)
    ejecutar(db, QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora) VALUES ('%1', 'cola%1')")
                     .arg(QLatin1String(a)));
  ejecutar(db, QStringLiteral("INSERT INTO Ventas (idCliente, GranTotal) VALUES ('DEF', 10)"));
  // The 30 here is a literal and has to follow kLineas.
  ejecutar(db, QStringLiteral("INSERT INTO Comandas (idVenta, Estacion, Renglones) VALUES (1, 'EST1', 30)"));
  // Lines are dealt round the areas: n = 1 has quantity 2 and goes to BARRA, n = 2 has 3 and goes
  // to POSTRES, n = 3 has 1 and goes to COCINA. Thirty lines give ten to each area.
  for (int n = 1; n <= kLineas; ++n) {
    ejecutar(db, QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado, idComanda) "
                                "VALUES (2, 'P1', 1, %1, 0, 1)")
                     .arg(1 + n % 3));
    ejecutar(db, QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, "
                                "idAreaComanda) VALUES (%1, '%2')")
                     .arg(n)
                     .arg(QLatin1String(kAreas[n % 3])));
  }
  for (const char* a : kAreas)
    ejecutar(db, QStringLiteral("INSERT INTO Comandas_Areas (idComanda, idAreaComanda) VALUES (1, '%1')")
                     .arg(QLatin1String(a)));
}

// Must stay above the printer: globals of one source file are built in order of declaration, and
// the printer receives this pointer when it is built.
std::shared_ptr<ColaNula> cola = std::make_shared<ColaNula>();
std::shared_ptr<ImpresoraComandasCups> impresora =
    std::make_shared<ImpresoraComandasCups>(cola, QString(), QStringLiteral("BANCO"));

// Without the reset the second round would find no mark at 0 and print nothing. The counter is
// cleared after the UPDATE so that this statement is not charged to the round, and the clock is
// stopped for both.
void reiniciar(benchmark::State& state, clsDB& db) {
  state.PauseTiming();
  ejecutar(db, QStringLiteral("UPDATE Comandas_Areas SET Estado = 0, Estacion = NULL, ReclamadoEn = NULL"));
  db.ReiniciarSentenciasEnviadas();
  state.ResumeTiming();
}

// The printer stays installed just for this measure. A failed round leaves by break, not return,
// so that Retirar still runs.
void imprimir(benchmark::State& state, clsDB* db) {
  RegistroServicios::Instalar<IImpresoraComandas>(impresora);
  qint64 sentencias = 0;
  for (auto _ : state) {
    reiniciar(state, *db);
    QString razon;
    if (!ImpresionComandas::ImprimirComandasVenta(*db, 1, razon, QStringLiteral("EST1"))) {
      state.SkipWithError(qPrintable(razon));
      break;
    }
    // Overwritten each round: the counter reports the last completed round, not a sum or a mean.
    sentencias = db->SentenciasEnviadas();
  }
  state.counters["sentencias"] = static_cast<double>(sentencias);
  RegistroServicios::Retirar<IImpresoraComandas>();
}

// The same rows read and written by the fewest statements, the same jobs.
void imprimirMinimo(benchmark::State& state, clsDB* db) {
  // An SQL expression, so it is joined into the UPDATE text below; bound as a parameter it would
  // be stored as plain text.
  const QString ahora = db->Sintaxis().AhoraServidor();
  qint64 sentencias = 0;
  for (auto _ : state) {
    reiniciar(state, *db);
    clsRecordset m;
    db->AbrirRsParam(m,
                     QStringLiteral("SELECT CA.idComanda, CA.idAreaComanda, A.UbicacionImpresora, A.UbicacionPlantilla "
                                    "FROM Comandas_Areas CA INNER JOIN Comandas C ON C.idComanda = CA.idComanda INNER "
                                    "JOIN AreasComanda A ON A.idAreaComanda = CA.idAreaComanda WHERE C.idVenta = ? AND "
                                    "CA.Estado = 0"),
                     {1}, {.soloAvance = true});
    // The marks are copied out because the cursor moves forward only, while the areas are walked
    // three more times: to take them, to deal out the lines and to print.
    std::vector<ComandaCocina> areas;
    for (; !m.Eof(); m.MoveNext()) {
      ComandaCocina c;
      c.idComanda = m.Entero(QStringLiteral("idComanda"));
      c.idVenta = 1;
      c.idAreaComanda = m.Texto(QStringLiteral("idAreaComanda"));
      c.UbicacionImpresora = m.Texto(QStringLiteral("UbicacionImpresora"));
      areas.push_back(c);
    }
    m.Close();
    // Estado goes from 0 to 1 here and to 2 after the print. The condition on Estado = 0 keeps an
    // area already taken from being taken again.
    for (const ComandaCocina& c : areas)
      db->EjecutarSQLParam(QStringLiteral("UPDATE Comandas_Areas SET Estado = 1, Estacion = ?, ReclamadoEn = ") + ahora +
                               QStringLiteral(" WHERE idComanda = ? AND idAreaComanda = ? AND Estado = 0"),
                           nullptr, {QStringLiteral("EST1"), c.idComanda, c.idAreaComanda});
    clsRecordset r;
    // One read serves all areas. The LEFT JOIN keeps a line whose item has no row in Items, and
    // the order by line id carries over to each area's ticket.
    db->AbrirRsParam(r,
                     QStringLiteral("SELECT M.idMovimientoInventario, M.idItem, M.Cant, I.Descripcion, D.idAreaComanda "
                                    "FROM MovimientoInventario_A M INNER JOIN MovimientoInventario_A_ComanderasDestino "
                                    "D ON D.idMovimientoInventario = M.idMovimientoInventario LEFT JOIN Items I ON "
                                    "I.idItem = M.idItem WHERE M.idVenta = ? ORDER BY M.idMovimientoInventario"),
                     {1}, {.soloAvance = true});
    // Each row is compared with the three areas, 90 comparisons for 30 rows, which spares a query
    // per area.
    for (; !r.Eof(); r.MoveNext())
      for (ComandaCocina& c : areas)
        if (c.idAreaComanda == r.Texto(QStringLiteral("idAreaComanda")))
          c.Renglones.push_back({r.Entero(QStringLiteral("idMovimientoInventario")), r.Texto(QStringLiteral("idItem")),
                                 r.Texto(QStringLiteral("Descripcion")), r.MontoCampo(QStringLiteral("Cant"))});
    r.Close();
    for (const ComandaCocina& c : areas) {
      QString razon;
      impresora->Imprimir(c, razon);
      db->EjecutarSQLParam(QStringLiteral("UPDATE Comandas_Areas SET Estado = 2, NumeroImpresiones = NumeroImpresiones "
                                          "+ 1 WHERE idComanda = ? AND idAreaComanda = ?"),
                           nullptr, {c.idComanda, c.idAreaComanda});
    }
    // A round makes 8 database calls: 1 read of marks, 3 takes, 1 read of lines and 3 final marks.
    sentencias = db->SentenciasEnviadas();
  }
  state.counters["sentencias"] = static_cast<double>(sentencias);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys the databases before Shutdown and while the Qt application object
    // still exists.
    BancoDosMotores bases("bench_ImpresionComandas", llenar);
    bases.Registrar("BM_ImprimirComandaMinimo30x3", imprimirMinimo, benchmark::kMicrosecond);
    bases.Registrar("BM_ImprimirComanda30x3", imprimir, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
