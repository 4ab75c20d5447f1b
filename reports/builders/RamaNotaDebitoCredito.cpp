/*
 * Prints one debit or credit note from a ledger row, its document and its customer or supplier.
 * Preparar validates the caller's parameters, gathers them in a Datos together with the amount in
 * words, the title and the labels, and Consulta turns that Datos into a single SELECT. Much of the
 * row is constant: the texts, the total and the tax columns are written as literals through
 * Literal and the dialect's own helpers, while the ledger id and the document kind are bound. No
 * dialog is opened, so a missing or mistyped kind or amount stops the report with a reason.
 */
#include "RamaNotaDebitoCredito.h"

#include <QStringList>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "IInfoFiscalCliente.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/FuncionesVuzazir.h"
#include "engine/clsZelReportes.h"
#include "numeros/TasaImpuesto.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kIdMovimiento = QStringLiteral("idMovimientoCuenta");
const QString kDeFactura = QStringLiteral("DeFactura");
const QString kImporte = QStringLiteral("Importe");
const QString kTipo = QStringLiteral("TipoNota");
const QString kActor = QStringLiteral("TipoActor");
// Keys of the two total labels, looked up through CadenasReportes when the note is prepared.
constexpr qint32 kCadenaNeto = 45220;
constexpr qint32 kCadenaTotalGeneral = 45221;

// The note's own columns: a constant column of the caller never repeats
// one of them.
const QStringList& Propias() {
  // Keep this in step with the aliases Consulta writes: one added there and not here could appear
  // twice in the row if the caller also sends it.
  static const QStringList p{
      "cpoCODIGOCLIENTE",        "cpoLETRASTOTALGENERAL",       "cpoTITULODOCUMENTO",
      "cpoETIQUETATOTALNETO",    "cpoETIQUETATOTALGENERAL",     "cpoFECHACREACION",
      "cpoDOCUMENTO_NUMERO",     "cpoDOCUMENTO_PREFIJO",        "cpoDOCUMENTO_TEXTO",          "cpo_FECHA",
      "cpo_PIEDOCUMENTO",        "cpoGRANTOTAL",                "cpoHEMOSAFECTADO",
      "cpoCONCEPTO",             "cpoSUBTOTAL",                 "cpo_CLIENTE_NOMBRE",
      "cpoCLIENTE_RIF",          "cpoCLIENTE_REPRESENTANTE",    "cpoCLIENTE_DIRECCION",
      "cpoCLIENTE_TELEFONOS",    "cpoCLIENTE_FAX",              "cpoCLIENTE_DIASDECREDITO",
      "cpoCLIENTE_DIASDETOLERANCIA", "cpoCLIENTE_LIMITEDECREDITO", "cpoCLIENTE_OBSERVACIONES"};
  return p;
}

}  // namespace

// Custom types are matched before the switch because they have no built-in type id to use as a
// case; left to the default they would be written as text.
QString RamaNotaDebitoCredito::Literal(const clsSQLSyntaxEngine& s, const QVariant& valor) {
  // An invalid variant and a null one both become NULL, so the column still exists in the row.
  if (!valor.isValid() || valor.isNull()) return QStringLiteral("NULL");
  const QMetaType t = valor.metaType();
  if (t == QMetaType::fromType<Monto>()) return s.CampoMonedaMoneda(valor.value<Monto>().diezmilesimas());
  if (t == QMetaType::fromType<TasaImpuesto>())
    return ConsultaListadoReporte::LiteralTasa(valor.value<TasaImpuesto>());
  switch (t.id()) {
    case QMetaType::Bool:
      return valor.toBool() ? s.sTrue() : s.sFalse();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QString::number(valor.toLongLong());
    case QMetaType::Double: {
      // An amount handed as a number: exact to the ten-thousandth, never
      // written through a float's text.
      const std::optional<Monto> m = Monto::desdeVariant(valor);
      // A number that cannot be turned into a Monto becomes NULL.
      return m ? s.CampoMonedaMoneda(m->diezmilesimas()) : QStringLiteral("NULL");
    }
    default:
      // Whatever type is left, dates included, goes out as its text in a string literal.
      return s.Strg(valor.toString());
  }
}

void RamaNotaDebitoCredito::Consulta(const clsSQLSyntaxEngine& s, const Datos& d, ConsultaListadoReporte& q) {
  // The actor's table, joined on the ledger row's own column for it.
  const QString a = d.proveedor ? QStringLiteral("Proveedores") : QStringLiteral("Clientes");
  const QString columnaActor = d.proveedor ? QStringLiteral("idProveedor") : QStringLiteral("idCliente");
  // Documentos.idVenta is matched against one of two ledger columns. For row 70 with origin code
  // 15, a note of an invoice looks for document 15 and a note of its own for document 70; the
  // condition on Tipo then settles the kind.
  const QString enlace =
      d.deFactura ? QStringLiteral("MovimientoCuenta.CodigoOrigen") : QStringLiteral("MovimientoCuenta.idMovimientoCuenta");
  // The total is printed unsigned: -250.00 becomes 250.00. Preparar does the same before writing
  // the amount in words, and the two must agree.
  const Monto absoluto = d.importe < Monto() ? -d.importe : d.importe;
  QString sql = QStringLiteral("SELECT ");
  // Each tax column ends in a comma, which is valid because the note's own columns follow. The
  // alias test ignores case, so a caller's "cpograntotal" is dropped in favour of cpoGRANTOTAL.
  for (const auto& [alias, valor] : d.impuestos)
    if (!Propias().contains(alias, Qt::CaseInsensitive))
      sql += Literal(s, valor) + QStringLiteral(" AS ") + alias + QStringLiteral(", ");
  sql += QStringLiteral("MovimientoCuenta.") + columnaActor + QStringLiteral(" AS cpoCODIGOCLIENTE, ");
  sql += s.Strg(d.letras) + QStringLiteral(" AS cpoLETRASTOTALGENERAL, ");
  sql += s.Strg(d.titulo) + QStringLiteral(" AS cpoTITULODOCUMENTO, ");
  sql += s.Strg(d.etiquetaNeto) + QStringLiteral(" AS cpoETIQUETATOTALNETO, ");
  sql += s.Strg(d.etiquetaTotal) + QStringLiteral(" AS cpoETIQUETATOTALGENERAL, ");
  sql += QStringLiteral(
      "MovimientoCuenta.Fecha AS cpoFECHACREACION, Documentos.Numero AS cpoDOCUMENTO_NUMERO, "
      "Documentos.PrefijoNumero AS cpoDOCUMENTO_PREFIJO, Documentos.Fecha AS cpo_FECHA, Documentos.PieDocumento AS "
      "cpo_PIEDOCUMENTO, ");
  sql += FormatoNumeroDocumento::SQL(s, QStringLiteral("Documentos.PrefijoNumero"), QStringLiteral("Documentos.Numero")) +
         QStringLiteral(" AS cpoDOCUMENTO_TEXTO, ");
  // The total comes from the caller's amount, whereas the subtotal below is read from the ledger
  // row's MontoBruto.
  sql += s.CampoMonedaMoneda(absoluto.diezmilesimas()) + QStringLiteral(" AS cpoGRANTOTAL, ");
  sql += s.Strg(d.titulo) + QStringLiteral(" AS cpoHEMOSAFECTADO, ");
  sql += QStringLiteral("MovimientoCuenta.Concepto AS cpoCONCEPTO, ABS(MovimientoCuenta.MontoBruto) AS cpoSUBTOTAL, ");
  // A supplier has no tolerance days, credit limit nor remarks: NULL.
  const struct {
    const char* columna;
    const char* alias;
    bool deProveedor;
  } actor[] = {{"Descripcion", "cpo_CLIENTE_NOMBRE", true},
               {"RIF", "cpoCLIENTE_RIF", true},
               {"Representante", "cpoCLIENTE_REPRESENTANTE", true},
               {"Direccion", "cpoCLIENTE_DIRECCION", true},
               {"Telefonos", "cpoCLIENTE_TELEFONOS", true},
               {"Fax", "cpoCLIENTE_FAX", true},
               {"DiasCredito", "cpoCLIENTE_DIASDECREDITO", true},
               {"DiasTolerancia", "cpoCLIENTE_DIASDETOLERANCIA", false},
               {"LimiteCredito", "cpoCLIENTE_LIMITEDECREDITO", false},
               {"Observaciones", "cpoCLIENTE_OBSERVACIONES", false}};
  QStringList columnas;
  // Both actors yield the same aliases, so the design can use one set of fields. A supplier gives
  // "Proveedores.Fax AS cpoCLIENTE_FAX" but "NULL AS cpoCLIENTE_LIMITEDECREDITO".
  for (const auto& c : actor)
    columnas << (d.proveedor && !c.deProveedor ? QStringLiteral("NULL") : a + u'.' + QLatin1String(c.columna)) +
                    QStringLiteral(" AS ") + QLatin1String(c.alias);
  sql += columnas.join(QStringLiteral(", "));
  // With inner joins, a ledger row whose actor or document is not found gives no row at all.
  sql += QStringLiteral(" FROM (MovimientoCuenta INNER JOIN ") + a + QStringLiteral(" ON MovimientoCuenta.") +
         columnaActor + QStringLiteral(" = ") + a + u'.' + columnaActor +
         QStringLiteral(") INNER JOIN Documentos ON ") + enlace + QStringLiteral(" = Documentos.idVenta");
  q << sql;
  q.Condicion(QStringLiteral("Documentos.Tipo = ?"), {d.tipo});
  q.Condicion(QStringLiteral("MovimientoCuenta.idMovimientoCuenta = ?"), {d.idMovimientoCuenta});
  q << QStringLiteral(" ORDER BY Documentos.idFactura");
}

bool RamaNotaDebitoCredito::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const ParametrosReporte& p = c.Parametros;
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  Datos d;
  if (!llamada.Id(kIdMovimiento, d.idMovimientoCuenta)) return false;
  // Presence and type are both tested before reading, so a kind sent as text is refused rather
  // than converted.
  if (!p.Tiene(kTipo) || p.TipoDe(kTipo) != ParametrosReporte::Tipo::Entero) {
    c.Motivo = QStringLiteral("Falta el tipo de documento de la nota.");
    return false;
  }
  d.tipo = static_cast<qint32>(p.LeerEntero(kTipo));
  // The amount must arrive as an Importe; a plain number under the same key is refused too.
  if (!p.Tiene(kImporte) || p.TipoDe(kImporte) != ParametrosReporte::Tipo::Importe) {
    c.Motivo = QStringLiteral("Falta el monto de la nota.");
    return false;
  }
  d.importe = p.LeerImporte(kImporte);
  // An absent actor means customer, but one sent blank is refused below. Trimming and lower case
  // let " P " count as "p".
  const QString actor = p.Tiene(kActor) ? p.LeerCodigo(kActor).trimmed().toLower() : QStringLiteral("c");
  if (actor != QLatin1String("c") && actor != QLatin1String("p")) {
    // The message quotes the value as the caller sent it, before trimming and lower case.
    c.Motivo = QStringLiteral("Tipo de actor desconocido en la nota: ") + p.LeerCodigo(kActor);
    return false;
  }
  d.proveedor = actor == QLatin1String("p");
  d.deFactura = p.LeerIndicador(kDeFactura);
  d.impuestos = p.ColumnasConstantes();

  IAplicacion* app = llamada.Reportes().Aplicacion();
  const Monto absoluto = d.importe < Monto() ? -d.importe : d.importe;
  d.letras = FuncionesVuzazir::CifraEnLetrasMoneda(app, absoluto, true);
  // The application may be null here; the title is then chosen without fiscal data. The pointer
  // owns the object and only lends it to the next call.
  std::unique_ptr<IInfoFiscalCliente> info = app ? app->Compania_InfoFiscal() : nullptr;
  d.titulo = AyudasConsultasReporte::TituloDocumentoVenta(d.tipo, info.get());
  d.etiquetaNeto = CadenasReportes::texto(kCadenaNeto);
  d.etiquetaTotal = CadenasReportes::texto(kCadenaTotalGeneral);

  // The company label shows on a note of its own, not on one of an invoice.
  ConsultaListadoReporte::Visible(c.Diseno, QStringLiteral("lblCompania"), !d.deFactura);
  ConsultaListadoReporte q;
  // Everything in d must be filled by now, since Consulta copies the words, title and labels into
  // the SQL text.
  Consulta(*s, d, q);
  q.Entregar(c);
  return true;
}

namespace {
// Entry 5 of builder II.
const RegistroRamaReporte2 g_registro({RamaNotaDebitoCredito::kNota}, std::make_shared<RamaNotaDebitoCredito>());
}  // namespace
