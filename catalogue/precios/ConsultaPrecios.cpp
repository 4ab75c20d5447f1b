/*
 * Reads an item's description, prices and stock for one inventory, and works out the amounts and
 * text shown for them. LeerItem supplies the tax class that Precios needs; Precios returns the net
 * rows and the rate that ConImpuesto and ConDescuento then combine. Existencias supplies the stock
 * rows from which Depositos may take its list and TextoExistencia builds its text. The methods
 * that read share the connection and the inventory fixed at construction.
 */
#include "precios/ConsultaPrecios.h"

#include <QSet>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "precios/PriceQuery.h"
#include "precios/UbicacionPrecio.h"
#include "stock/UnidadesInventario.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosCompania.h"

const Monto ConsultaPrecios::kDescuento = Monto::desdeDiezmilesimas(1000);

// The branch's inventory is resolved once here, so a later change of branch does not reach an
// existing object.
ConsultaPrecios::ConsultaPrecios(clsDB& db, const QString& inventario)
    : db_(db), inventario_(inventario.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().Inv : inventario) {}

LecturaFicha ConsultaPrecios::LeerItem(const QString& codigo, Item& item) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Descripcion, idMarca, ClaseI FROM Items WHERE idItem = ? AND Activo = ") +
                            s.sTrue() + QStringLiteral(" AND Oculto = ") + s.sFalse(),
                        {s.ValorStrg(codigo, false)}, {.soloAvance = true}))
    return LecturaFicha::Error;
  // An inactive or hidden item ends here too, just like an unknown code, and item keeps what the
  // caller had in it.
  if (rs.Eof()) return LecturaFicha::NoExiste;
  item.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  item.idMarca = rs.Texto(QStringLiteral("idMarca"));
  item.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  return LecturaFicha::Leido;
}

// Asks the price look-up for one list and unit, with its error notices off. The outputs are
// written on success alone.
bool ConsultaPrecios::precioMotor(const QString& codigo, const QString& lista, const QString& unidad, Monto& precio,
                                  bool& exento) {
  PriceQuery q;
  q.idItem = codigo;
  q.idLista = lista;
  q.ForzarLista = true;
  q.Unidad = unidad;
  q.PermitirVirtual = true;
  q.OverrideVigencia = true;
  q.AvisarErrorAbriendo = false;
  q.AvisarErrorNoPrecio = false;
  q.PermitirAdicionManual = false;
  // A window that only shows prices never asks which one.
  q.Desatendido = true;
  // A price flagged as manual counts as no price, so the list is left out of the rows.
  if (!UbicacionPrecio::UbicarPrecio(q, db_) || q.PrecioManual) return false;
  precio = q.Precio;
  exento = q.Exento;
  return true;
}

bool ConsultaPrecios::Precios(const QString& codigo, qint32 claseImpuesto, QList<FilaPrecio>& filas,
                              Monto& alicuota) {
  filas.clear();
  ServiciosAlicuotas& impuestos = *Servicio<ServiciosAlicuotas>();
  // Checked before anything else is read: without a general tax there are no rows, whatever the
  // item's own class.
  if (!impuestos.AlicuotaClase(0, db_)) return false;
  alicuota = impuestos.AlicuotaActualSegunClase(claseImpuesto, db_).aMonto();

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Read once before the loop, since each list without a stored price uses the same unit.
  const QString principal = UnidadesInventario(db_).UnidadPrincipalItem(codigo);
  clsRecordset rs;
  // The item and inventory conditions sit in the ON clause so that a list without a stored price
  // still comes back, with Precio null. In a WHERE clause those lists would vanish and the look-up
  // would never be asked. The order by ItemCapaCodigo decides which lot comes first and is
  // therefore the one kept below.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT L.idLista, P.Precio, P.Exento, P.idUnidad FROM ListaDePrecios L LEFT "
                                       "JOIN Precios P ON (L.idLista = P.idLista AND P.idItem = ? AND P.Inv = ?) "
                                       "ORDER BY L.Orden, L.idLista, P.idUnidad, P.ItemCapaCodigo"),
                        {s.ValorStrg(codigo, false), s.ValorStrg(inventario_, false)}, {.soloAvance = true}))
    return false;
  QSet<QString> claves;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaPrecio f;
    f.idLista = rs.Texto(QStringLiteral("idLista"));
    if (rs.EsNulo(QStringLiteral("Precio"))) {
      f.Unidad = principal.isEmpty() ? UnidadesInventario::kUnidadPredeterminada : principal;
      // A list for which the look-up finds no price either gets no row.
      if (!precioMotor(codigo, f.idLista, f.Unidad, f.Neto, f.Exento)) continue;
    } else {
      f.Neto = rs.MontoCampo(QStringLiteral("Precio"));
      f.Unidad = rs.Texto(QStringLiteral("idUnidad"));
      f.Exento = rs.Logico(QStringLiteral("Exento"));
    }
    // Lots of the same list and unit show once: the first.
    if (claves.contains(f.Clave())) continue;
    claves.insert(f.Clave());
    filas.append(f);
  }
  return true;
}

bool ConsultaPrecios::Existencias(const QString& codigo, QList<Existencia>& filas) {
  filas.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // The inventory is the first parameter here and the item the second, the reverse of the query in
  // Precios.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.Cantidad, C.idDeposito, C.Descripcion, U.Abreviatura FROM Cantidades C "
                                       "LEFT JOIN Unidades U ON C.idUnidad = U.idUnidad WHERE C.Inv = ? AND C.idItem = "
                                       "? ORDER BY C.idDeposito, C.EsUnidadPrincipal DESC, C.idUnidad, "
                                       "C.ItemCapaCodigo"),
                        {s.ValorStrg(inventario_, false), s.ValorStrg(codigo, false)}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    filas.append({rs.Texto(QStringLiteral("idDeposito")), rs.MontoCampo(QStringLiteral("Cantidad")),
                  rs.Texto(QStringLiteral("Descripcion")), rs.Texto(QStringLiteral("Abreviatura"))});
  return true;
}

QStringList ConsultaPrecios::Depositos(const QList<Existencia>& filas) {
  QStringList r;
  // Where the table exists the stock rows are ignored, even if the query fails or returns nothing;
  // the result is then DEF alone.
  if (db_.ExisteTabla(QStringLiteral("Depositos"))) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    clsRecordset rs;
    if (db_.AbrirRsParam(rs,
                         QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ? AND (DisponibleVentasPorOficina "
                                        "= ") +
                             s.sTrue() + QStringLiteral(" OR DisponiblePuntoDeVenta = ") + s.sTrue() +
                             QStringLiteral(") ORDER BY idDeposito"),
                         {s.ValorStrg(inventario_, false)}, {.soloAvance = true, .avisarError = false}))
      for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idDeposito"));
  } else {
    for (const Existencia& e : filas)
      if (!r.contains(e.idDeposito)) r << e.idDeposito;
  }
  if (r.isEmpty()) r << QStringLiteral("DEF");
  return r;
}

Monto ConsultaPrecios::ConImpuesto(const Monto& neto, const Monto& alicuota, bool exento) {
  return exento ? neto : neto * (Monto(1) + alicuota);
}

// The discount comes off the net price before tax: 100 less 0.10 is 90, and a rate of 0.16 makes
// it 104.40.
Monto ConsultaPrecios::ConDescuento(const Monto& neto, const Monto& descuento, const Monto& alicuota, bool exento) {
  return ConImpuesto(neto * (Monto(1) - descuento), alicuota, exento);
}

QString ConsultaPrecios::TextoExistencia(const QList<Existencia>& filas, const QString& deposito) {
  QString t;
  for (const Existencia& e : filas) {
    if (e.idDeposito.compare(deposito, Qt::CaseInsensitive) != 0) continue;
    // An empty text marks the first matching row, so the heading is written once and a warehouse
    // without rows yields an empty string.
    t += t.isEmpty() ? QStringLiteral("Existencia en depósito: ") : QStringLiteral(", ");
    t += e.Cantidad.aTextoLocal() + e.Abreviatura;
    if (!e.Descripcion.isEmpty()) t += QStringLiteral("\r\n") + e.Descripcion;
  }
  return t;
}
