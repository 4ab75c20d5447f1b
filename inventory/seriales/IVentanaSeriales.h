#pragma once
#include <QString>
#include <QtGlobal>

#include "seriales/typeRenglonSeriales.h"

class clsDB;
class clsSQLSyntaxEngine;

// The serial entry window as a line serial collection drives it: the
// collection copies its lines in, shows the window (or has it add or
// re-check serials without showing it), reads Acepto and takes the lines
// back. The engine never sees a widget: the windows' library installs the
// real window through IFabricaVentanaSeriales, and tests script one.
//
// Calling order of one use: Limpiar; ExigirMascara; AgregarItem for every
// line in order; SoloLectura; PrepararForm; then Mostrar, or
// RefrescarEstadoSeriales (check only), or renglonActual + AgregarNuevoSerial
// (one serial without showing); then, when Acepto, DevolverItem for every
// line; Limpiar.
class IVentanaSeriales {
 public:
  virtual ~IVentanaSeriales() = default;

  // The database and SQL builder every look-up of the window goes through;
  // the application's own until set.
  virtual void EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine* cSQL) = 0;
  // Empties the window's line list.
  virtual void Limpiar() = 0;
  // The kind of document (DocumentoSerial::Tipo); it sets the window's
  // checks and exemption permissions.
  virtual void OrigenFormulario(qint32 valor) = 0;
  virtual void ExigirMascara(bool valor) = 0;
  virtual void SoloLectura(bool valor) = 0;
  // 1-based index of the current line.
  virtual void renglonActual(qint32 valor) = 0;
  virtual qint32 renglonActual() const = 0;
  // In direct mode each serial entered goes to the line of its item.
  virtual void Directo(bool valor) = 0;

  // Appends a copy of the line (its Completo recomputed).
  virtual void AgregarItem(const typeRenglonSeriales& nuevoItem) = 0;
  virtual void PrepararForm() = 0;
  // Re-checks every serial of every line, updating states and Completo,
  // without showing anything.
  virtual void RefrescarEstadoSeriales() = 0;
  // Adds one serial to the current line with all its checks; true when
  // added. Texto may come back rewritten (or emptied).
  virtual bool AgregarNuevoSerial(QString& texto, bool comoFaltante, bool conSonido, bool noLock) = 0;
  // The window's version of line `renglon` (1-based), Completo recomputed.
  virtual void DevolverItem(qint32 renglon, typeRenglonSeriales& item) = 0;

  // Shows the window modally; the user's answer is Acepto afterwards.
  virtual void Mostrar() = 0;
  virtual bool Acepto() const = 0;
  virtual void Acepto(bool valor) = 0;

  virtual bool PermisoRequerirSerial() const = 0;
  virtual bool PermisoByPassVerificar() const = 0;
  // Once the owner has stored the document's serials, closing a stock
  // check no longer asks about its saved serials.
  virtual void PreguntarAutoGuardar(bool valor) = 0;
  // Settles a stock check's saved serials; called when the window goes away.
  virtual void LimpiarGuardados() = 0;

  // Corrects a stored serial of an item (the serial browser); true when
  // changed.
  virtual bool CorregirSerial(const QString& idItem, const QString& viejoSerial) = 0;
};
