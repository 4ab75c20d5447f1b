/*
 * Turns one item's stored prices and cost layers into the list of rows a chooser can offer. The
 * private preparar clears the state of the previous item, settles the tax rate, then lets llenar
 * walk the candidate lists. Each row passes through agregar, which adds the taxed price last. The
 * tax rate has to be set before prices are loaded or rows are added, because conImpuesto reads it.
 * Cost layers and department parameters are read only when an automatic list needs them, and are
 * then kept for the rest of that preparation.
 */
#include "precios/PreparacionPrecios.h"

#include "ServiciosAlicuotas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "precios/CalculoPrecio.h"

namespace {

// Lists of two to three decimals round their prices, half to even; four is
// the money's own precision.
void redondearSegunLista(Monto& precio, qint32 decimales) {
  // Any other count, such as 0 or 4, leaves the price as it is.
  if (decimales >= 1 && decimales <= 3) precio = precio.redondear(decimales);
}

// The placeholders stand in the order inventory, item, unit and, at the end, lot. cargarPrecios
// fills its value list in that same order, so the two must change together.
QString sentenciaPrecios(const clsDB& db, bool conCapa) {
  QString t = QStringLiteral("SELECT P.idLista, P.Precio, P.ItemCapaCodigo, P.Exento FROM ") +
              PreparacionPrecios::PreciosPorArticulo(db, QStringLiteral("P")) +
              QStringLiteral(" WHERE P.Inv = ? AND P.idItem = ? AND P.idUnidad = ? AND P.Fijo = ") +
              db.Sintaxis().sTrue();
  if (conCapa) t += QStringLiteral(" AND P.ItemCapaCodigo = ?");
  return t;
}

}  // namespace

QString PreparacionPrecios::PreciosPorArticulo(const clsDB& db, const QString& alias) {
  // The hint follows the alias because MySQL's grammar wants it there; callers append their WHERE
  // directly after the returned text.
  if (db.SintaxisSQL() == esSQL_MySQL) return QStringLiteral("Precios ") + alias + QStringLiteral(" IGNORE INDEX (PRIMARY)");
  return QStringLiteral("Precios ") + alias;
}

// The null pointer tells the private preparar to read the stored prices itself. An empty list
// passed to the other overload is different: it means the item has no stored prices, and nothing
// is read.
bool PreparacionPrecios::Preparar(const Datos& datos, const QList<ListaCandidata>& listas) {
  return preparar(datos, listas, nullptr);
}

bool PreparacionPrecios::Preparar(const Datos& datos, const QList<ListaCandidata>& listas,
                                  const QList<PrecioCapa>& precios) {
  return preparar(datos, listas, &precios);
}

// Everything an earlier item left behind is cleared first, so one object can serve many items in
// turn. The caches must go too: capas_ belongs to the item and parametros_ to its department.
bool PreparacionPrecios::preparar(const Datos& datos, const QList<ListaCandidata>& listas,
                                  const QList<PrecioCapa>* precios) {
  datos_ = datos;
  precios_.clear();
  capas_.clear();
  capasLeidas_ = false;
  parametros_.clear();
  filas_.clear();
  seleccionada_ = -1;
  factor_ = Monto(1);

  // When the caller already read the rate, its answer is taken even if it is empty, and the
  // service is not asked again.
  const std::optional<TasaImpuesto> alicuota =
      datos_.alicuotaLeida ? datos_.alicuota : Servicio<ServiciosAlicuotas>()->AlicuotaClase(datos_.claseI, db_);
  if (!alicuota) return false;
  tasa_ = *alicuota;
  // A rate of 0.16 gives a factor of 1.16.
  factor_ = tasa_.aMonto() + Monto(1);

  if (precios) {
    precios_ = *precios;
    // The caller's taxed prices are replaced, so that they follow the rate chosen above; an exempt
    // price is its own taxed price.
    for (PrecioCapa& p : precios_) p.PrecioConImpuesto = p.Exento ? p.Precio : conImpuesto(p.Precio);
  } else {
    cargarPrecios();
  }
  if (!llenar(listas, false)) return false;
  // The second pass runs only when the first gave no row from any list, so one stored price is
  // enough to keep the orphan calculation out.
  if (filas_.isEmpty() && !llenar(listas, true)) return false;

  // Without rows the index stays at -1, which readers take as no selection.
  if (!filas_.isEmpty()) seleccionada_ = 0;
  // Case counts, and the last row of a preferred list wins.
  for (int i = 0; i < filas_.size(); ++i)
    if (datos_.preferidas.contains(filas_[i].Precio.idLista, Qt::CaseSensitive)) seleccionada_ = i;
  return true;
}

bool PreparacionPrecios::cargarPrecios() {
  const bool conCapa = !datos_.capa.isEmpty();
  QVariantList valores{datos_.inventario, datos_.idItem, datos_.unidad};
  if (conCapa) valores << datos_.capa;
  clsRecordset rs;
  if (!db_.SentenciaReutilizable(sentenciaPrecios(db_, conCapa)).Abrir(rs, valores)) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    PrecioCapa p;
    p.idLista = rs.Texto(QStringLiteral("idLista"));
    p.Precio = rs.MontoCampo(QStringLiteral("Precio"));
    p.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    p.Exento = rs.Logico(QStringLiteral("Exento"));
    p.PrecioConImpuesto = p.Exento ? p.Precio : conImpuesto(p.Precio);
    precios_ << p;
  }
  return true;
}

// Several automatic lists, in either pass, share one reading of the layers; the flag is what stops
// a second query, since an item may well have no layers at all.
bool PreparacionPrecios::cargarCapas() {
  if (capasLeidas_) return true;
  capasLeidas_ = true;
  const bool conCapa = !datos_.capa.isEmpty();
  // The lot date comes with the stock core; until then the lots come in
  // the order of their codes.
  QString t = QStringLiteral(
      "SELECT C.CostoActual, C.ItemCapaCodigo, D.PorcentajeCAP FROM ItemsUnidadesInvCapas C INNER JOIN Items I ON "
      "I.idItem = C.idItem INNER JOIN Departamentos D ON D.idDepartamento = I.idDepartamento WHERE C.Inv = ? AND "
      "C.idItem = ? AND C.idUnidad = ?");
  // The order matters only when all lots are read, as it decides the order of the calculated rows.
  t += conCapa ? QStringLiteral(" AND C.ItemCapaCodigo = ?") : QStringLiteral(" ORDER BY C.ItemCapaCodigo");
  QVariantList valores{datos_.inventario, datos_.idItem, datos_.unidad};
  if (conCapa) valores << datos_.capa;
  clsRecordset rs;
  if (!db_.SentenciaReutilizable(t).Abrir(rs, valores)) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    PrecioCapa c;
    c.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    c.Costo = rs.MontoCampo(QStringLiteral("CostoActual"));
    c.PorcentajeCAP = rs.MontoCampo(QStringLiteral("PorcentajeCAP"));
    capas_ << c;
  }
  return true;
}

// Calculates one list's price for one cost layer. The department's own parameters win over those
// of the list, which serve only when the department has no record. The key is upper-cased, so the
// same list code in another case finds the same entry.
std::optional<Monto> PreparacionPrecios::precioDesdeCapa(const ListaCandidata& lista, const PrecioCapa& capa) {
  auto it = parametros_.find(lista.idLista.toUpper());
  if (it == parametros_.end()) {
    clsRecordset rs;
    if (!db_.SentenciaReutilizable(QStringLiteral("SELECT PorcentajeUtilidad, ModoCalculo, IncluirImpuesto, RedondearA "
                                                  "FROM ListaDePreciosDepartamentos WHERE idLista = ? AND "
                                                  "idDepartamento = ?"))
             .Abrir(rs, {lista.idLista, datos_.departamento}))
      return std::nullopt;
    Parametros p;
    if (!rs.Eof()) {
      p.margen = rs.MontoCampo(QStringLiteral("PorcentajeUtilidad"));
      p.modo = rs.Entero(QStringLiteral("ModoCalculo"));
      p.incluirImpuesto = rs.Logico(QStringLiteral("IncluirImpuesto"));
      p.redondearA = rs.MontoCampo(QStringLiteral("RedondearA"));
    } else {
      p.margen = lista.PorcentajeUtilidad;
      p.modo = lista.ModoCalculo;
      p.incluirImpuesto = lista.IncluirImpuesto;
      p.redondearA = lista.RedondearA;
    }
    it = parametros_.emplace(lista.idLista.toUpper(), p).first;
  }
  Parametros p = it->second;
  // The department's percentage is a fraction added to the cost: a cost of 200 with 0.05 is
  // calculated as 210.
  const Monto costo = capa.Costo + capa.Costo * capa.PorcentajeCAP;
  Monto neto, bruto;
  // The returned price is the result; neto and bruto are there only because the call requires
  // them.
  return CalculoPrecio::CalcularPrecio(p.margen, costo, neto, bruto, p.modo, p.incluirImpuesto, p.redondearA,
                                       datos_.itemExento, tasa_.aMonto());
}

// Walks the lists in order, adding rows for one pass. The first pass copies or derives from stored
// prices and calculates the ordinary automatic lists; the second skips stored prices and
// calculates only lists marked CalcularHuerfano.
bool PreparacionPrecios::llenar(const QList<ListaCandidata>& listas, bool segundaPasada) {
  const bool todasLasCapas = datos_.capa.isEmpty();
  auto conCapa = [&](PrecioOfrecido& f) {
    // With every lot on offer, the lot code is put in front to tell the rows apart, as in "[L1]
    // Mayor".
    if (todasLasCapas) f.Descripcion = u'[' + f.Precio.ItemCapaCodigo + QStringLiteral("] ") + f.Descripcion;
  };
  for (const ListaCandidata& lista : listas) {
    bool dioPrecio = false;
    if (!segundaPasada) {
      // A virtual list has no stored prices of its own here, so it looks for those of its base
      // list.
      const QString& base = lista.Virtual ? lista.vBasadoEn : lista.idLista;
      for (const PrecioCapa& guardado : precios_) {
        if (guardado.idLista.compare(base, Qt::CaseInsensitive) != 0) continue;
        PrecioOfrecido f;
        f.Descripcion = lista.Descripcion;
        f.RequiereAutorizacion = lista.Autorizacion;
        f.Precio = guardado;
        redondearSegunLista(f.Precio.Precio, lista.PrecisionDec);
        // The row carries the candidate's code, not the base list's, so a virtual row can match a
        // preferred list.
        f.Precio.idLista = lista.idLista;
        f.Precio.Exento = guardado.Exento || datos_.forzarExento;
        conCapa(f);
        if (lista.Virtual) {
          f.TipoRetornado = QString(PrecioOfrecido::kVirtual);
          const Monto precio = f.Precio.Precio;
          // Type 0 adds the factor as an amount, any other type as a fraction: from 100, a factor
          // of -10 under type 0 and one of -0.10 otherwise both give 90. ValorCero is then the
          // floor, so with 95 the result is 95.
          Monto v = lista.vTipo == 0 ? precio + lista.vFactor : precio + precio * lista.vFactor;
          if (v < lista.ValorCero) v = lista.ValorCero;
          // A reduction shown as a discount keeps the base price in the row: 100 with a derived 90
          // gives price 100 and discount 10, an amount and not a percentage. In all other cases
          // the row holds 90 and no discount.
          if (lista.ComoDescuento && lista.vFactor.esNegativo() && !precio.esCero() && !datos_.noDesglosarVirtual) {
            f.Descuento = precio - v;
            f.DescuentoPorcentual = false;
          } else {
            f.Descuento = Monto();
            f.Precio.Precio = v;
          }
          if (f.Precio.Precio.esNegativo()) f.Precio.Precio = Monto();
          // Rounded again because the derivation can add decimals: 10.25 less a tenth is 9.225,
          // which two decimals make 9.22.
          redondearSegunLista(f.Precio.Precio, lista.PrecisionDec);
        } else {
          f.TipoRetornado = QString(PrecioOfrecido::kFijo);
          f.Descuento = lista.SugerirDescuento;
          f.DescuentoPorcentual = true;
        }
        agregar(std::move(f));
        dioPrecio = true;
      }
    }
    // A list that already gave a stored price is not calculated as well. The last test pairs each
    // list with its pass: CalcularHuerfano false belongs to the first, true to the second.
    if (!lista.Automatico || dioPrecio || lista.CalcularHuerfano != segundaPasada) continue;
    if (!cargarCapas()) continue;
    for (const PrecioCapa& capa : capas_) {
      const std::optional<Monto> precio = precioDesdeCapa(lista, capa);
      if (!precio) return false;
      PrecioOfrecido f;
      f.Descripcion = lista.Descripcion;
      // The layer supplies lot and cost; price, list code and exemption are then set over it.
      f.Precio = capa;
      f.Precio.Precio = *precio;
      f.TipoRetornado = QString(segundaPasada ? PrecioOfrecido::kHuerfano : PrecioOfrecido::kAutomatico);
      redondearSegunLista(f.Precio.Precio, lista.PrecisionDec);
      f.Precio.idLista = lista.idLista;
      f.Precio.Exento = datos_.itemExento || datos_.forzarExento;
      conCapa(f);
      agregar(std::move(f));
    }
  }
  return true;
}

// Runs after rounding and exemption are final, so the taxed price always matches the row's price.
void PreparacionPrecios::agregar(PrecioOfrecido fila) {
  fila.Precio.PrecioConImpuesto = fila.Precio.Exento ? fila.Precio.Precio : conImpuesto(fila.Precio.Precio);
  filas_ << std::move(fila);
}
