// The sales book (38) of a month of 5,000 fiscal documents (invoices,
// debit and credit notes, some annulled) of two tax lines each, on SQLite
// and on MariaDB: the program's query, read to its end, against its
// natural baseline, the bare query: the same statement with the affected
// invoice joined plainly (without keeping each note to the first invoice of
// its sale) and ordered by date and number only (without the ties that fix
// the order). Goal: within 1.2 times the baseline. For reference, the same
// joins and conditions selecting only the raw columns the book is made of.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "support/BancoDosMotores.h"
#include "support/LecturaCompleta.h"

namespace {

constexpr int kDocumentos = 5000;
constexpr int kClientes = 200;
const QDateTime kMes(QDate(2026, 5, 1), QTime(0, 0));

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase) VALUES ('BG', 'G', "
                                     "0.16, 'GENERAL'), ('BR', 'R', 0.08, 'REDUCIDA')")))
    BancoDosMotores::Abortar("the taxes", db);
  {
    InsercionEnBloqueDe<100> clientes(
        db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF, TipoCliente) VALUES"),
        QStringLiteral("(?, ?, ?, ?)"));
    for (int c = 0; c < kClientes; ++c) {
      const QString id = QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0'));
      clientes.agregar({id, QStringLiteral("CLIENTE ") + id, QStringLiteral("J-") + id, c % 3 == 0 ? 0 : 1});
    }
  }
  {
    InsercionEnBloqueDe<100> ventas(db,
                                    QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, "
                                                   "idCliente, VentaRealizada, Anulado, idVentaAfectada) VALUES"),
                                    QStringLiteral("(?, 'DEF', 'DEF', ?, 1, ?, ?)"));
    InsercionEnBloqueDe<100> documentos(
        db,
        QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Fecha, Dia, "
                       "PeriodoLibro, SerialImpresoraFiscal, Z, NaturalezaTransaccionS) VALUES"),
        QStringLiteral("(?, ?, ?, ?, 'A-', ?, ?, ?, ?, ?, '01-Reg.')"));
    // Two tax lines a sale: flushed with the block of their sales.
    InsercionEnBloqueDe<200> impuestos(db,
                                       QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, "
                                                      "BaseImponible, Impuesto, Exento, Alicuota) VALUES"),
                                       QStringLiteral("(?, ?, ?, ?, 0, ?)"));
    for (int d = 1; d <= kDocumentos; ++d) {
      // Every tenth a credit note, every twenty-fifth a debit note, both on
      // the invoice before them; every fiftieth annulled.
      const int tipo = d % 10 == 0 ? 6 : (d % 25 == 0 ? 5 : 0);
      const bool anulada = d % 50 == 7;
      const QVariant afectada = tipo == 0 ? QVariant() : QVariant(d - 1);
      ventas.agregar({d, QStringLiteral("C%1").arg(d % kClientes, 3, 10, QLatin1Char('0')), anulada ? 1 : 0, afectada});
      const QDateTime fecha = kMes.addDays(d % 30).addSecs(60 * (d / 30));
      // One printer in three documents has none.
      const QVariant serial = d % 3 == 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(QStringLiteral("Z1"));
      documentos.agregar({d, d, tipo, d, fecha, QDateTime(fecha.date(), QTime(0, 0)), kMes, serial, 1 + d % 30});
      impuestos.agregar({d, QStringLiteral("BG"), 100 + d % 7, 16, 0.16});
      impuestos.agregar({d, QStringLiteral("BR"), 50, 4, 0.08});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

ConsultaLibroVentas::Eleccion Mes() {
  ConsultaLibroVentas::Eleccion e;
  e.desde = kMes;
  e.hasta = QDateTime(kMes.date().addMonths(1).addDays(-1), QTime(0, 0));
  return e;
}

AlcanceCompania Alcance() {
  AlcanceCompania a;
  a.CompaniaCodigo = QStringLiteral("DEF");
  a.CompaniaSede = QStringLiteral("DEF");
  return a;
}

void leer(benchmark::State& state, clsDB* db, const QString& sql, const QVariantList& valores) {
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, valores, {.avisarError = false})) {
      state.SkipWithError(qPrintable(QStringLiteral("the query failed: ") + db->UltimoError().text()));
      return;
    }
    benchmark::DoNotOptimize(LeerTodo(rs));
    if (rs.RecordCount() != 2 * kDocumentos) {
      state.SkipWithError("not every line was read");
      return;
    }
  }
}

void programa(benchmark::State& state, clsDB* db) {
  ConsultaListadoReporte q = ConsultaLibroVentas::Base(db->Sintaxis(), Alcance(), Mes());
  q << ConsultaLibroVentas::OrdenLibro(db->Sintaxis(), Mes());
  leer(state, db, q.SQL(), q.Valores());
}

// The book's statement without what keeps each note to one affected
// invoice and without the order's ties.
void desnuda(benchmark::State& state, clsDB* db) {
  ConsultaListadoReporte q = ConsultaLibroVentas::Base(db->Sintaxis(), Alcance(), Mes());
  QString sql = q.SQL();
  const QString guarda = QStringLiteral(
      " AND NOT EXISTS (SELECT 1 FROM Documentos D3 WHERE D3.idVenta = D2.idVenta AND D3.Tipo = 0 AND D3.idFactura < "
      "D2.idFactura)");
  if (!sql.contains(guarda)) {
    state.SkipWithError("the affected invoice's guard was not found");
    return;
  }
  sql.remove(guarda);
  sql += QStringLiteral(" ORDER BY D.Fecha ASC, D.Numero ASC");
  leer(state, db, sql, q.Valores());
}

// The same rows as they lie: the raw columns the book's columns are made
// of, the affected invoice joined plainly.
void crudas(benchmark::State& state, clsDB* db) {
  ConsultaListadoReporte q;
  q << QStringLiteral(
      "SELECT V.idCliente, D.Tipo, D.SerialImpresoraFiscal, D.Z, D.Numero, V.ComprobanteRetencion, "
      "V.FechaRegistroComprobanteRetencion, VI.BaseImponible, VI.RedBI, VI.Impuesto, VI.RedImpuesto, "
      "VI.MontoRetencion, VI.Exento, VI.RedExento, VI.Alicuota, V.idVenta, D.Fecha, V.Anulado, C.TipoCliente, "
      "C.Descripcion, C.RIF, D.PrefijoNumero, D.TieneControl, D.PrefijoNumeroControl, D.NumeroControl, "
      "D.NaturalezaTransaccionS, D2.PrefijoNumero, D2.Numero, I.Clase, VI.idImpuesto, I.Siglas"
      " FROM Documentos D INNER JOIN Ventas V ON D.idVenta = V.idVenta"
      " INNER JOIN Clientes C ON V.idCliente = C.idCliente"
      " LEFT JOIN Documentos D2 ON (V.idVentaAfectada = D2.idVenta AND D2.Tipo = 0)"
      " LEFT JOIN TiposDocumentosFiscales TDF ON D.Tipo = TDF.Codigo"
      " LEFT JOIN Ventas_Impuestos VI ON V.idVenta = VI.idVenta"
      " LEFT JOIN Impuestos I ON VI.idImpuesto = I.idImpuesto");
  q.CondicionAlcance(Alcance(), QStringLiteral("V"), true, false);
  q.Condicion(QStringLiteral("(V.VentaRealizada = 1 OR V.CobroAdelantado = 1)"));
  q.Condicion(QStringLiteral("(D.Tipo = 0 OR D.Tipo = 6 OR D.Tipo = 5)"));
  q.CondicionPeriodo(QStringLiteral("D.PeriodoLibro"), Mes().desde, Mes().hasta);
  q << QStringLiteral(" ORDER BY D.Fecha ASC, D.Numero ASC");
  leer(state, db, q.SQL(), q.Valores());
}

void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(2.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_LibroVentas", llenar);
    bases.Registrar("BM_ColumnasCrudas", crudas, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_ConsultaDesnuda", desnuda, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_LibroVentas", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
