// A text-mode report of 2,000 rows of 8 fields printed to a queue that
// keeps the bytes in memory, against a hand-written loop that substitutes
// the same fields in the same detail in one pass and hands the text over in
// one write.
#include "EstadoImpresoraTexto.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "codigos/Core.h"
#include "../support/SpoolerNuloDeBanco.h"
#include "crudo/clsJqdRawPrinter.h"
#include "formato/FormatoValores.h"
#include "paginas/ComposicionPaginas.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilas = 2000;
// The field widths add up to 91 characters (10+30+4+12+8+10+12+5), and br adds the line end. Both
// benchmarks use this detail, so a change here alters the work on both sides.
const QByteArray kDetalle =
    "<ct Codigo 10><ct Descripcion 30><ct Unidad 4><ct Marca 12><ct Lote 8><cm Cantidad 10 d><cm Precio 12 d>"
    "<cz Linea 5><br>";

// The connection has its own name, so it leaves the default one alone, and the in-memory database
// lasts as long as that connection stays open. The flag fills it once; both benchmarks then read
// the same rows.
clsDB& base() {
  static clsDB db;
  static bool hecho = false;
  if (!hecho) {
    hecho = true;
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-plantillas"));
    c.setDatabaseName(QStringLiteral(":memory:"));
    c.open();
    QSqlQuery q(c);
    q.exec(QStringLiteral("CREATE TABLE Renglones (Linea INTEGER, Codigo TEXT, Descripcion TEXT, Unidad TEXT, "
                          "Marca TEXT, Lote TEXT, Cantidad DECIMAL(19,4), Precio DECIMAL(19,4))"));
    c.transaction();
    q.prepare(QStringLiteral("INSERT INTO Renglones VALUES (?,?,?,?,?,?,?,?)"));
    // addBindValue fills the placeholders in column order and starts over after each exec, so the
    // calls must follow the columns of the table. Row 40, for example, gets ART00040, Marca 6, L4,
    // quantity 0.5 and price 1040.25.
    for (int i = 1; i <= kFilas; ++i) {
      q.addBindValue(i);
      q.addBindValue(QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')));
      q.addBindValue(QStringLiteral("Artículo de prueba número %1").arg(i));
      q.addBindValue(QStringLiteral("UND"));
      q.addBindValue(QStringLiteral("Marca %1").arg(i % 17));
      q.addBindValue(QStringLiteral("L%1").arg(i % 9));
      q.addBindValue(QStringLiteral("%1.5").arg(i % 40));
      q.addBindValue(QStringLiteral("%1.25").arg(1000 + i));
      q.exec();
    }
    c.commit();
    db.Conexion(c);
  }
  return db;
}

// Opened at the first call, outside the timed loops, and shared from then on. Its position is
// shared too, so a reader has to go back to the first row.
clsRecordset& registros() {
  static clsRecordset rs;
  if (!rs.EstaAbierto()) base().AbrirRs(rs, QStringLiteral("SELECT * FROM Renglones ORDER BY Linea"));
  return rs;
}

void BM_Imprimir(benchmark::State& state) {
  clsRecordset& rs = registros();
  auto spooler = std::make_shared<SpoolerNuloDeBanco>(QStringLiteral("Cola"));
  clsJqdRawPrinter impresora(spooler);
  SecuenciasEmulacion e;
  e.Funciones[0] = {"\x1B\x40", {}, false};
  e.Funciones[10] = {"\x0A", {}, false};
  EstadoImpresoraTexto estado;
  estado.Plantilla.Detalle = kDetalle;
  estado.Plantilla.EncabezadoInforme = "Listado<br>";
  estado.Registros = &rs;
  estado.LineasCuerpo = estado.Pagina.LineasCuerpo();
  for (auto _ : state) {
    // Built anew for each run, so its construction counts in the time; the state, the sequences
    // and the printer are reused.
    ComposicionPaginas c(estado, e, impresora, false);
    QString cola;
    int copias = 0;
    const bool ok = c.Imprimir(cola, copias, false, false);
    benchmark::DoNotOptimize(ok);
  }
  // The spooler lives through the whole loop, so its total is divided by the runs to give the
  // bytes of one report.
  state.counters["bytes"] = static_cast<double>(spooler->bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Imprimir)->Unit(benchmark::kMillisecond);

// The natural baseline: one pass over the detail per row, each element
// replaced by its field, formatted the same way, and one write.
void BM_SustitucionDirecta(benchmark::State& state) {
  clsRecordset& rs = registros();
  auto spooler = std::make_shared<SpoolerNuloDeBanco>(QStringLiteral("Cola"));
  clsJqdRawPrinter impresora(spooler);
  const QString mascara = QStringLiteral("#,##0.00");
  for (auto _ : state) {
    QByteArray texto("\x1B\x40Listado\n");
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      qsizetype p = 0;
      while (p < kDetalle.size()) {
        const qsizetype a = kDetalle.indexOf('<', p);
        if (a < 0) {
          texto.append(kDetalle.sliced(p));
          break;
        }
        texto.append(kDetalle.sliced(p, a - p));
        // For the first element a is 0 and b is 13: the slice of 12 bytes splits into ct, Codigo
        // and 10, and p goes on at 14.
        const qsizetype b = kDetalle.indexOf('>', a);
        const QList<QByteArray> partes = kDetalle.sliced(a + 1, b - a - 1).split(' ');
        p = b + 1;
        if (partes.front() == "br") {
          texto.append('\n');
          continue;
        }
        const QString campo = QString::fromLatin1(partes.at(1));
        // The third part is the width; a fourth part, whatever its text, asks for right alignment.
        const int ancho = partes.size() > 2 ? partes.at(2).toInt() : 0;
        const bool derecha = partes.size() > 3;
        QString v;
        if (partes.front() == "ct")
          v = rs.Texto(campo);
        else if (partes.front() == "cm")
          v = FormatoValores::formatear(rs.Valor(campo), mascara);
        else
          v = QString::number(rs.Largo(campo)).rightJustified(ancho, QLatin1Char('0'));
        // The final true cuts a longer value, so a field keeps its exact width; descriptions from
        // row 1000 on just fill their 30.
        v = derecha ? v.rightJustified(ancho, QLatin1Char(' '), true) : v.leftJustified(ancho, QLatin1Char(' '), true);
        texto.append(ImpTexto::Core::TraducirTexto(QStringView(v)));
      }
    }
    QString cola;
    impresora.AbrirImpresora(cola);
    QString nombre;
    impresora.IniciarDocumento(nombre);
    impresora.EscribirImpresora(texto);
    impresora.CerrarDocumento();
    impresora.CerrarImpresora();
  }
  state.counters["bytes"] = static_cast<double>(spooler->bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SustitucionDirecta)->Unit(benchmark::kMillisecond);

}  // namespace

// The SQL driver needs a QCoreApplication before the first connection. The static database is
// opened only inside a benchmark, when app already exists.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
