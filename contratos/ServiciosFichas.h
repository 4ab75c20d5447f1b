#pragma once
#include "RegistroServicios.h"

#include <QObject>
#include <QString>
#include <QVariant>

// Opening a record card by its number, as the record-card framework provides
// it (ZelC_Campos.AbrirFichaPorNumero). Until the framework installs itself a
// card cannot be opened and the user is told so.
struct PeticionFicha {
  qint32 numero = -1;
  QString clave;                 // key to show; empty = a new or empty card
  bool registroUnico = false;    // single-record mode
  bool permitirEditar = true;
  bool permitirEliminar = true;
  bool permitirAgregar = true;
  QVariant extra1, extra2, extra3;
  bool fondoTransparente = false;
  QObject* padre = nullptr;      // owner window, may be null
  bool modoLigero = false;
  QString clientePrecargar;      // customer an office sales card opens with
  // A card opened blank to add proposes this code.
  QString claveAgregar;
  // The user has already agreed to add claveAgregar: the card opens on the
  // new record with that code.
  bool agregarClave = false;
  // The card closes once a record is saved, even in multi-record mode, and
  // returns the saved record's key: the caller asked for one element.
  bool cerrarAlGuardar = false;
};

class ServiciosFichas {
 public:
  virtual ~ServiciosFichas() = default;

  // True when the card opened (and, where the card returns a key, *claveDevuelta holds it).
  virtual bool AbrirFichaPorNumero(const PeticionFicha& peticion, QString* claveDevuelta = nullptr);
  // Fichas.RevisarFicha: the browse list of every record of card numero,
  // keyed by its first camposClave columns, owned by padre. True when it
  // was shown.
  virtual bool RevisarFicha(qint32 numero, int camposClave, QObject* padre);
};
