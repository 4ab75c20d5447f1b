// A supplier's invoice with three tax classes posted to payables through the
// purchase posting (the row, whose key refuses a repeated document, its
// receipt link, three tax rows, the payable and its three tax rows, in one
// committed transaction), against the same rows written by bare statements
// prepared once, in one transaction. On SQLite (the disk's flush off) and on
// MariaDB. Goal: within 1.5x of the bare statements.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "compras/IImpuestosCompra.h"
#include "compras/PosteoCompra.h"
#include "support/BancoDosMotores.h"

namespace {

// Three classes: general, reduced and luxury, with a withholding.
struct Clase {
  // Bound as idImpuesto in the tax rows of both the purchase and the payable.
  const char* id;
  qint64 base, impuesto;  // ten-thousandths
  // Kept as text and bound as text, so the rate never passes through a double.
  const char* alicuota;
};
constexpr Clase kClases[] = {{"IVA_16.0", 1000000, 160000, "0.16"},
                             {"IVA_8.0", 500000, 40000, "0.08"},
                             {"IVA_31.0", 200000, 62000, "0.31"}};

Monto M(qint64 d) { return Monto::desdeDiezmilesimas(d); }

// Both measures write their tax rows through this class, so those six inserts cost the same on
// either side. A method returns false at the first insert that fails and leaves the rollback to
// whoever opened the transaction.
class ImpuestosTresClases : public IImpuestosCompra {
 public:
  // Adds 16.00, 4.00 and 6.20 to give 26.20.
  Monto TotalImpuestoGlobal() const override {
    Monto t;
    for (const Clase& c : kClases) t += M(c.impuesto);
    return t;
  }
  // 19.65, three quarters of the 26.20 of tax. It is a fixed figure and does not follow a change
  // in kClases.
  Monto TotalRetenciones() const override { return M(196500); }
  bool AgregarEnCompra(clsDB& db, qint32 idCompra) override {
    clsSentenciaPreparada& s = db.SentenciaReutilizableSilenciosa(
        QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota) "
                       "VALUES (?, ?, ?, ?, ?)"));
    for (const Clase& c : kClases)
      if (!s.Ejecutar({idCompra, QLatin1String(c.id), M(c.base).toStringFijo(), M(c.impuesto).toStringFijo(),
                       QLatin1String(c.alicuota)}))
        return false;
    return true;
  }
  // Needs the id of the payable, so the payable row has to be inserted first.
  bool AgregarEnMovimiento(clsDB& db, qint32 id) override {
    clsSentenciaPreparada& s = db.SentenciaReutilizableSilenciosa(
        QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, BaseImponible, "
                       "Impuesto, Alicuota) VALUES (?, ?, ?, ?, ?)"));
    for (const Clase& c : kClases)
      if (!s.Ejecutar({id, QLatin1String(c.id), M(c.base).toStringFijo(), M(c.impuesto).toStringFijo(),
                       QLatin1String(c.alicuota)}))
        return false;
    return true;
  }
};

// P01 is the supplier that factura puts on each invoice.
void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR')")))
    BancoDosMotores::Abortar("the supplier", db);
}

PosteoCompra::Opciones opciones() {
  PosteoCompra::Opciones o;
  o.sesion.idEstacion = QStringLiteral("BANCO");
  o.sesion.idCompania = o.sesion.idSedeCompania = QStringLiteral("DEF");
  o.sesion.usuario = QStringLiteral("COMPRAS");
  o.sesion.loteAbierto = [](clsDB&) { return 0; };
  // Grants the payables permission and refuses every other.
  o.permiso = [](qint32 p) { return p == PosteoCompra::kPermisoCuentasPorPagar; };
  return o;
}

// Each run posts a new supplier document number.
RegistroCompra factura(qint64 numero) {
  // Apart from the document number all values are fixed, dates included, so each round writes the
  // same kind of row.
  RegistroCompra c;
  c.idProveedor = QStringLiteral("P01");
  c.FechaCreacion = c.FechaFactura = c.Vencimiento = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
  c.RealizadoPor = QStringLiteral("COMPRAS");
  c.Descripcion = QStringLiteral("COMPRA");
  c.Documento = QString::number(numero);
  c.TipoDocumento = 1;
  // In ten-thousandths: subtotal 170.00, rate 0.16 and, below, a discount of 1.00.
  c.SubTotal = M(1700000);
  c.AlicuotaImpuesto = M(1600);
  c.CreditoFiscal = true;
  c.DescuentoAlTotal = M(10000);
  c.idEntrada = 7;
  return c;
}

// Shared by both measures and never set back, so a number used by one is not repeated by the
// other. The increment comes before the use, so the first document is 1.
qint64 g_numero = 0;

// The options and taxes are built once outside the clock; the invoice and the posting object are
// built anew each round and are part of the measured time.
void posteo(benchmark::State& state, clsDB* db) {
  ImpuestosTresClases impuestos;
  const PosteoCompra::Opciones o = opciones();
  for (auto _ : state) {
    RegistroCompra c = factura(++g_numero);
    qint32 modo = 0, id = 0;
    PosteoCompra p(*db, o);
    if (!p.ValidarCompra(c, &impuestos, true, true, false, modo, id)) {
      state.SkipWithError(qPrintable(QStringLiteral("the posting failed: ") + p.Motivo()));
      break;
    }
  }
}

void minimo(benchmark::State& state, clsDB* db) {
  ImpuestosTresClases impuestos;
  for (auto _ : state) {
    const RegistroCompra c = factura(++g_numero);
    const Monto total = c.SubTotal + impuestos.TotalImpuestoGlobal();
    // Total is 170.00 + 26.20 = 196.20; less the discount of 1.00 and the withholding of 19.65,
    // the net owed is 175.55.
    const Monto neto = total - c.DescuentoAlTotal - impuestos.TotalRetenciones();
    db->vBeginTrans();
    bool ok = db->SentenciaReutilizableSilenciosa(
                    QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, "
                                   "FechaCreacion, FechaFactura, RealizadoPor, Descripcion, TipoDocumento, Inv, "
                                   "DescuentoAlTotal, Documento, SubTotal, Impuesto, Total, AlicuotaImpuesto, "
                                   "CreditoFiscal, CreditoFiscalDeducible, OrigenCompra, Vencimiento, idEntrada) "
                                   "VALUES (1, 'DEF', 'DEF', ?, ?, ?, ?, ?, 1, 'DEF', ?, ?, ?, ?, ?, ?, 1, 0, 0, ?, ?)"))
                  .Ejecutar({c.idProveedor, c.FechaCreacion, c.FechaFactura, c.RealizadoPor, c.Descripcion,
                             c.DescuentoAlTotal.toStringFijo(), c.Documento, c.SubTotal.toStringFijo(),
                             impuestos.TotalImpuestoGlobal().toStringFijo(), total.toStringFijo(),
                             c.AlicuotaImpuesto.toStringFijo(), c.Vencimiento, c.idEntrada});
    // Read before the next insert, which would replace it. If the insert failed the value is not
    // used, because each later step starts with "ok &&".
    const qint32 id = static_cast<qint32>(db->UltimoIdInsertado());
    ok = ok && db->SentenciaReutilizableSilenciosa(
                     QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (?, ?, 0)"))
                   .Ejecutar({id, c.idEntrada});
    ok = ok && impuestos.AgregarEnCompra(*db, id);
    // The payable carries Monto -175.55 and Debe 175.55, the same net with opposite signs, and
    // MontoBruto -169.00, the subtotal less the discount without tax.
    ok = ok && db->SentenciaReutilizableSilenciosa(
                     QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, Fecha, Vencimiento, Concepto, idProveedor, "
                                    "idOrigenMovimientoCuenta, CodigoOrigen, Monto, MontoBruto, Debe, Haber, idCompra, "
                                    "Valido, FechaValidacion, TotalRetencionesIVA, RealizadoPor, idCompania, "
                                    "idSedeCompania) VALUES ('CXPAGAR', ?, ?, ?, ?, 'COMPRA', ?, ?, ?, ?, 0, ?, 1, ?, "
                                    "?, 'COMPRAS', 'DEF', 'DEF')"))
                   .Ejecutar({c.FechaCreacion, c.FechaCreacion, c.Descripcion, c.idProveedor, id,
                              (-neto).toStringFijo(), (-(c.SubTotal - c.DescuentoAlTotal)).toStringFijo(),
                              neto.toStringFijo(), id, c.FechaCreacion, impuestos.TotalRetenciones().toStringFijo()});
    // The last generated id is now the payable's, not the purchase's.
    ok = ok && impuestos.AgregarEnMovimiento(*db, static_cast<qint32>(db->UltimoIdInsertado()));
    // The commit is tried only when all the inserts succeeded; a failed insert and a failed commit
    // both end in the rollback.
    if (!ok || !db->vCommitTrans(false)) {
      db->vRollBackTrans();
      state.SkipWithError(qPrintable(QStringLiteral("the bare statements failed: ") + db->UltimoError().text()));
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The block ends the databases' life before Shutdown and before the Qt application object
    // goes.
    BancoDosMotores bases("bench_PosteoCompra", llenar);
    bases.Registrar("BM_SentenciasAMano", minimo, benchmark::kMicrosecond);
    bases.Registrar("BM_PosteoCompra", posteo, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
