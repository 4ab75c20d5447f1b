#include "intercambio/RenglonesDescargaVWEB.h"

#include "IDatosMonedas.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/SincronizacionXML.h"
#include "mercancia/DatosLineaMercancia.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

bool esElemento(pugi::xml_node n) { return n.type() == pugi::node_element; }

// The child's text as a whole number of 32 bits; nullopt otherwise.
std::optional<qint32> entero(pugi::xml_node n) {
  if (!n) return std::nullopt;
  const auto v = FormasValorIntercambio::LeerEntero(QString::fromUtf8(n.text().get()).trimmed());
  if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint32>(*v);
}

QString monedaPredeterminada() {
  if (Aplicacion* a = AplicacionActual::get())
    if (IDatosMonedas* m = a->clsDatosMonedas()) return m->MonedaActual();
  return {};
}

// The element of cell n: "01C" to "36C". A name cannot start with a digit
// in a well-formed document, so an answer writes it with its first digit
// escaped as XML names are ("_x0030_1C" for "01C"); the plain name is read
// too, for a reader that let it through.
pugi::xml_node celda(pugi::xml_node patron, int n) {
  const QByteArray nombre = QByteArray::number(n).rightJustified(2, '0') + 'C';
  if (const pugi::xml_node c = patron.child(nombre.constData())) return c;
  const QByteArray escapado = "_x003" + nombre.left(1) + "_" + nombre.mid(1);
  return patron.child(escapado.constData());
}

// The first `Patrones` child of the movement: its pattern and cells 1 to
// 36. False when there is none.
bool patronDe(pugi::xml_node patrones, qint32 movimiento, QString& idPatron, DatosPatron::Celdas& celdas) {
  for (pugi::xml_node p = patrones.first_child(); p; p = p.next_sibling()) {
    if (!esElemento(p) || entero(p.child("idMovimientoInventario")) != movimiento) continue;
    idPatron = QString::fromUtf8(p.child("idPatron").text().get());
    for (int i = 1; i <= DatosPatron::kCeldas; ++i) celdas[static_cast<size_t>(i - 1)] = entero(celda(p, i)).value_or(0);
    return true;
  }
  return false;
}

}  // namespace

const RenglonesDescargaVWEB::Campos& RenglonesDescargaVWEB::Pedido() {
  static const Campos c{"ptoDiferencia", "CostoUnitario", nullptr, true, true};
  return c;
}

const RenglonesDescargaVWEB::Campos& RenglonesDescargaVWEB::Venta() {
  static const Campos c{"Cant", "PrecioUnitario", "DescuentoUnitario", false, false};
  return c;
}

QString RenglonesDescargaVWEB::NumeroConPrefijo(const QString& prefijo, const QString& numero) {
  return (prefijo + numero).right(24);
}

bool RenglonesDescargaVWEB::Llenar(SincronizacionXML& r, clsRenglonESInventario& c, const Campos& campos,
                                   const QString& deposito) {
  const pugi::xml_node renglones = r.Raiz().child("Renglones");
  bool hay = false;
  for (pugi::xml_node n = renglones.first_child(); n && !hay; n = n.next_sibling()) hay = esElemento(n);
  if (!hay) return false;
  const pugi::xml_node patrones = campos.patronesYSeriales ? r.Raiz().child("Patrones") : pugi::xml_node();
  const pugi::xml_node seriales = campos.patronesYSeriales ? r.Raiz().child("Seriales") : pugi::xml_node();
  const Monto alicuota = r.Entorno().AlicuotaPredeterminada();
  const QString moneda = monedaPredeterminada();

  c.Limpiar();
  for (pugi::xml_node n = renglones.first_child(); n; n = n.next_sibling()) {
    if (!esElemento(n)) continue;
    DatosLineaMercancia d;
    r.LeerValorTexto("idItem", d.idItem, false, n);
    r.LeerValorMoneda(campos.cantidad, d.Cant, false, n);
    r.LeerValorMoneda(campos.precio, d.PrecioUnitario, false, n);
    if (campos.descuento) r.LeerValorMoneda(campos.descuento, d.Descuento, false, n);
    if (campos.depositoDeLaLinea)
      r.LeerValorTexto("idDeposito", d.idDeposito, false, n);
    else
      d.idDeposito = deposito;
    r.LeerValorLogico("Exento", d.Exento, false, n);
    r.LeerValorLogico("RequiereSeriales", d.RequiereSerial, false, n);
    r.LeerValorTexto("ItemCapaCodigo", d.Capa, false, n);
    qint32 movimiento = 0;
    r.LeerValorLargo("idMovimientoInventario", movimiento, false, n);
    d.vwebMI = movimiento;
    // The most the line may hold, in whole units.
    d.vwebCantidad = d.Cant.aEntero32().value_or(0);
    d.ClaseI = 0;
    d.AlicuotaImpuesto = alicuota;
    d.CostoImportacion = typeCostoImportacion{};
    d.CostoImportacion.Ext_Moneda = moneda;
    d.idLista = QStringLiteral("DEF");
    d.Unidad = QStringLiteral("DEF");
    d.Entrada = true;
    if (patrones) patronDe(patrones, movimiento, d.idPatron, d.Patron);
    bool condensar = false;
    const qint32 id = c.Agregar(d, condensar);
    if (id <= 0) return false;
    c.RefrescarDescripcionItem(id);
    r.AgregarLineaProceso(QStringLiteral("Agregando: ") + d.idItem, true);
    if (seriales && d.RequiereSerial) {
      r.AgregarLineaProceso(QStringLiteral("   Agregando Seriales"), true);
      for (pugi::xml_node s = seriales.first_child(); s; s = s.next_sibling())
        if (esElemento(s) && entero(s.child("idMovimientoInventario")) == movimiento)
          c.InsertarSerialEnRenglon(id, QString::fromUtf8(s.child("Serial").text().get()));
    }
  }
  return true;
}
