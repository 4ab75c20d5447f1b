#pragma once
#include <QString>
#include <QtGlobal>

#include "fichas/ui/OpcionesBusquedaCodigo.h"
#include "fichas/ui/SalidaValidacionCodigo.h"

class QComboBox;
class FichaRegistro;
class IVentanaCodigo;

// The behaviour of a card's code box, which the card's own event handlers
// forward to: entering it hides the record on screen, Enter validates the
// code and moves into the record, Space opens the search window, and
// leaving it normalises the code, loads the record or offers to add it.
//
// The window's DejarRegistro flag tells the focus that validation or the
// search window sends back to the box to pass straight on to the first
// field.
class CajaCodigo {
 public:
  static constexpr int kEnter = 13;
  static constexpr int kEspacio = 32;

  static void CampoCodigoGotFocus(IVentanaCodigo& ventana);

  // KeyAscii becomes 0 for the keys handled here (Enter, Space). The
  // look-up is the card number's standard query.
  static void CampoCodigoKeyPress(IVentanaCodigo& ventana, QComboBox* caja, qint32 Ficha, int& KeyAscii,
                                  const OpcionesBusquedaCodigo& opciones = {});
  // The same over the caller's query; an empty query switches the search off.
  static void CampoCodigoKeyPressSQL(IVentanaCodigo& ventana, QComboBox* caja, int& KeyAscii,
                                     bool& PermitirBusqueda, const QString& vSQL, bool ValidarTrasBusqueda = true);

  // Leaving the code box of a card that can add records. The typed text is
  // normalised before it is looked up. On an item card the code is resolved
  // (layer label, item, barcode, serial); with SoloItemValido an unresolved
  // one cannot leave the box.
  static void CampoCodigoValidate(FichaRegistro& ficha, bool& Cancel, qint32 Longitud = 12,
                                  bool PreguntarAgregar = true, SalidaValidacionCodigo* salida = nullptr,
                                  bool SoloItemValido = false);
  // Leaving the code box of a card that only shows existing records.
  static void CampoCodigoValidateExistente(FichaRegistro& ficha, bool& Cancel);

  // "DEF", the code of every built-in default row.
  static QString ElementoPrincipal() { return QStringLiteral("DEF"); }
};
