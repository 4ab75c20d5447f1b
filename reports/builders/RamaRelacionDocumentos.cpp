/*
 * Lists the sales documents of one kind and period. Preparar asks for the kind and then the
 * period, and Consulta composes the query from the answers and the current company's code. The
 * option number links the steps: TipoDocumento turns it into the stored value to filter by, and
 * TextoOpcion gives the wording used both in the prompt and in the filter text.
 */
#include "RamaRelacionDocumentos.h"

#include <memory>

#include <QVariant>

#include "CadenasReportes.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte3.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

// "¿Qué documento desea mostrar?" and the four kinds offered, from
// "Notas de Entrega" on.
constexpr int kCadenaPregunta = 36686;
// The four texts have consecutive ids, so option 1 reads 36682 and option 4 reads 36685.
// TextoOpcion relies on that.
constexpr int kCadenaPrimeraOpcion = 36682;
constexpr qint32 kOpciones = 4;
const QString kCRLF = QStringLiteral("\r\n");

}  // namespace

qint32 RamaRelacionDocumentos::TipoDocumento(qint32 opcion) {
  // The stored values do not run in step with the options: option 3 is 4 and option 4 is 6, so the
  // option must not be bound directly.
  switch (opcion) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 4;
    case 4:
      return 6;
    default:
      return 0;
  }
}

QString RamaRelacionDocumentos::TextoOpcion(qint32 opcion) {
  // Outside the range, the sum below would pick a text that belongs to something else, such as the
  // question itself at option 5.
  if (opcion < 1 || opcion > kOpciones) return {};
  return CadenasReportes::texto(kCadenaPrimeraOpcion + opcion - 1);
}

void RamaRelacionDocumentos::Consulta(const clsSQLSyntaxEngine& s, const QString& compania, qint32 tipo,
                                      const QDateTime& desde, const QDateTime& hasta, ConsultaListadoReporte& q) {
  const QString anulada = QStringLiteral("Ventas.Anulado = ") + s.sTrue();
  // Wraps an amount so that an annulled sale yields 0. With a subtotal of 100 and discounts of 10
  // and 5, the base is 85, or 0 once annulled.
  const auto importe = [&](const QString& valor) { return s.sIIF(anulada, QStringLiteral("0"), valor); };
  const QString numero =
      FormatoNumeroDocumento::SQL(s, QStringLiteral("Documentos.PrefijoNumero"), QStringLiteral("Documentos.Numero"));
  q << QStringLiteral("SELECT Documentos.Fecha AS cpoFECHA, Clientes.Descripcion AS cpoCLIENTEDESCRIPCION, "
                      "Clientes.RIF as cpoCLIENTERIF, ") +
           numero + QStringLiteral(" AS cpoDOCUMENTO, ") +
           importe(QStringLiteral("(Ventas.SubTotal - Ventas.Descuentos - Ventas.OtroDescuento)")) +
           QStringLiteral(" AS cpoBASEIMPONIBLE, ") + importe(QStringLiteral("Ventas.Impuestos")) +
           QStringLiteral(" AS cpoIMPUESTOS, ") + importe(QStringLiteral("Ventas.GranTotal")) +
           QStringLiteral(" AS cpoGRANTOTAL, ") + s.sIIF(anulada, s.Strg(QStringLiteral("ANUL")), QStringLiteral("NULL")) +
           QStringLiteral(" AS cpoANULADO, ") + s.sIIF(anulada, QStringLiteral("1"), QStringLiteral("0")) +
           QStringLiteral(" AS cpoANULADOCUENTA ");
  // The inner join gives one row per document, so a sale with two of the kind appears twice. A
  // document whose customer is not found still shows, without name or RIF.
  q << QStringLiteral("FROM (Ventas INNER JOIN Documentos ON Ventas.idVenta = Documentos.idVenta) LEFT JOIN Clientes "
                      "ON Ventas.idCliente = Clientes.idCliente");
  // The program's current company, not the report's: a blank code is no
  // company, and matches no sale.
  q.Condicion(QStringLiteral("Ventas.idCompania = ?"),
              {compania.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(compania)});
  // Annulment is not filtered here: a realised sale annulled later stays in the list, with its
  // mark.
  q.Condicion(QStringLiteral("Ventas.VentaRealizada = ") + s.sTrue());
  q.Condicion(QStringLiteral("( Documentos.Tipo = ? )"), {tipo});
  q.CondicionPeriodo(QStringLiteral("Documentos.Fecha"), desde, hasta);
  // idFactura settles the order of documents that share both date and number.
  q << QStringLiteral(" ORDER BY Documentos.Fecha ASC, Documentos.Numero ASC, Documentos.idFactura ASC");
}

bool RamaRelacionDocumentos::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // 1. The kind; an unattended run lists the delivery notes.
  const bool expreso = c.Expreso || reportes.ModoExpreso();
  // The run's own flag or that of the reports object is enough to skip the prompt and take option
  // 1.
  const qint32 opcion =
      expreso ? 1
              : DialogosInstalados::PromptOpciones(false, kOpciones, 1, CadenasReportes::texto(kCadenaPregunta),
                                                   TextoOpcion(1), TextoOpcion(2), TextoOpcion(3), TextoOpcion(4));
  // The prompt answers one of its options or 0; anything else is no kind.
  if (opcion < 1 || opcion > kOpciones) return false;

  // 2. The period of the document's date.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  if (!intervalos) return false;
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("Documentos.Fecha"), condicionDialogo, descriptor, {}, 0, {},
                                     desde, hasta, false, false))
    return false;
  // Both ends of the period are required, even when the form was accepted.
  if (!desde.isValid() || !hasta.isValid()) return false;

  ConsultaListadoReporte q;
  // The option was checked above, so TipoDocumento cannot give its 0 here.
  Consulta(*s, llamada.Preludio().CodigoCompania, TipoDocumento(opcion), desde, hasta, q);
  c.DescripcionFiltro = TextoOpcion(opcion) + kCRLF + descriptor;
  q.Entregar(c);
  return true;
}

namespace {
// Key 5 of builder III.
const RegistroRamaReporte3 g_registro({RamaRelacionDocumentos::kRelacion}, std::make_shared<RamaRelacionDocumentos>());
}  // namespace
