/*
 * Prepares two reports: a price list with tax and margins, whose SQL is built here, and a listing
 * of serials, whose query comes from RamaListadoSeriales. Preparar tells them apart by the report
 * key and handles the serials first, returning before the database and tax rate are needed.
 * Neither path asks the user anything: filters and caption text are read from the run's
 * parameters. Both deliver their query to the context and then set the filter description from the
 * caller's text.
 */
#include "RamaPreciosUsuarioSeriales.h"

#include "ConsultaListadoReporte.h"
#include "RamaConstructorReporte1.h"
#include "RamaListadoSeriales.h"
#include "RegistroRamaReporte1.h"
#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"
#include "numeros/TasaImpuesto.h"

namespace {
constexpr int kListaPrecios = 16;
constexpr int kListadoSeriales = 54;
const QString kCRLF = QStringLiteral("\r\n");

// The caller's description as the caption's lines: closed by a line break.
QString ConLinea(QString texto) {
  // An empty text stays empty, so no blank caption line appears, and a text already closed is not
  // closed twice: "A" and "A\r\n" both end as "A\r\n".
  if (!texto.isEmpty() && !texto.endsWith(kCRLF)) texto += kCRLF;
  return texto;
}
}  // namespace

bool RamaPreciosUsuarioSeriales::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(kListaPrecios) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(kListadoSeriales));
}

DeclaracionParametros RamaPreciosUsuarioSeriales::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

void RamaPreciosUsuarioSeriales::ConsultaPrecios(const ParametrosReporte& p, const TasaImpuesto& factor,
                                                 const clsSQLSyntaxEngine& s, ConsultaListadoReporte& q) {
  // The factor multiplies prices and already includes the 1: a rate of 0.16 arrives as 1.16, so a
  // price of 100 shows 116 with tax, or 100 when exempt. It is written into the SQL as a literal,
  // while the filter values below are bound to their placeholders.
  const QString F = ConsultaListadoReporte::LiteralTasa(factor);
  const QString V = s.sTrue();
  const QString def = s.Strg(QStringLiteral("DEF"));
  // The inner joins decide what is listed: an item needs a main unit, a DEF layer row for that
  // unit and a price in the same layer, or it does not appear. There is a row per price list and
  // Inv, so an item with two lists under one Inv prints twice. Both margins are before tax and
  // subtract the current cost: with prices of 100 now and 90 before and a cost of 60, they are 40
  // and 30.
  q << QStringLiteral("SELECT P.Inv AS cpoINV, P.idItem AS cpoCODIGOITEM, ") +
           s.Concat({QStringLiteral("I.idMarca"), s.Strg(QStringLiteral(": ")), QStringLiteral("I.Descripcion")}) +
           QStringLiteral(
               " AS cpoDESCRIPCIONITEM, IUC.CostoActual AS cpoCOSTOACTUAL, IUC.CostoAnterior AS cpoCOSTOANTERIOR, "
               "P.idLista AS cpoCODIGOLISTA, P.Precio AS cpoPRECIOACTUAL, ") +
           s.sIIF(QStringLiteral("P.Exento = ") + V, QStringLiteral("P.Precio"),
                  QStringLiteral("(P.Precio * ") + F + u')', QStringLiteral("cpoPRECIOMASIMPUESTO")) +
           QStringLiteral(", P.PrecioAnterior AS cpoPRECIOANTERIOR, ") +
           // An exempt price carried no tax before the change either.
           s.sIIF(QStringLiteral("P.Exento = ") + V, QStringLiteral("P.PrecioAnterior"),
                  QStringLiteral("(P.PrecioAnterior * ") + F + u')', QStringLiteral("cpoPRECIOANTERIORMASIMPUESTO")) +
           QStringLiteral(
               ", (P.Precio - IUC.CostoActual) AS cpoGANANCIA, "
               "(P.PrecioAnterior - IUC.CostoActual) AS cpoGANANCIAANTERIOR, P.FechaAjuste AS "
               "cpoFECHAAJUSTEPRECIO, P.Exento AS cpoEXENTO"
               " FROM Items I INNER JOIN ItemsUnidades U ON (U.idItem = I.idItem AND U.EsPrincipal = ") +
           V +
           QStringLiteral(
               ") INNER JOIN ItemsUnidadesInvCapas IUC ON (IUC.idItem = U.idItem AND IUC.idUnidad = U.idUnidad AND "
               "IUC.ItemCapaCodigo = ") +
           def +
           QStringLiteral(
               ") INNER JOIN Precios P ON (P.idItem = IUC.idItem AND P.idUnidad = IUC.idUnidad AND P.Inv = IUC.Inv "
               "AND P.ItemCapaCodigo = ") +
           def + u')';
  // An empty code means no filter, so each condition below is added only when its value was sent.
  // Those added narrow the list together.
  const auto codigo = [&p](const char* nombre) { return p.LeerCodigo(QString::fromLatin1(nombre)); };
  if (const QString v = codigo("idInventario"); !v.isEmpty()) q.Condicion(QStringLiteral("IUC.Inv = ?"), {v});
  // A chosen class makes the department ineffective.
  if (const QString v = codigo("idClase"); !v.isEmpty())
    q.Condicion(QStringLiteral("I.idDepartamento IN (SELECT D.idDepartamento FROM Departamentos D WHERE "
                               "D.ClaseDepartamento = ?)"),
                {v});
  else if (const QString d = codigo("idDepartamento"); !d.isEmpty())
    q.Condicion(QStringLiteral("I.idDepartamento = ?"), {d});
  // Independent of the class and department choice above: a brand narrows either of them.
  if (const QString v = codigo("idMarca"); !v.isEmpty()) q.Condicion(QStringLiteral("I.idMarca = ?"), {v});
  // Items with an on-hand row in the warehouse, whatever its quantity.
  if (const QString v = codigo("idDeposito"); !v.isEmpty())
    q.Condicion(QStringLiteral("EXISTS (SELECT 1 FROM Cantidades C WHERE C.idItem = P.idItem AND C.idUnidad = "
                               "P.idUnidad AND C.Inv = P.Inv AND C.ItemCapaCodigo = ") +
                    def + QStringLiteral(" AND C.idDeposito = ?)"),
                {v});
  if (const QString v = codigo("idListaPrecios"); !v.isEmpty()) q.Condicion(QStringLiteral("P.idLista = ?"), {v});
  // Either bound works alone and both are inclusive, so the same code in both lists just that
  // item.
  if (const QString v = codigo("CodigoDesde"); !v.isEmpty()) q.Condicion(QStringLiteral("I.idItem >= ?"), {v});
  if (const QString v = codigo("CodigoHasta"); !v.isEmpty()) q.Condicion(QStringLiteral("I.idItem <= ?"), {v});
  // Has to follow the last condition, since SQL takes ORDER BY after WHERE. The price lists of one
  // item come out next to each other.
  q << QStringLiteral(" ORDER BY I.idMarca, I.idDepartamento, P.idItem, P.idLista");
}

bool RamaPreciosUsuarioSeriales::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const ParametrosReporte& p = contexto.Parametros;
  if (contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kListadoSeriales)) {
    // The browser's stored rows, in their order of date, without a period.
    ParametrosReporte seriales;
    // Only the instance and, when present, the item are copied into a fresh set, so other values
    // of this run cannot act as filters in the shared serials query. The instance is passed even
    // when empty; the item is left out.
    seriales.Codigo(QStringLiteral("idInstancia"), p.LeerCodigo(QStringLiteral("idInstancia")));
    if (const QString item = p.LeerCodigo(QStringLiteral("idItem")); !item.isEmpty())
      seriales.Codigo(QStringLiteral("idItem"), item);
    ConsultaListadoReporte q;
    QString lineas;
    // Motivo is handed over so that the shared query can give its own reason for a refusal. The
    // caption it writes to lineas is not used, because this report shows the caller's description
    // instead.
    if (!RamaListadoSeriales::Consulta(seriales, q, lineas, contexto.Motivo)) return false;
    q.Entregar(contexto);
    contexto.DescripcionFiltro = ConLinea(p.LeerTextoMostrado(QStringLiteral("Descripcion")));
    return true;
  }
  clsDB* db = reportes.DB();
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  // Both are needed from here on: the database to read the tax rate, the syntax engine to write
  // the query.
  if (!db || !s) {
    contexto.Motivo = QStringLiteral("lista de precios no disponible");
    return false;
  }
  // 1 plus the default tax's rate (class 0), exact; 1 when there is none.
  const TasaImpuesto factor =
      Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(0, *db) + TasaImpuesto::desdeEntero(1);
  ConsultaListadoReporte q;
  // The order of the filters' question marks and bound values is kept inside this call, so the
  // query is delivered only once it is complete.
  ConsultaPrecios(p, factor, *s, q);
  q.Entregar(contexto);
  contexto.DescripcionFiltro = ConLinea(p.LeerTextoMostrado(QStringLiteral("Filtro")));
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaPreciosUsuarioSeriales> g_rama = std::make_shared<RamaPreciosUsuarioSeriales>();
// The keys repeat kListaPrecios and kListadoSeriales; a report added to one place must be added to
// the other and to Prepara. A third key would also need its own branch in Preparar, which treats
// everything but the serials as the price list.
const RegistroRamaReporte1 g_registro({16, 54}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
