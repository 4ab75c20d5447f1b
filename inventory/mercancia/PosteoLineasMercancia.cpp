/*
 * Turns a line collection into one document for the posting engine. The collection first builds
 * the document from the header, then its totals and charges are laid over it, and last each line
 * receives its taxes, components and serials. Collection lines count from 1 and document lines
 * from 0, so line i fills d.Renglones[i - 1].
 */
#include "PosteoLineasMercancia.h"

#include <vector>

#include "mercancia/clsRenglonESInventario.h"

DocumentoEntradaSalida PosteoLineasMercancia::Documento(clsRenglonESInventario& c,
                                                        const DocumentoEntradaSalida& encabezado,
                                                        const Monto& otroDescuento,
                                                        const QList<QStringList>& seriales) {
  DocumentoEntradaSalida d = c.DocumentoParaPosteo(encabezado);
  const TotalesDocumentoMercancia t = c.Totales(otroDescuento);
  d.ConTotales = true;
  d.SubTotal = t.SubTotal;
  d.Impuestos = t.Impuesto;
  d.Total = t.Total;
  d.CargosImponibles = c.CargosImponibles();
  d.CargosNoImponibles = c.CargosNoImponibles();
  // A discount the lines cannot take goes as it was asked, for the posting
  // to refuse it: dropped here, the document would be stored without it.
  d.OtroDescuento = t.DescuentoRechazado ? otroDescuento : t.DescuentoEfectivo;
  // A web movement code already on the document wins; the collection's own is used only in place
  // of a 0.
  if (d.vwebCodigoMovimiento == 0) d.vwebCodigoMovimiento = c.IngresoVWEB;
  const clsImpuesto& motor = c.IVARenglon();
  // Held to both counts, so a document with fewer lines than the collection is not indexed past
  // its end.
  for (qint32 i = 1; i <= c.Renglones() && i <= d.Renglones.size(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    RenglonEntradaSalida& r = d.Renglones[i - 1];
    std::vector<qint32> posiciones;
    // The two lists run in parallel: detalles[k] gives the line's amounts, and the tax at
    // posiciones[k] gives the rate and the names that go with them.
    const std::vector<const DetalleImpuesto*> detalles = motor.DetallesRenglon(i, &posiciones);
    for (size_t k = 0; k < detalles.size(); ++k) {
      const ImpuestoDocumento* impuesto = motor.Posicion(posiciones[k]);
      if (!impuesto) continue;
      RenglonEntradaSalida::ImpuestoRenglon f;
      f.idImpuesto = impuesto->fila.idImpuesto;
      f.Exento = detalles[k]->exentoLinea;
      f.BaseImponible = detalles[k]->baseLinea;
      f.Impuesto = detalles[k]->impuestoLinea;
      f.Alicuota = impuesto->fila.alicuota;
      f.DesglosarAdicional = impuesto->fila.desglosarAdicional;
      f.DenominacionDesgloseAdicional = impuesto->fila.denominacionDesgloseAdicional;
      r.Impuestos << f;
    }
    for (const ComponenteMercancia& k : l.Componentes) {
      RenglonEntradaSalida::Componente co;
      co.idItem = k.idItem;
      co.Cant = k.Cant;
      co.idUnidad = k.idUnidad;
      co.EsMP = k.EsMP;
      r.Componentes << co;
    }
    r.CostoImportacion = l.CostoImportacion;
    if (c.RestringidoVWEB) {
      r.vwebidMovimientoInventario = l.vwebidMovimientoInventario;
      r.vwebCantidad = l.vwebCantidad;
    }
    if (i - 1 < seriales.size()) r.Seriales = seriales[i - 1];
    // What the entry window kept with each serial goes with it.
    const QHash<QString, QStringList> porSerial = c.AlternosRenglon(i);
    bool conAlternos = false;
    QList<QStringList> alternos;
    for (const QString& serial : r.Seriales) {
      // One entry for each serial, in the same order, empty where nothing was kept: if only the
      // second of two serials has alternates, the list is an empty entry and then its values. The
      // lookup key is trimmed and in capitals, so " ab1 " is sought as "AB1".
      alternos << porSerial.value(serial.trimmed().toUpper());
      conAlternos = conAlternos || !alternos.last().isEmpty();
    }
    if (conAlternos) r.SerialesAlternos = alternos;
  }
  return d;
}
