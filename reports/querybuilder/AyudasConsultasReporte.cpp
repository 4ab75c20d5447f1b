/*
 * Composes SQL fragments for report queries, reads a few values and puts yes/no questions to the
 * user. Names that enter the SQL text are checked against a pattern first, while values travel
 * beside the fragment in Valores, in the order of their question marks; the company columns are
 * the exception, written as literals. CondicionCajaVentas and CondicionRangoItems only add
 * connectors to what CajaVentas and RangoItems return, so a change to a test belongs in the latter
 * two. Database, dialect and application are fetched from reportes_ on each call and may be null,
 * which the methods answer with an empty result, a No or a default. Both questions pass through
 * Preguntar.
 */
#include "AyudasConsultasReporte.h"

#include <QDebug>
#include <QRegularExpression>

#include <stdexcept>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "IInfoFiscalCliente.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "companias/FormatoNumeroDocumento.h"
#include "dialogs/FiltroItems.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/RedondeosImpresoraFiscal.h"
#include "texto/FuncionesTexto.h"
#include "typeDatosCompania.h"

namespace {

constexpr int kCadenaSerialesCompletos = 36744;
constexpr int kCadenaListaPrecios = 36657;

// A column of the caller's query: a name, or an alias and a name.
void ExigirColumna(const QString& columna) {
  // One dot at most: "idVenta" and "Ventas.idVenta" match, "a.b.c" and "Ventas idVenta" do not.
  // Each part holds up to 64 characters and cannot start with a digit. The pattern is static, so
  // it is built once and shared by later calls.
  static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}(\\.[A-Za-z_][A-Za-z0-9_]{0,63})?$"));
  if (!forma.match(columna).hasMatch())
    throw std::invalid_argument("columna no admitida en un fragmento de reporte: " + columna.toStdString());
}

// Stricter than ExigirColumna: no dot is admitted, because the callers append ".idItem" or
// ".idPagoCuenta" to the alias themselves.
void ExigirAlias(const QString& alias) {
  static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
  if (!forma.match(alias).hasMatch())
    throw std::invalid_argument("alias no admitido en un fragmento de reporte: " + alias.toStdString());
}

// The value Strg would write (trimmed, a blank one as NULL), to bind.
QVariant Valor(const clsSQLSyntaxEngine* sintaxis, const QString& texto) {
  // Without a dialect the same rule is applied by hand: "  A1 " is bound as "A1", and a text of
  // blanks as a NULL that still has the string type.
  if (sintaxis) return sintaxis->ValorStrg(texto, true);
  const QString t = texto.trimmed();
  return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// The text goes into the SQL as it is, so it must be a literal of the dialect; "0" serves when
// there is none.
QString Falso(const clsSQLSyntaxEngine* sintaxis) { return sintaxis ? sintaxis->sFalse() : QStringLiteral("0"); }

}  // namespace

// Only a reference is kept, so the report service must outlive this object.
AyudasConsultasReporte::AyudasConsultasReporte(clsZelReportes& reportes) : reportes_(reportes) {}

bool AyudasConsultasReporte::Preguntar(const QString& texto, int estilo, const QString& titulo) const {
  if (reportes_.ModoExpreso()) {
    qWarning().noquote() << "reportes (expreso): se responde No a" << texto;
    return false;
  }
  // A message box waits as long as the user does, and an open transaction would wait with it. The
  // question is logged so that the assumed No can be traced.
  if (const clsDB* db = reportes_.DB(); db && db->NivelTransaccion() > 0) {
    qWarning().noquote() << "reportes: no se pregunta con una transacción abierta:" << texto;
    return false;
  }
  // Only an explicit Yes gives true; every other way of leaving the box counts as No.
  return ServicioMensajes::MsgBox(texto, estilo, titulo) == vb::Yes;
}

FragmentoConsultaReporte AyudasConsultasReporte::CondicionCajaVentas(const QString& idCaja,
                                                                     const QString& campo) const {
  FragmentoConsultaReporte f = CajaVentas(idCaja, campo);
  // The connector is added only to a fragment that has text. An empty one stays empty, so the
  // caller can append the result without testing it and no dangling AND appears.
  if (!f.Vacio()) f.SQL = QStringLiteral(" AND ") + f.SQL + u' ';
  return f;
}

FragmentoConsultaReporte AyudasConsultasReporte::CajaVentas(const QString& idCaja, const QString& campo) const {
  // The name is checked before the register is looked at, so a wrong column name throws even in a
  // report run without a register.
  ExigirColumna(campo);
  FragmentoConsultaReporte f;
  if (idCaja.isEmpty()) return f;
  const clsSQLSyntaxEngine* sintaxis = reportes_.Sintaxis();
  // The subquery's own alias keeps its columns apart from the caller's.
  f.SQL = campo + QStringLiteral(" IN (SELECT MCV.idVenta FROM MovimientoCaja MCV WHERE MCV.Anulado = ") +
          Falso(sintaxis) + QStringLiteral(" AND MCV.idCaja = ?)");
  // The fragment has a single question mark and this is its value; a mark added to the text above
  // needs its value here in the same position.
  f.Valores << Valor(sintaxis, idCaja);
  return f;
}

void AyudasConsultasReporte::CondicionRangoItems(const FiltroItems& filtro, FragmentoConsultaReporte& condicion,
                                                 QString& conector, const QString& tabla) const {
  // Each piece enclosed as the report service encloses a condition: " (",
  // the piece, ") ".
  for (const FragmentoConsultaReporte& f : RangoItems(filtro, tabla)) {
    // With conector "WHERE", tabla "MI" and both ends set, the text grows by "WHERE (MI.idItem >=
    // ?) " and then by "AND (MI.idItem <= ?) ". The connector changes inside the loop, so it is
    // right for the second piece and for whatever the caller appends afterwards.
    condicion.SQL += conector + u' ' + f.SQL + u' ';
    // Values are appended in the same pass as their text, which keeps them in step with the marks
    // already in condicion.
    condicion.Valores += f.Valores;
    conector = QStringLiteral("AND");
  }
}

QList<FragmentoConsultaReporte> AyudasConsultasReporte::RangoItems(const FiltroItems& filtro,
                                                                  const QString& tabla) const {
  ExigirAlias(tabla);
  const clsSQLSyntaxEngine* sintaxis = reportes_.Sintaxis();
  QList<FragmentoConsultaReporte> r;
  const auto agregar = [&](const char* operador, const QString& codigo) {
    // A blank end would compare with NULL and list nothing.
    if (codigo.trimmed().isEmpty()) return;
    r.append({QStringLiteral("(") + tabla + QStringLiteral(".idItem ") + QLatin1String(operador) +
                  QStringLiteral(" ?)"),
              {Valor(sintaxis, codigo)}});
  };
  // The flags decide before the codes: when desdeEsPrimero is set, filtro.desde is not looked at.
  // Both ends are inclusive, and the lower one comes first in the list.
  if (!filtro.desdeEsPrimero) agregar(">=", filtro.desde);
  if (!filtro.hastaEsUltimo) agregar("<=", filtro.hasta);
  return r;
}

QString AyudasConsultasReporte::NumeroDocumentoVenta(qint64 idVenta, qint32 tipo) const {
  clsDB* db = reportes_.DB();
  if (!db) return {};
  // A failed query and a sale without such a document both end as an empty text here. A caller
  // that must tell them apart uses LeerNumeroDocumentoVenta directly.
  return LeerNumeroDocumentoVenta(*db, idVenta, tipo).value_or(QString());
}

std::optional<QString> AyudasConsultasReporte::LeerNumeroDocumentoVenta(clsDB& db, qint64 idVenta, qint32 tipo) {
  clsRecordset rs;
  // The first document of the kind when a sale has several.
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT idFactura, Numero, PrefijoNumero FROM Documentos WHERE Tipo = "
                                               "? AND idVenta = ? ORDER BY idFactura"))
           .Abrir(rs, {tipo, idVenta}))
    return std::nullopt;
  // A null text inside a filled optional: the read worked and found nothing, unlike the nullopt
  // above.
  if (rs.Eof()) return QString();
  return FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")), rs.Texto(QStringLiteral("Numero")));
}

QString AyudasConsultasReporte::CondicionUltimoDetallePago(const QString& alias) {
  ExigirAlias(alias);
  // The subquery is tied to the outer row through its idPagoCuenta, and its own alias PCDU keeps
  // the two readings of the table apart. For a payment with detail rows 5, 7 and 9 the condition
  // holds on row 9 alone. An outer alias of PCDU would be hidden by the inner one and break that
  // tie.
  return alias + QStringLiteral(".idPagosCuenta_Detalle = (SELECT MAX(PCDU.idPagosCuenta_Detalle) FROM "
                                "PagosCuenta_Detalle PCDU WHERE PCDU.idPagoCuenta = ") +
         alias + QStringLiteral(".idPagoCuenta)");
}

bool AyudasConsultasReporte::PreguntarSerialesFaltantesCompletos() const {
  // The right is tested first, so a user without it sees no box and gets the same result as
  // answering No.
  if (!reportes_.Permiso337()) return false;
  return Preguntar(CadenasReportes::texto(kCadenaSerialesCompletos), vb::YesNo | vb::Question,
                   reportes_.NombreProducto());
}

QString AyudasConsultasReporte::CamposDatosCompania() const {
  IAplicacion* app = reportes_.Aplicacion();
  const clsSQLSyntaxEngine* sintaxis = reportes_.Sintaxis();
  // Without an application these stay empty, and the columns are still written, with blank values,
  // so the report finds the fields it expects.
  typeDatosCompania c;
  QString pie;
  QString etiqueta;
  if (app) {
    c = app->Compania();
    pie = app->Compania_PieDocumento();
    const std::unique_ptr<IInfoFiscalCliente> info = app->Compania_InfoFiscal();
    etiqueta = EtiquetaIdentificacionFiscal(info.get());
  }
  // The prefix is added only to a real number; otherwise a company without telephones would print
  // a lone "TEL: " instead of a NULL column.
  const QString telefonos = c.Telefonos.isEmpty() ? QString() : QStringLiteral("TEL: ") + c.Telefonos;
  const struct {
    QString valor;
    const char* alias;
  } columnas[] = {
      {c.Descripcion, " cpoDATOSCOMPANIA_NOMBRE, "},
      {c.Direccion, " cpoDATOSCOMPANIA_DIRECCION, "},
      {FuncionesTexto::UnaLinea(pie, QStringLiteral(" ")), " cpoDATOSCOMPANIA_PIEDOCUMENTO, "},
      {c.NombreComercial, " cpoDATOSCOMPANIA_NOMBRECOMERCIAL, "},
      {telefonos, " cpoDATOSCOMPANIA_TELEFONOS, "},
      {etiqueta + QLatin1Char(' ') + c.RIF, " cpoDATOSCOMPANIA_RIF, "},
      {FuncionesTexto::UnaLinea(c.EncabezadoDoc.L1, QStringLiteral(".")), " cpoDATOSCOMPANIA_ENCL1, "},
      {FuncionesTexto::UnaLinea(c.EncabezadoDoc.L2, QStringLiteral(".")), " cpoDATOSCOMPANIA_ENCL2, "},
      {FuncionesTexto::UnaLinea(c.EncabezadoDoc.L3, QStringLiteral(".")), " cpoDATOSCOMPANIA_ENCL3, "},
      {etiqueta, " cpoCOMPANIA_ETIQUETA_RIF, "},
  };
  // Literals cannot be written without a dialect, so the whole list is left out rather than a part
  // of it.
  if (!sintaxis) return {};
  QString f;
  for (const auto& col : columnas) {
    // Each alias text brings its leading blank and its closing ", ", so value and alias are simply
    // joined. The caller must put at least one more select item after the last.
    f += sintaxis->Strg(col.valor, true);
    f += QLatin1String(col.alias);
  }
  return f;
}

QString AyudasConsultasReporte::EtiquetaIdentificacionFiscal(const IInfoFiscalCliente* infoFiscal) {
  return infoFiscal ? infoFiscal->EtiquetaIdentificacionFiscal() : QString();
}

bool AyudasConsultasReporte::PreguntarRedondeosImpresoraFiscal(const FragmentoConsultaReporte& condicion) const {
  clsDB* db = reportes_.DB();
  if (!db) return false;
  // A row's tax rounding is nearly always there (the class's own cents):
  // the rows are read until one shows a printer's.
  QString sql = QStringLiteral("SELECT ") + RedondeosImpresoraFiscal::Columnas() +
                QStringLiteral(" FROM Ventas_Impuestos VI INNER JOIN Ventas ON (VI.idVenta = Ventas.idVenta");
  // No condition selects every sale rather than breaking the statement.
  if (!condicion.SQL.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + condicion.SQL + QStringLiteral(")");
  // This closes the parenthesis opened after ON. The caller's condition sits inside the join
  // condition, which for an inner join selects the same rows as a WHERE would, and its own
  // parentheses keep an OR in it from escaping the idVenta test.
  sql += QStringLiteral(") WHERE ") + RedondeosImpresoraFiscal::ConAlgunRedondeo();
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, sql, condicion.Valores) || !RedondeosImpresoraFiscal::Sumar(rs, true).alguno) return false;
  // The recordset is finished before the question, so no open result hangs on the connection while
  // the user decides.
  rs.Close();
  return Preguntar(QStringLiteral("¿Desea tomar en cuenta los redondeos causados por la impresora fiscal?"),
                   vb::YesNo | vb::Question, QStringLiteral("Impresora fiscal"));
}

QString AyudasConsultasReporte::SeleccionarListaPrecios() const {
  IAplicacion* app = reportes_.Aplicacion();
  if (!app) return {};
  QString codigo;
  // The chosen code comes back through the first argument and counts only when the call returns
  // true; on false it is dropped and the result is empty.
  if (!app->Ficha_FormPedirElemento(codigo, QStringLiteral("idLista"),
                                    QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = ") +
                                        Falso(reportes_.Sintaxis()),
                                    CadenasReportes::texto(kCadenaListaPrecios), false, QString(), false, true))
    return {};
  return codigo;
}

QString AyudasConsultasReporte::TituloDocumentoVenta(qint32 tipo, const IInfoFiscalCliente* infoFiscal) {
  // Takes the title as a pointer to member, so the test for a missing infoFiscal stands in one
  // place. Without it, each kind listed below gives an empty title, while the default text still
  // appears.
  const auto de = [infoFiscal](QString (IInfoFiscalCliente::*titulo)() const) {
    return infoFiscal ? (infoFiscal->*titulo)() : QString();
  };
  switch (tipo) {
    case 0: return de(&IInfoFiscalCliente::TituloDocumentoFactura);
    case 1: return de(&IInfoFiscalCliente::TituloDocumentoNE);
    case 2: return de(&IInfoFiscalCliente::TituloDocumentoPresupuesto);
    case 4: return de(&IInfoFiscalCliente::TituloDocumentoPedido);
    case 5:
    case 7: return de(&IInfoFiscalCliente::TituloDocumentoNotaDebito);
    case 6:
    case 8: return de(&IInfoFiscalCliente::TituloDocumentoNotaCredito);
    // Kind 3 has no case of its own and lands here, together with negative and unknown kinds.
    default: return QStringLiteral("Nota de Venta");
  }
}

bool AyudasConsultasReporte::UbicarTablaRenglones(const QString& tabla, const QString& campoClave, qint64 idDocumento,
                                                  QString& tablaMovimientos, QString& sufijo) {
  Q_UNUSED(tabla);
  Q_UNUSED(campoClave);
  Q_UNUSED(idDocumento);
  tablaMovimientos = QStringLiteral("MovimientoInventario_A");
  sufijo = QStringLiteral("_A");
  return true;
}
