/*
 * Extends the posting fixture with the rows a sale by totals needs and lends the real collection
 * service for the length of each test. A test builds its document with documento(), which runs the
 * amounts through the tax engine, and stores it with guardar(), which joins a posting and a saver
 * on the shared connection. The counting helpers then tell what the save left in the tables.
 */
#pragma once
// A shop for documents recorded by their totals, on each engine: the stock
// fixture of the postings with the real cash box (open) and receivable, the
// customers C1 and C2, and an invoice of C1 by its totals.
#include "../posteo/PruebaPosteo.h"
#include "backoffice/CalculoDocumentoPorTotales.h"
#include "backoffice/GuardadoDocumentoPorTotales.h"
#include "caja/CacheCaja.h"
#include "posteo/CobroPosteoVenta.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "IdentificadoresReales.h"

// The result is dereferenced unchecked, so the text has to be a readable amount.
inline Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaPorTotales : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    // A return inside the base SetUp leaves only that function, so a skip or failure there has to
    // be tested again before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    for (const char* c : {"C1", "C2"})
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'CLIENTE %1')").arg(QLatin1String(c)));
    PrestarServicio<ICobroPosteoVenta>(&real_);
  }
  void TearDown() override {
    // Withdrawn while real_ still exists, so the service never points at a destroyed member.
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }
  static SesionCaja sesion() {
    SesionCaja s;
    s.idEstacion = reales::Estacion();
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = reales::Usuario();
    s.loteAbierto = [](clsDB&) { return 0; };
    return s;
  }

  // An invoice of C1: base 100 at 16 %, 10 exempt, total 126 (126.02 with
  // the printed base 100.02); number 1520, control 00-1520.
  // The customer's withholding scheme applies, as the window loads it.
  DocumentoPorTotales documento(clsDB& db, qint32 dias = 0, bool ajuste = false, const char* cliente = "C1") {
    auto motor = std::make_shared<clsImpuesto>();
    AlmacenImpuestos::CargarTabla(db, *motor);
    AlmacenImpuestos::RefrescarRetencion(db, *motor, 0, QString::fromLatin1(cliente));
    CalculoDocumentoPorTotales c(motor);
    QString motivo;
    EXPECT_TRUE(c.EstablecerExento(Monto(10), motivo));
    EXPECT_TRUE(c.EstablecerImpuesto(0, Monto(16), motivo));
    // The adjustment has to follow the tax, because it is measured against the base derived from
    // it: 16 / 0.16 gives 100, and 100.02 differs by 0.02.
    if (ajuste) EXPECT_TRUE(c.AjustarRedondeo(0, M("100.02"), motivo));
    DocumentoPorTotales d;
    d.idCliente = QString::fromLatin1(cliente);
    d.Descripcion = QStringLiteral("SERVICIOS DE ENERO");
    d.Numero = QStringLiteral("001520");
    d.PrefijoControl = QStringLiteral("00");
    d.NumeroControl = QStringLiteral("1520");
    d.FechaDocumento = QDateTime(QDate(2026, 1, 31), QTime(0, 0));
    d.DiasVencimiento = dias;
    // With 30 days, 31 January 2026 falls due on 2 March.
    d.FechaVencimiento = d.FechaDocumento.addDays(dias);
    d.Totales = c.Totales();
    d.Impuestos = c.CopiaImpuestos();
    return d;
  }
  std::unique_ptr<GuardadoDocumentoPorTotales> guardado(clsDB& db, IPosteoVenta& p) {
    auto g = std::make_unique<GuardadoDocumentoPorTotales>(db, p);
    g->Contexto = contexto_;
    return g;
  }
  ResultadoPosteoVenta guardar(const DocumentoPorTotales& d) {
    auto p = posteo(db_);
    return guardado(db_, *p)->Guardar(d, nullptr);
  }
  // Joins the row counts in a fixed order, so equal texts before and after mean that no table
  // gained or lost rows on balance; a row changed in place does not show.
  QString todoDocumentos() {
    QString t;
    for (const char* q : {"SELECT COUNT(*) FROM Ventas", "SELECT COUNT(*) FROM Documentos",
                          "SELECT COUNT(*) FROM Ventas_Impuestos", "SELECT COUNT(*) FROM MovimientoCuenta",
                          "SELECT COUNT(*) FROM MovimientoCaja"})
      t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
    return t;
  }
  int receivables(int id) { return cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta = %1").arg(id)); }
  int cashMoves(int id) { return cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id)); }

  // Declared before real_, which is constructed with it: members are built in this order and
  // destroyed in reverse.
  CacheCaja cache_;
  CobroPosteoVenta real_{&PruebaPorTotales::sesion, cache_};
};

