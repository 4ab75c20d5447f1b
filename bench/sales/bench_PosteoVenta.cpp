// A new cash sale of 1, 5, 20 and 100 plain lines posted through the sale
// posting (its stock, header, payment, lines with their tax rows, tax
// totals and realised stamp, in one committed transaction; the payment
// into the open cash box), against the
// hand-written minimum: the same rows written by statements prepared once,
// in one transaction. On SQLite (the disk's flush off) and on MariaDB.
// Goal: within 2x of the minimum. The posting's own check fails the
// benchmark when it sends more than 3 statements a plain line and 15 more.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "lineas/clsRenglonFactura.h"
#include "caja/SesionCaja.h"
#include "posteo/CobroPosteoVenta.h"
#include "posteo/ICobroPosteoVenta.h"
#include "posteo/PosteoVenta.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMaxLineas = 100;

// Set by a measure whose statement count went past its limit: the program
// then ends with a failure, after every figure has been shown.
bool g_excedido = false;

QString codigo(int i) { return QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                                     "VALUES ('UND', 'UNIDAD', 'UNIDAD', 'Und.')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, "
                                     "Activo) VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, "
                                     "Monto) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0)")))
    BancoDosMotores::Abortar("the masters", db);
  db.vBeginTrans();
  for (int i = 0; i < kMaxLineas; ++i) {
    const QString c = codigo(i);
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"), nullptr,
                             {c, c}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, "
                                            "'UND', 1)"),
                             nullptr, {c}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                            "ItemCapaCodigo, Cantidad, EsUnidadPrincipal) VALUES ('DEF', 'PRINCIPAL', "
                                            "?, 'UND', 'DEF', 100000000, 1)"),
                             nullptr, {c}))
      BancoDosMotores::Abortar("the items", db);
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the items", db);
}

// The cash box of the shop: open, read by the posting on its own
// transaction; the payment is one cash movement.
SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("BANCO");
  s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("CAJERO");
  s.loteAbierto = [](clsDB&) { return 0; };
  return s;
}

ContextoAjusteSistema contexto() {
  ContextoAjusteSistema c;
  c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
  c.Usuario = QStringLiteral("CAJERO");
  c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  return c;
}

SolicitudPosteoVenta venta(int n) {
  SolicitudPosteoVenta s;
  s.EsNueva = true;
  s.Contado = true;
  s.Encabezado.idCliente = s.Encabezado.idUsuario = QStringLiteral("DEF");
  clsRenglonFactura calculo;
  Monto total;
  for (int i = 0; i < n; ++i) {
    LineaVenta l;
    l.idItem = codigo(i);
    l.Descripcion = l.idItem;
    l.Cant = Monto(1);
    l.PrecioUnitario = Monto(10);
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.idUnidad = QStringLiteral("UND");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    calculo.CalcularTotalesRenglon(l);
    total += l.PrecioTotalNeto;
    s.Lineas.push_back(l);
  }
  s.Encabezado.SubTotal = total;
  s.Encabezado.GranTotal = total;
  LineaFormaDePago p;
  p.idFormaDePago = QStringLiteral("EFECTIVO");
  p.Monto = total;
  s.Pagos.AgregarLinea(p);
  return s;
}

void posteo(benchmark::State& state, clsDB* db) {
  const int n = static_cast<int>(state.range(0));
  const SolicitudPosteoVenta s = venta(n);
  PosteoVenta p(db);
  p.Contexto = contexto();
  qint64 sentencias = 0;
  // One sale before the measure: the first payment into the box reads the
  // station's box once (kept for the run) and writes the box's state row
  // from its opening movement, a one-time cost of a box opened outside the
  // program that no later sale pays.
  if (const ResultadoPosteoVenta r = p.GuardarVenta(s, nullptr); !r.Guardado) {
    state.SkipWithError(qPrintable(QStringLiteral("the first posting failed: ") + r.Motivo));
    return;
  }
  for (auto _ : state) {
    db->ReiniciarSentenciasEnviadas();
    const ResultadoPosteoVenta r = p.GuardarVenta(s, nullptr);
    sentencias = db->SentenciasEnviadas();
    if (!r.Guardado) {
      state.SkipWithError(qPrintable(QStringLiteral("the posting failed: ") + r.Motivo));
      break;
    }
  }
  state.counters["sentencias"] = static_cast<double>(sentencias);
  state.counters["limite"] = 3.0 * n + 15;
  if (sentencias > 3 * n + 15) {
    std::fprintf(stderr, "posting of %d lines: %lld statements, the limit is %d\n", n,
                 static_cast<long long>(sentencias), 3 * n + 15);
    g_excedido = true;
  }
}

// The same rows by hand: the guarded stock update, the ledger row and its
// tax row a line; the header, the payment, the tax total and the stamp.
void minimo(benchmark::State& state, clsDB* db) {
  const int n = static_cast<int>(state.range(0));
  const SolicitudPosteoVenta s = venta(n);
  for (auto _ : state) {
    db->vBeginTrans();
    bool ok = db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Inv, idCliente, idUsuario, SubTotal, Neto, "
                       "GranTotal, FechaCreacion, DiaCreacion, MesCreacion, Vencimiento, RWVS) VALUES ('DEF', 'DEF', "
                       "'DEF', 'DEF', 'DEF', ?, ?, ?, ?, ?, ?, ?, 1)"),
        nullptr,
        {s.Encabezado.SubTotal.toStringFijo(), s.Encabezado.SubTotal.toStringFijo(),
         s.Encabezado.GranTotal.toStringFijo(), QDateTime::currentDateTime(), QDateTime::currentDateTime(),
         QDateTime::currentDateTime(), QDateTime::currentDateTime()});
    const qint64 id = db->UltimoIdInsertado();
    clsSentenciaPreparada& stock = db->SentenciaReutilizableSilenciosa(
        QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad - (?) WHERE Inv = 'DEF' AND "
                       "idItem = ? AND idDeposito = ? AND idUnidad = ? AND ItemCapaCodigo = ? AND Cantidad >= ?"));
    clsSentenciaPreparada& mov = db->SentenciaReutilizableSilenciosa(
        QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idVenta, "
                       "idItem, idDeposito, idUnidad, ItemCapaCodigo, Cant, PrecioUnitario, "
                       "PrecioTotalNeto, Valido) VALUES ('DEF', 'DEF', 'DEF', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    clsSentenciaPreparada& imp = db->SentenciaReutilizableSilenciosa(
        QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                       "BaseImponible, Impuesto, Alicuota) VALUES (?, 'IVA_16.0', 0, ?, ?, 0.16)"));
    for (const LineaVenta& l : s.Lineas) {
      qint32 filas = 0;
      ok = ok && stock.Ejecutar({l.Cant.toStringFijo(), l.idItem, l.idDeposito, l.idUnidad, l.ItemCapaCodigo,
                                 l.Cant.toStringFijo()},
                                &filas) &&
           filas == 1;
      ok = ok && mov.Ejecutar({QDateTime::currentDateTime(), id, l.idItem, l.idDeposito, l.idUnidad,
                               l.ItemCapaCodigo, l.Cant.toStringFijo(), l.PrecioUnitario.toStringFijo(),
                               l.PrecioTotalNeto.toStringFijo()});
      ok = ok && imp.Ejecutar({db->UltimoIdInsertado(), l.PrecioTotalNeto.toStringFijo(), QStringLiteral("0")});
    }
    ok = ok && db->SentenciaReutilizableSilenciosa(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, "
                                                                  "BaseImponible, Impuesto, Alicuota) VALUES (?, "
                                                                  "'IVA_16.0', ?, 0, 0.16)"))
                    .Ejecutar({id, s.Encabezado.SubTotal.toStringFijo()});
    ok = ok && db->SentenciaReutilizableSilenciosa(
                     QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idCaja, idCompania, idSedeCompania, "
                                    "idFormaDePago, Entrada, RealizadoPor, idOperacionCaja, Monto, Fecha) VALUES (?, "
                                    "'DEF', 'DEF', 'DEF', 'EFECTIVO', 1, 'CAJERO', NULL, ?, ?)"))
                   .Ejecutar({id, s.Encabezado.GranTotal.toStringFijo(), QDateTime::currentDateTime()});
    ok = ok && db->SentenciaReutilizableSilenciosa(
                     QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, FechaValidacion = ?, RWVS = 2 WHERE idVenta = ?"))
                   .Ejecutar({QDateTime::currentDateTime(), id});
    if (!ok || !db->vCommitTrans(false)) {
      db->vRollBackTrans();
      state.SkipWithError(qPrintable(QStringLiteral("the hand-written posting failed: ") + db->UltimoError().text()));
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ICobroPosteoVenta>(std::make_shared<CobroPosteoVenta>(&sesion));
  {
    BancoDosMotores bases("bench_PosteoVenta", llenar);
    const auto lineas = [](benchmark::internal::Benchmark* b, bool) {
      for (int n : {1, 5, 20, 100}) b->Arg(n);
    };
    bases.Registrar("BM_MinimoAMano", minimo, benchmark::kMillisecond, lineas);
    bases.Registrar("BM_PosteoVenta", posteo, benchmark::kMillisecond, lineas);
    bases.Correr();
  }
  benchmark::Shutdown();
  if (g_excedido) std::fprintf(stderr, "bench_PosteoVenta: FAILED: the posting sends too many statements\n");
  return g_excedido ? 1 : 0;
}
