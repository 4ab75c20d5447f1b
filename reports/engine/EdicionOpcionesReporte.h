#pragma once
#include <QString>

#include "typeConfiguracionReporte.h"

// The rules of the report options window that do not depend on the
// screen: the allowed modes, the quality entries, the ticket printer
// assignment and the check of a text page.
class EdicionOpcionesReporte {
 public:
  // The preference the two mode boxes make; false when both are off (at
  // least one mode must stay allowed).
  static bool PreferenciaDeModos(bool grafico, bool texto, enumPreferenciasOpcionReporte& preferencia);
  static bool ModoGraficoMarcado(enumPreferenciasOpcionReporte p) { return p == eUsarVersionWindows || p == ePreguntar; }
  static bool ModoTextoMarcado(enumPreferenciasOpcionReporte p) { return p == eUsarVersionDOS || p == ePreguntar; }

  // Quality entries 0-3 ("Borrador" ... "Alta calidad") are stored -1 to -4.
  static qint32 CalidadDePosicion(int posicion) { return -1 - posicion; }
  // The entry of a stored quality; 0 for anything outside -1 to -4.
  static int PosicionDeCalidad(qint32 calidad);

  // A text report's settings for a ticket printer: loose sheets off, page
  // length 33, no margins, header, footer or indent, no pause, the
  // "Epson ESC/POS" emulation, the printer selection always shown and that
  // printer. False, and nothing changed, for a report without text mode.
  static bool AsignarTickera(typeConfiguracionReporte& t, const QString& impresora);
  static constexpr qint32 kEmulacionTickera = 3;
  static constexpr qint32 kAlturaPaginaTickera = 33;

  // The margins, header and footer plus one line fit into the page length;
  // a length below 1 (continuous paper) always does.
  static bool PaginaTextoCabe(const typeConfiguracionReporte& t);
  static QString TextoPaginaPequena();
};
