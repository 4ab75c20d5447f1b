/*
 * Builds the SELECT text of the item look-up and registers that one builder for four cards. The
 * search's two extra values choose among three shapes: class and kind flags, stock in a warehouse,
 * or price and stock. Each shape adds its own columns and joins to a common start. The caller's
 * conditions and the active and hidden tests then apply to all shapes. The search text narrows the
 * rows last, through a ranked full-text join or, failing that, through a comparison of columns.
 */
#include "items/ConsultasBusquedaItems.h"

#include <QtDebug>

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// Without a warehouse (infoAdic01): the item's class and kind; with one:
// its stock there; with a price list too (infoAdic02): the price with the
// tax added and the stock.
QString items(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  const C::Busqueda& b = c.busqueda();
  // Ranked by the full-text engine where it applies.
  static const QStringList columnasFTS{QStringLiteral("Descripcion"), QStringLiteral("Descripcion2"),
                                       QStringLiteral("ReferenciaFabrica"), QStringLiteral("idMarca"),
                                       QStringLiteral("idDepartamento")};
  // Descripcion2 is searched only through the full-text index; the column comparison used without
  // it leaves that column out. An empty result here sends the search down that second path.
  const QString rangoFTS = c.rangoTextoCompleto(QStringLiteral("Items"), columnasFTS);
  c.formato(C::kFormatoItems);
  // A price list counts only together with a warehouse: with infoAdic01 empty and infoAdic02
  // filled, the list still shows class and kind.
  const bool conDeposito = !b.infoAdic01.isEmpty();
  const bool conLista = conDeposito && !b.infoAdic02.isEmpty();

  QStringList columnas{QStringLiteral("I.idItem"), QStringLiteral("I.idItem AS ") + c.caption(C::kCodigo),
                       QStringLiteral("I.Plu"), QStringLiteral("I.Descripcion AS ") + c.caption(C::kDescripcion)};
  if (c.entorno().capItems2Descripciones)
    columnas << QStringLiteral("I.Descripcion2 AS ") + c.alias(QStringLiteral("Descripción 2"));
  columnas << QStringLiteral("I.ReferenciaFabrica AS Ref") << QStringLiteral("CO.Descripcion AS Color")
           << QStringLiteral("I.idMarca AS ") + c.caption(C::kMarca);
  if (!conLista) columnas << s.CampoSiNo(QStringLiteral("I.Exento"), QStringLiteral("Exen"));
  columnas << QStringLiteral("I.idDepartamento AS ") + c.caption(C::kDepartamento);

  const QString colores = QStringLiteral(" LEFT JOIN Colores CO ON I.Color = CO.idColor");
  // The principal-unit and warehouse tests stand in the ON clause so that an item without stock
  // there stays in the list with a NULL quantity. In the WHERE clause they would drop it.
  const QString cantidades =
      QStringLiteral(" LEFT JOIN Cantidades ON Cantidades.idItem = I.idItem AND Cantidades.EsUnidadPrincipal = ") +
      s.sTrue() + QStringLiteral(" AND Cantidades.idDeposito = ") + s.Strg(b.infoAdic01);
  const QString existencia = QStringLiteral("Cantidades.Cantidad AS ") + c.alias(QStringLiteral("Exist ") + b.infoAdic01);
  QString fuente;
  QStringList buscadas{QStringLiteral("I.idItem"), QStringLiteral("I.Descripcion"), QStringLiteral("I.idMarca"),
                       QStringLiteral("I.ReferenciaFabrica"), QStringLiteral("I.idDepartamento")};
  if (!conDeposito) {
    columnas << QStringLiteral("Departamentos.ClaseDepartamento AS Clase")
             << s.CampoSiNoExt(QStringLiteral("I.TipoItem = 1"), QStringLiteral("Comp"))
             << s.CampoSiNoExt(QStringLiteral("I.TipoItem = 2"), QStringLiteral("Serv"))
             << s.CampoSiNo(QStringLiteral("I.RequiereSeriales"), QStringLiteral("Serial"))
             << s.CampoSiNoExt(QStringLiteral("I.Inventariar = ") + s.sFalse(), QStringLiteral("NoInv"));
    // The inner join leaves out an item whose department has no row; the two shapes with a
    // warehouse do not join Departamentos and still list it.
    fuente = QStringLiteral("Items I INNER JOIN Departamentos ON I.idDepartamento = Departamentos.idDepartamento") +
             colores;
  } else if (!conLista) {
    columnas << existencia;
    fuente = QStringLiteral("Items I") + cantidades + colores;
  } else {
    // Alicuota is a fraction: a price of 100 at 0.16 shows as 116, and an exempt price stays 100.
    // Without a price row, or without an active rate for a taxed price, the column is NULL.
    columnas << s.sIIF(QStringLiteral("Precios.Exento = ") + s.sTrue(), QStringLiteral("Precios.Precio"),
                       QStringLiteral("(Precios.Precio * (Imp.Alicuota + 1))"),
                       c.alias(QStringLiteral("Precio ") + b.infoAdic02))
             << existencia;
    // The left joins keep items that lack a price or a rate. They count on one fixed price per
    // item and list and one active rate per tax class; a second match would repeat the item.
    fuente = QStringLiteral("Items I") + cantidades +
             QStringLiteral(" LEFT JOIN Precios ON Precios.idItem = I.idItem AND Precios.idUnidad = ") +
             s.Strg(QStringLiteral("DEF")) + QStringLiteral(" AND Precios.Fijo = ") + s.sTrue() +
             QStringLiteral(" AND Precios.idLista = ") + s.Strg(b.infoAdic02) +
             QStringLiteral(" LEFT JOIN Impuestos Imp ON I.ClaseI = Imp.IndiceClase AND Imp.Activo = ") + s.sTrue() +
             colores;
    buscadas = {QStringLiteral("I.idItem"), QStringLiteral("I.Descripcion"), QStringLiteral("I.idMarca"),
                QStringLiteral("I.idDepartamento")};
  }

  // The caller's conditions, then the active test, then the hidden test.
  bool filtrosValidos = true;
  QString filtro = FiltroBusqueda::Condiciones(b.filtros, s, filtrosValidos);
  // A filter that fails is replaced, not dropped, since dropping it would list items the caller
  // meant to exclude.
  if (!filtrosValidos) {
    qWarning("ConsultasBusquedaFichas: an item filter that cannot be written; the look-up lists nothing");
    filtro = C::NingunaFila();
  }
  QStringList condiciones{filtro};
  if (b.soloActivo) condiciones << QStringLiteral("I.Activo = ") + s.sTrue();
  condiciones << QStringLiteral("I.Oculto = ") + s.sFalse();

  const QString seleccion = QStringLiteral("SELECT ") + C::unir(columnas) + QStringLiteral(" FROM ") + fuente;
  // The inner join with the ranked rows is itself the text search, so no column comparison is
  // added here. Best matches come first.
  if (c.hayTexto() && !rangoFTS.isEmpty()) {
    return seleccion + QStringLiteral(" INNER JOIN ") + rangoFTS + QStringLiteral(" Q ON I.idItem = Q.ClaveFTS") +
           C::donde(condiciones) + QStringLiteral(" ORDER BY Q.RangoFTS DESC");
  }
  // The exact switch only turns the search into equality: every column is
  // still compared.
  if (c.hayTexto()) condiciones << c.condicionBusqueda(buscadas, false);
  // This form has no ORDER BY, so the order of the rows is left to the database.
  return seleccion + C::donde(condiciones);
}
}  // namespace

void ConsultasBusquedaItems::Registrar() {
  for (const qint32 ficha : {2, 27, 56, 84}) RegistroConsultasBusqueda::Registrar(ficha, items);
}
