#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

class QObject;
class QWidget;

// Everything a caller can ask of the opening of a card by number. The
// defaults are those the application's MostrarFicha uses; what the opening
// hands back is in ResultadoAbrirFicha.
struct ArgumentosAbrirFicha {
  qint32 Ficha = -1;                 // card number
  QString Clave;                     // key to show; empty opens the card blank
  bool RegistroUnico = false;        // single-record mode
  bool PermitirEdicion = true;       // the caller allows saving
  bool PermitirEliminar = true;      // the caller allows deleting
  bool PermitirAgregar = true;       // the caller allows adding
  bool DevolverClave = false;        // hand the card's key back when it closes
  // Extra values for the card; an invalid QVariant is a value not given.
  QVariant InfoAdic01, InfoAdic02, InfoAdic03;
  bool TransparenciaFondo = true;    // parent translucent while the card shows
  QWidget* FPadre = nullptr;         // owner: pointer, translucency, owner window
  qint32 ModoLite = 0;               // window variant, passed to the factory
  QObject* Transporte = nullptr;     // transport object for the card to process
  QString ClaveAgregar;              // code proposed when the card opens blank
  // With ClaveAgregar: the user has already agreed to add that code, and a
  // card that may add opens on the new record with it in its code box.
  bool AgregarClave = false;
  bool NoMostrar = false;            // prepare only: the window is handed back
  bool CerrarAlGuardar = false;      // close after a save even in multi-record mode
  bool ForzarTouch = false;          // touch layout on any workstation
  bool VentanaTopMost = false;       // ask the card to stay on top
  bool DevolverClaveSecundaria = false;  // read the card's second key back
};
