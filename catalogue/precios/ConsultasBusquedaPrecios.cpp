/*
 * Builds the SQL text of two look-up queries: the prices of items, and the price lists. Each
 * builder takes the search context, sets the result's format on it and returns a statement without
 * running it. Registrar ties each builder to its number in the registry, so it must run before
 * either number is looked up.
 */
#include "precios/ConsultasBusquedaPrecios.h"

#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// Every price of each unit and layer of the inventory in use, with the
// default tax added; a typed code is the item's, and the price list
// (infoAdic01) narrows it. No query without a default tax.
QString precios(const C& c) {
  c.formato(C::kFormatoDos);
  // The hook that supplies the tax initials may be unset, so it is tested before it is called; a
  // missing hook and a missing tax both end in an empty statement.
  const std::optional<QString> siglas =
      c.entorno().siglasImpuestoPredeterminado ? c.entorno().siglasImpuestoPredeterminado() : std::nullopt;
  if (!siglas) return {};
  const clsSQLSyntaxEngine& s = c.s();
  const C::Busqueda& b = c.busqueda();
  // The dots are taken out of the initials for the column heading: "I.V.A." becomes "IVA".
  QString conImpuesto = TextosFichas::texto(C::kMas).trimmed() + u' ' + QString(*siglas).remove(u'.');
  const QString columnas = C::unir({
      QStringLiteral("I.idItem"), QStringLiteral("I.idItem AS ") + c.caption(C::kCodigo),
      QStringLiteral("P.idLista AS ") + c.caption(C::kLista),
      QStringLiteral("P.idUnidad AS ") + c.alias(QStringLiteral("Presentacion")),
      s.Concat({QStringLiteral("I.Descripcion"), s.Strg(QStringLiteral(" "), false), QStringLiteral("I.idMarca")}) +
          QStringLiteral(" AS ") + c.caption(C::kDescripcion),
      QStringLiteral("I.idDepartamento AS ") + c.caption(C::kDepartamento),
      QStringLiteral("IUC.CostoActual AS ") + c.caption(C::kCostoActual), QStringLiteral("IUC.ItemCapaCodigo AS Capa"),
      QStringLiteral("P.Precio AS ") + c.caption(C::kPrecio),
      s.sIIF(QStringLiteral("P.Exento = ") + s.sTrue(), QStringLiteral("P.Precio"),
             QStringLiteral("P.Precio * (U.Alicuota + 1)"), c.alias(conImpuesto)),
  });
  // The left joins keep a unit and layer that has no price, with Null in the price columns. The
  // test on U.Activo belongs to the join: in the WHERE it would drop the items whose class has no
  // active tax. Such items stay, and unless the price is exempt their price with tax is Null.
  const QString fuente =
      QStringLiteral("Items I INNER JOIN VistaItemsUnidadesCapas IUC ON IUC.idItem = I.idItem"
                     " LEFT JOIN Precios P ON P.idItem = I.idItem AND P.idUnidad = IUC.idUnidad"
                     " AND P.ItemCapaCodigo = IUC.ItemCapaCodigo"
                     " LEFT JOIN Impuestos U ON U.IndiceClase = I.ClaseI AND U.Activo = ") +
      s.sTrue();
  QStringList condiciones{QStringLiteral("I.Oculto <> ") + s.sTrue(),
                          QStringLiteral("IUC.Inv = ") + s.Strg(c.entorno().inventario)};
  if (c.hayTexto()) {
    condiciones << QStringLiteral("I.idItem = ") + s.Strg(b.texto);
    // This condition stands in the WHERE, so units without a price in that list drop out despite
    // the left join. Without typed text the list is not looked at.
    if (!b.infoAdic01.isEmpty()) condiciones << QStringLiteral("P.idLista = ") + s.Strg(b.infoAdic01);
  }
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + C::donde(condiciones);
}

QString listasDePrecios(const C& c) {
  c.formato(C::kFormatoUno);
  return c.simple(QStringLiteral("ListaDePrecios"),
                  {QStringLiteral("idLista"), QStringLiteral("idLista AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion),
                   QStringLiteral("NombreCorto AS ") + c.caption(C::kNombreCorto)},
                  {QStringLiteral("idLista"), QStringLiteral("Descripcion"), QStringLiteral("NombreCorto")}, false);
}

}  // namespace

void ConsultasBusquedaPrecios::Registrar() {
  RegistroConsultasBusqueda::Registrar(15, precios);
  RegistroConsultasBusqueda::Registrar(30, listasDePrecios);
}
