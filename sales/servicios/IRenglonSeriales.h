#pragma once
#include <QString>
#include <QtGlobal>

// The serial numbers of one sale's lines, kept by the serials module: one
// set per line collection, the lines known by their 1-based index. Until
// that module is installed this default answers: it holds no serial, says
// it is not available, and the line collection refuses every line that
// needs serials with MensajeNoDisponible().
class IRenglonSeriales {
 public:
  virtual ~IRenglonSeriales() = default;

  // False for this default: the serials module is not installed.
  virtual bool Disponible() const { return false; }
  static QString MensajeNoDisponible() {
    return QStringLiteral("El registro de seriales no está disponible en esta instalación.");
  }

  // Modes of the set: read-only entry, editing a stored document, and the
  // window kind the set belongs to (2 a sale).
  virtual void SetSoloLectura(bool /*v*/) {}
  virtual bool SoloLectura() const { return false; }
  virtual void SetModoEdicion(bool /*v*/) {}
  virtual bool ModoEdicion() const { return false; }
  virtual void SetOrigenFormulario(qint32 /*origen*/) {}
  virtual qint32 OrigenFormulario() const { return 2; }

  // Opens the serial entry window; false when it could not open (no
  // serialised line, or the module missing).
  virtual bool MostrarFormSeriales(bool /*AvisarSiVacio*/) { return false; }
  // The serials of every serialised line are complete and valid.
  virtual bool LoopSerialesValidados(bool /*NoCorregirSeriales*/) { return false; }
  // All serials of line `renglon`, or only the one at `soloIndice` (> 0).
  virtual QString DescripcionSeriales(qint32 /*renglon*/, qint32 /*soloIndice*/) const { return {}; }
  // Serial `indice` (1-based) of line `renglon`; empty when none.
  virtual QString Serial(qint32 /*renglon*/, qint32 /*indice*/) const { return {}; }
  // Lines that carry serials.
  virtual qint32 NumeroRenglones() const { return 0; }

  // Line `renglon` now moves `cantidad` units from `deposito`; with
  // `quitarNumeroMI` the serials forget the stored movement they came from
  // (a new document made from a stored one). False when refused.
  virtual bool EditarRenglon(qint32 /*renglon*/, qint32 /*cantidad*/, const QString& /*deposito*/,
                             bool /*quitarNumeroMI*/) {
    return false;
  }
  // Drops line `renglon`'s serials; the later lines move down one.
  virtual void QuitarRenglon(qint32 /*renglon*/) {}
  // Empties every serial number, keeping the lines, so that they are asked
  // again.
  virtual void BlanquearSeriales() {}

  // The line category stored with a serial ("Categoria" in the serial's
  // extra data, found by the number or by its hexadecimal form); empty
  // when none.
  virtual QString CategoriaSerial(const QString& /*serial*/) const { return {}; }
};
