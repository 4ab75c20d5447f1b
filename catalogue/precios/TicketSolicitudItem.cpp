/*
 * Fills a fixed-width text builder with a slip to be signed and hands it to the report service.
 * Imprimir gives a fresh builder its width before Componer adds the lines, since the header has
 * them cut to that width.
 */
#include "precios/TicketSolicitudItem.h"

#include <QLocale>

#include "reportestemp/clsTextoPlanoLongitudFija.h"

void TicketSolicitudItem::Componer(clsTextoPlanoLongitudFija& t) const {
  using T = clsTextoPlanoLongitudFija;
  // Each label is padded to ten characters, as "Precio:" with three blanks, so the values line up
  // in one column; a new label must keep that width.
  t.AgregarLineaSimple(QStringLiteral("Usuario:  ") + Usuario.toUpper(), T::alIzquierda);
  t.AgregarLineaSimple(QStringLiteral("Estación: ") + Estacion, T::alIzquierda);
  t.AgregarLineaSimple(QStringLiteral("Artículo: ") + Articulo, T::alIzquierda);
  t.AgregarHR();
  t.AgregarTexto(Descripcion, T::alIzquierda);
  t.AgregarHR();
  t.AgregarLineaSimple(QStringLiteral("Cantidad: ") + QString::number(Cantidad), T::alIzquierda);
  t.AgregarLineaSimple(QStringLiteral("Depósito: ") + Deposito, T::alIzquierda);
  if (!Lista.isEmpty()) {
    t.AgregarLineaEnBlanco();
    t.AgregarLineaSimple(QStringLiteral("Precio:   ") + Precio + QStringLiteral(" (") + Lista + u')', T::alIzquierda);
  }
  t.AgregarLineaEnBlanco();
  t.AgregarLineaSimple(QStringLiteral("CONFORME: ________________________"), T::alIzquierda);
  t.AgregarLineaSimple(QStringLiteral("Fecha:    ") + QLocale().toString(Fecha, QLocale::ShortFormat),
                       T::alIzquierda);
}

bool TicketSolicitudItem::Imprimir(clsDB& db, int ancho, IServicioReportes* servicio) const {
  clsTextoPlanoLongitudFija t;
  t.AnchoMaximo(ancho);
  Componer(t);
  return t.Reportar(db, kTitulo, QString(), kReporte, servicio);
}
