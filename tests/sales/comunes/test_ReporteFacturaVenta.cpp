// A sale printed through the report service: the kind issued and its
// report, the rights to issue an invoice or a credit note checked for every
// customer (an identified customer is no way around them), and nothing
// numbered or printed when a right or the affected invoice stops it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <vector>

#include "../servicios/ServiciosFalsos.h"
#include "EsquemaDePrueba.h"
#include "ServicioReportesGrabado.h"
#include "ValoresReporte.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "comunes/PermisosDocumentoVenta.h"
#include "comunes/ReporteFacturaVenta.h"

namespace {

// Elegir turns the kind asked for into the kind issued and a report number. A request for an
// invoice becomes 6 for a return and 5 for a debit note; its report is 1 at the till and 19 in the
// office.
TEST(ReporteFacturaVenta, CadaTipoPedidoDaSuTipoEmitidoYSuReporte) {
  struct Caso {
    const char* nombre;
    qint32 pedido;
    bool devolucion, nota, venezolana, comoNE, pos;
    bool imprime;
    qint32 emitido;
    qint16 reporte;
    // The company's delivery notes stand for its invoices (Mexico without
    // its CFDI).
    bool notaPorFactura = false;
  };
  // The delivery note format, 17, replaces an invoice's report only when both venezolana and
  // comoNE hold and the sale is not a return. A request for type 1 stays 1 even on a return,
  // unless notaPorFactura makes its return a credit note, 6, still on report 17. Types 2 and 4
  // ignore the return and the till, and type 3 has no report.
  const Caso casos[] = {
      {"factura en caja", 0, false, false, false, false, true, true, 0, 1},
      {"factura en oficina", 0, false, false, false, false, false, true, 0, 19},
      {"devolucion", 0, true, false, false, false, false, true, 6, 19},
      {"devolucion en caja", 0, true, false, true, true, true, true, 6, 1},
      {"nota de debito", 0, false, true, false, false, true, true, 5, 1},
      {"venezolana como nota de entrega", 0, false, false, true, true, true, true, 0, 17},
      {"como nota de entrega fuera de Venezuela", 0, false, false, false, true, false, true, 0, 19},
      {"nota de entrega", 1, false, false, false, false, true, true, 1, 17},
      {"nota de entrega de una devolucion donde la nota no es factura", 1, true, false, false, true, true, true, 1, 17},
      {"nota que es factura", 1, false, false, false, true, true, true, 1, 17, true},
      {"devolucion de la nota que es factura", 1, true, false, false, true, true, true, 6, 17, true},
      {"devolucion de la nota que es factura en oficina", 1, true, false, false, false, false, true, 6, 17, true},
      {"presupuesto", 2, false, false, false, false, true, true, 2, 18},
      {"pedido", 4, true, false, false, false, true, true, 4, 20},
      {"sin reporte", 3, false, false, false, false, true, false, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto e = ReporteFacturaVenta::Elegir(c.pedido, c.devolucion, c.nota, c.venezolana, c.comoNE, c.pos,
                                               c.notaPorFactura);
    EXPECT_EQ(e.Imprime, c.imprime);
    // When nothing is to be printed, the type and the report carry no meaning and are not
    // compared.
    if (!c.imprime) continue;
    EXPECT_EQ(e.TipoEmitido, c.emitido);
    EXPECT_EQ(e.Reporte, c.reporte);
  }
  EXPECT_EQ(PermisosDocumentoVenta::NombreTipoDocumento(1), QStringLiteral("Nota de Entrega"));
  EXPECT_EQ(PermisosDocumentoVenta::NombreTipoDocumento(6), QStringLiteral("Nota de Crédito"));
  EXPECT_TRUE(PermisosDocumentoVenta::NombreTipoDocumento(3).isEmpty());
}

// Three sales serve all the tests: 1 for an identified customer, 2 for the customer DEF, and 3
// with a negative total, which is treated as a return.
class Impresion : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {
             "INSERT INTO Clientes (idCliente) VALUES ('CLI1')",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (1, 'CLI1', 100)",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (2, 'DEF', 100)",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (3, 'CLI1', -40)",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
  }
  // Prints with a numbering step that always succeeds and notes the type it was given, so an empty
  // numerados means the route stopped before numbering. tipo is a reference because the route
  // writes back the kind it issued.
  bool imprimir(qint32 idVenta, qint32& tipo, bool devolucion = false, bool afectada = true) {
    ReporteFacturaVenta::Venta v;
    v.idVenta = idVenta;
    v.EsDevolucion = devolucion;
    v.TieneVentaAfectada = afectada;
    return ReporteFacturaVenta(db_).Imprimir(v, tipo, false, true, false, [this](qint32 t) {
      numerados.push_back(t);
      return true;
    });
  }
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  Instalado<IServicioReportes, ServicioReportesGrabado> reportes_;
  MensajesGuionados mensajes_;
  std::vector<qint32> numerados;
};

// Right 174 covers the invoice and the debit note, 409 the credit note. An invoice requested for a
// negative sale also needs 409, so the sign of the total decides and not only the type. A sale
// that does not exist is refused even with both rights.
TEST_P(Impresion, SinElDerechoNiUnClienteIdentificadoRecibeFacturaNiNotaDeCredito) {
  PermisosDocumentoVenta permisos(db_);
  struct Caso {
    const char* nombre;
    qint32 tipo, idVenta;
    std::set<qint32> concedidos;
    bool esperado;
  };
  const Caso casos[] = {
      {"factura sin 174, cliente identificado", 0, 1, {409}, false},
      {"factura sin 174, cliente DEF", 0, 2, {409}, false},
      {"factura con 174", 0, 1, {174}, true},
      {"la venta negativa pide 409", 0, 3, {174}, false},
      {"la venta negativa con 409", 0, 3, {409}, true},
      {"nota de credito sin venta pide 409", 6, 0, {174}, false},
      // A debit note is the invoice of a note: issued under the invoice's
      // right, not under one nobody holds.
      {"nota de debito con 174", 5, 0, {174}, true},
      {"nota de debito sin 174", 5, 0, {409}, false},
      {"venta inexistente", 0, 99, {174, 409}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    seguridad_->concedidos = c.concedidos;
    EXPECT_EQ(permisos.PermisoEmitirDocumentoVenta(c.tipo, c.idVenta), c.esperado);
  }
}

// The refusal comes before the numbering, so no number is used up. The customer DEF gets a message
// of its own, and the quotation is refused although the rights 281 and 283 next to its own are
// granted.
TEST_P(Impresion, UnDerechoNegadoNoNumeraNiImprimeYDiceElPorque) {
  struct Caso {
    const char* nombre;
    qint32 idVenta;
    qint32 tipo;
    std::set<qint32> concedidos;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"factura de cliente identificado sin 174", 1, 0, {}, "No tiene autorización para imprimir este documento"},
      {"factura de DEF sin 174", 2, 0, {}, "Sólo se permite emitir factura a un cliente válido diferente a DEF"},
      {"presupuesto sin 282", 1, 2, {174, 281, 283}, "No tiene autorización para imprimir este documento"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    seguridad_->concedidos = c.concedidos;
    mensajes_.limpiar();
    // A copy, because the route may write to it; after a refusal it must still hold the type asked
    // for.
    qint32 tipo = c.tipo;
    EXPECT_FALSE(imprimir(c.idVenta, tipo));
    EXPECT_EQ(tipo, c.tipo);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje));
  }
  // Neither list is cleared inside the loop, so this covers all the cases together.
  EXPECT_TRUE(numerados.empty());
  EXPECT_TRUE(reportes_->corridos.empty());
}

TEST_P(Impresion, UnaDevolucionSeEmiteComoNotaDeCreditoConSuFacturaAfectada) {
  // The right is granted from the start, so the first refusal can only come from the missing
  // affected invoice.
  seguridad_->concedidos = {409};
  qint32 tipo = 0;
  // Without the invoice it affects nothing is numbered, silently.
  EXPECT_FALSE(imprimir(3, tipo, true, false));
  EXPECT_TRUE(numerados.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  EXPECT_TRUE(imprimir(3, tipo, true, true));
  // The caller asked for 0 and gets back 6. The numbering and the report's parameters must carry
  // that same 6, or the number and the printed document would be of different kinds.
  EXPECT_EQ(tipo, 6);
  EXPECT_EQ(numerados, std::vector<qint32>{6});
  ASSERT_EQ(reportes_->corridos.size(), 1u);
  const auto& s = reportes_->corridos[0];
  EXPECT_EQ(s.Numero, 1);
  EXPECT_EQ(ValoresReporte(s.Parametros),
            (QStringList{"idVenta:Entero=3", "MonedaExtranjera:Indicador=0", "TipoEmitido:Entero=6"}));
}

// Once numbered the route adds the report's own values (the document's tax
// columns); a failure there prints nothing, and the values it wrote reach
// the report otherwise.
TEST_P(Impresion, LoQueSeCompletaTrasNumerarLlegaAlReporte) {
  seguridad_->concedidos = {174};
  struct Caso {
    const char* nombre;
    bool completa;
    size_t corridos;
  };
  // The second case numbers the document and then fails to complete it, so the number is taken
  // although nothing is printed.
  for (const Caso& c : {Caso{"completa", true, 1}, Caso{"falla", false, 0}}) {
    SCOPED_TRACE(c.nombre);
    reportes_->corridos.clear();
    numerados.clear();
    std::vector<qint32> completados;
    ReporteFacturaVenta::Venta v;
    v.idVenta = 1;
    qint32 tipo = 0;
    // Two steps are passed in: the first assigns the number, the second fills in the report's
    // values. The report runs only after both have returned true.
    const bool impreso = ReporteFacturaVenta(db_).Imprimir(
        v, tipo, false, false, false,
        [this](qint32 t) {
          numerados.push_back(t);
          return true;
        },
        [&](qint32 t, ParametrosReporte& p) {
          // The numbering must already have happened, exactly once and with this same type, when
          // the values are asked for.
          EXPECT_EQ(numerados, std::vector<qint32>{t}) << "after the numbering";
          completados.push_back(t);
          p.ColumnaConstante(QStringLiteral("cpoIMPUESTO_BI_001"), QVariant::fromValue(Monto(100)));
          return c.completa;
        });
    EXPECT_EQ(impreso, c.completa);
    // Called once in both cases, so in the failing one the print was stopped by its result and not
    // by skipping it.
    EXPECT_EQ(completados, std::vector<qint32>{0});
    ASSERT_EQ(reportes_->corridos.size(), c.corridos);
    if (!c.corridos) continue;
    const auto columnas = reportes_->corridos[0].Parametros.ColumnasConstantes();
    ASSERT_EQ(columnas.size(), 1);
    EXPECT_EQ(columnas[0].first, QStringLiteral("cpoIMPUESTO_BI_001"));
    EXPECT_EQ(columnas[0].second.value<Monto>(), Monto(100));
    // The till flag is false here, so the invoice goes to report 19 and not to 1.
    EXPECT_EQ(reportes_->corridos[0].Numero, 19);
  }
}

}  // namespace

// Instantiates the fixture's TEST_P cases; the table of kinds and reports needs no database and
// stays a plain TEST.
VELMORA_EN_CADA_MOTOR(Impresion);
