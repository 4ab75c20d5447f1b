/*
 * Turns a menu index or key code into a kind of search, and that kind into the SQL text that finds
 * stored orders. TipoCompleta and TipoSimplificada number their menus differently, so a window
 * must use its own before calling Consulta with the order shown and the values already asked.
 * Consulta asks the database whether the histories table exists but does not run the query it
 * returns. Anterior and Siguiente take a short path that yields one row, while the other kinds
 * share one column list and differ in their filter.
 */
#include "ordenes/BuscadorServicios.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The reference of PageUp and PageDown when no order is shown: above every
// number, so the previous order is the newest and there is no next one.
constexpr qint32 kSinReferencia = 999999999;

}  // namespace

BuscadorServicios::BuscadorServicios(clsDB& db) : db_(db) {}

// The same index can mean something else in TipoSimplificada: 12 is ADomicilio here and
// InsumosPorDefinir there. A menu item that moves needs its case moved with it.
std::optional<BusquedaServicio> BuscadorServicios::TipoCompleta(qint32 tipo) {
  using B = BusquedaServicio;
  switch (tipo) {
    case 10: return B::Todos;
    case 12: return B::ADomicilio;
    case 13: return B::NoADomicilio;
    case 15: return B::InsumosPorDefinir;
    case 16: return B::PorCliente;
    case 18: return B::PorAbrir;
    case 19: return B::PorCerrar;
    case 21: return B::CerradosPorFacturar;
    case 22: return B::Facturados;
    case 24: return B::FinanciadosCliente;
    // The menu item of this index is a separator: only the preset opener
    // passes it.
    case 25: return B::FinanciadosPreset;
    case 26: return B::PorNumero;
    case 28: return B::PorFactura;
    case 29: return B::PorVenta;
    case 41: return B::ClientePaciente;
    case 42: return B::PorDetalle;
    case -10: return B::Anterior;
    case -11: return B::Siguiente;
    default: return std::nullopt;  // separators 11, 14, 17, 20, 23, 27 and unknown kinds
  }
}

// This menu lacks the home service searches, so the later kinds sit at lower indexes: PorCliente
// is 13 here against 16 in the full window. The codes -10 and -11 mean the same in both.
std::optional<BusquedaServicio> BuscadorServicios::TipoSimplificada(qint32 tipo) {
  using B = BusquedaServicio;
  switch (tipo) {
    case 10: return B::Todos;
    case 12: return B::InsumosPorDefinir;
    case 13: return B::PorCliente;
    case 15: return B::PorAbrir;
    case 16: return B::PorCerrar;
    case 18: return B::CerradosPorFacturar;
    case 19: return B::Facturados;
    case 21: return B::FinanciadosCliente;
    case 22: return B::FinanciadosPreset;
    case -10: return B::Anterior;
    case -11: return B::Siguiente;
    default: return std::nullopt;  // separators 11, 14, 17, 20 and unknown kinds
  }
}

QString BuscadorServicios::Consulta(BusquedaServicio b, const ContextoBusquedaServicio& ctx) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  using B = BusquedaServicio;

  if (b == B::Anterior || b == B::Siguiente) {
    const qint32 referencia = ctx.numeroActual > 0 ? ctx.numeroActual : kSinReferencia;
    const bool anterior = b == B::Anterior;
    // The sort direction has to follow the comparison. With order 120 shown, Anterior takes the
    // numbers below 120 sorted downwards, so the single row kept is 119 or the next lower one that
    // exists; sorted upwards it would jump to the oldest order.
    const QString sql = QStringLiteral("SELECT O.idOrden, O.idOrden AS ") + s.nC(QStringLiteral("Codigo")) +
                        QStringLiteral(" FROM OrdenServicios AS O WHERE O.idOrden ") +
                        (anterior ? QStringLiteral("< ") : QStringLiteral("> ")) + QString::number(referencia) +
                        QStringLiteral(" ORDER BY O.idOrden ") +
                        (anterior ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    return s.LimitarRegistrosSQL(1, sql);
  }

  const QString verdadero = s.sTrue();
  // "Si" when the flag is set, Null (shown empty) otherwise.
  auto siNo = [&](const char* campo, const char* alias) {
    return s.CampoSiNo(QString::fromLatin1(campo), QStringLiteral("AS ") + s.nC(QString::fromLatin1(alias)));
  };
  auto marca = [&](const char* campo, const char* alias) {
    return s.sIIF(QString::fromLatin1(campo) + QStringLiteral(" = ") + verdadero, s.Strg(QStringLiteral("Si")),
                  QStringLiteral("NULL"), QStringLiteral("AS ") + s.nC(QString::fromLatin1(alias)));
  };
  // The clinic's histories come with the clinic; without them no order
  // shows a history.
  const bool conHistorias = db_.ExisteTabla(QStringLiteral("ServiciosHistorias"));

  QString sql = QStringLiteral("SELECT O.idOrden, O.idOrden AS ") + s.nC(QStringLiteral("Codigo")) +
                QStringLiteral(", O.CodigoDia AS Numero, ");
  if (ctx.conCorrelativo) sql += QStringLiteral("O.Correlativo, ");
  sql += QStringLiteral("O.idCliente AS ") + s.nC(QStringLiteral("Cliente")) + QStringLiteral(", C.Descripcion AS ") +
         s.nC(QStringLiteral("Nombre")) + QStringLiteral(", O.idPaciente AS Paciente, ") +
         (conHistorias ? QStringLiteral("H.idHistoria") : QStringLiteral("NULL")) +
         QStringLiteral(" AS Historia, O.FechaCreacion AS ") + s.nC(QStringLiteral("Fecha")) +
         QStringLiteral(", O.idVenta AS ") + s.nC(QStringLiteral("Venta")) + QStringLiteral(", ") +
         siNo("O.DesdeVenta", "Desde Venta") + QStringLiteral(", ") + marca("O.Abierto", "Abierto") +
         QStringLiteral(", ") + marca("O.Cerrado", "Cerrado") + QStringLiteral(", ") +
         siNo("O.TieneInsumosCostoCero", "Costos por Definir") + QStringLiteral(", ") +
         siNo("O.TieneVariasCuotas", "Financiado") + QStringLiteral(", ") +
         siNo("O.TieneCuotasFacturadas", "Cuotas Facturadas") + QStringLiteral(", ") +
         siNo("O.TieneCuotasAbonadas", "Cuotas Abonadas") +
         QStringLiteral(" FROM OrdenServicios O LEFT JOIN Clientes C ON O.idCliente = C.idCliente");
  // This join and the H.idHistoria column above depend on the same flag, since naming H without
  // the join would make the query fail. The active test sits in the ON clause, so an order whose
  // history is inactive stays listed with a Null history.
  if (conHistorias)
    sql += QStringLiteral(" LEFT JOIN ServiciosHistorias H ON (O.Historia = H.CodigoHistoria AND H.Activa = ") +
           verdadero + u')';

  // Codes the user chose or the opener preset: literals of the dialect, an
  // empty one as Null, so that it matches nothing.
  const QString cliente = s.Strg(ctx.idCliente);
  const QString paciente = s.Strg(ctx.idPaciente);
  const QString numero = QString::number(ctx.numero);
  QString condicion;
  switch (b) {
    case B::Todos:
      break;
    case B::ADomicilio:
      condicion = QStringLiteral("O.ADomicilio <> 0");
      break;
    case B::NoADomicilio:
      condicion = QStringLiteral("O.ADomicilio = 0");
      break;
    case B::InsumosPorDefinir:
      condicion = QStringLiteral("O.TieneInsumosCostoCero = ") + verdadero;
      break;
    case B::PorCliente:
      condicion = QStringLiteral("O.idCliente = ") + cliente;
      break;
    case B::PorAbrir:
      // The IS NULL part is needed because comparing Null with <> is not true in SQL, and an order
      // never marked would drop out of the list.
      condicion = QStringLiteral("(O.Abierto <> ") + verdadero + QStringLiteral(" OR O.Abierto IS NULL)");
      break;
    case B::PorCerrar:
      condicion = QStringLiteral("O.Abierto = ") + verdadero + QStringLiteral(" AND (O.Cerrado <> ") + verdadero +
                  QStringLiteral(" OR O.Cerrado IS NULL)");
      break;
    case B::CerradosPorFacturar:
      condicion = QStringLiteral("O.Cerrado = ") + verdadero + QStringLiteral(" AND O.idVenta IS NULL");
      break;
    case B::Facturados:
      // With CerradosPorFacturar this splits the closed orders by whether they have a sale; an
      // order with a sale that is not closed appears in neither.
      condicion = QStringLiteral("O.Cerrado = ") + verdadero + QStringLiteral(" AND O.idVenta IS NOT NULL");
      break;
    case B::FinanciadosCliente:
      condicion = QStringLiteral("O.idCliente = ") + cliente + QStringLiteral(" AND O.TieneVariasCuotas = ") +
                  verdadero;
      break;
    case B::FinanciadosPreset:
      condicion = QStringLiteral("O.idCliente = ") + cliente + QStringLiteral(" AND O.idPaciente = ") + paciente +
                  QStringLiteral(" AND O.TieneVariasCuotas = ") + verdadero;
      break;
    case B::PorNumero:
      condicion = QStringLiteral("O.idOrden = ") + numero;
      break;
    case B::PorFactura:
      // The invoice number is in Documentos, so this kind filters through an inner join and leaves
      // condicion empty. The join has to be appended here, before a WHERE could follow.
      sql += QStringLiteral(" INNER JOIN Documentos D1 ON (D1.idVenta = O.idVenta AND D1.Numero = ") + numero +
             u')';
      break;
    case B::PorVenta:
      condicion = QStringLiteral("O.idVenta = ") + numero;
      break;
    case B::ClientePaciente:
      // Without the parentheses AND would bind first, and orders without a patient would be listed
      // for every customer.
      condicion = QStringLiteral("O.idCliente = ") + cliente + QStringLiteral(" AND (O.idPaciente = ") + paciente +
                  QStringLiteral(" OR O.idPaciente IS NULL)");
      break;
    case B::PorDetalle:
      // With no order picked, 0=1 still gives a valid query with the usual columns and no rows.
      condicion = ctx.numero > 0 ? QStringLiteral("O.idOrden = ") + numero : QStringLiteral("0=1");
      break;
    // Both kinds have already returned above; listing them keeps the switch covering the whole
    // enum.
    case B::Anterior:
    case B::Siguiente:
      break;
  }
  if (!condicion.isEmpty()) sql += QStringLiteral(" WHERE ") + condicion;
  return sql + QStringLiteral(" ORDER BY O.idOrden DESC");
}
