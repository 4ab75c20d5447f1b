#pragma once
#include <QString>
#include <QtGlobal>

#include "RegistroServicios.h"

class QObject;

// What the combo boxes bound to record cards and the element prompt need of
// the other parts of the framework: opening a card by its number with every
// argument a bound combo gives, and the search window over a query. Its own
// default is the program's: a card opens through the program's card service
// (ServiciosFichas) with the arguments it carries, and the search window is
// the framework's; tests put their own in its place.
class ServiciosCombosFicha {
 public:
  // The arguments a bound combo opens its card with; the card returns its
  // key (DevolverClave) and is shown.
  struct AperturaFicha {
    qint32 Ficha = -1;
    QString Clave;
    bool RegistroUnico = false;
    bool PermitirEdicion = true;
    bool PermitirEliminar = false;
    bool PermitirAgregar = false;
    qint32 ModoLite = 0;
    // The code proposed when the card opens to add.
    QString ClaveAgregar;
    bool CerrarAlGuardar = false;
    // The window that holds the combo: the card's owner.
    QObject* FPadre = nullptr;
  };

  virtual ~ServiciosCombosFicha() = default;

  // True when the card opened; claveDevuelta then holds the card's key when
  // it closed.
  virtual bool AbrirFicha(const AperturaFicha& apertura, QString& claveDevuelta);
  // Aplicacion.Ficha_VentanaBusqueda: the search window over the query.
  // False when it could not be shown; true otherwise, with the chosen key in
  // Resultado (empty when nothing was chosen).
  virtual bool VentanaBusqueda(const QString& vSQL, QString& Resultado, const QString& TamanoColumna,
                               QObject* FormOrigen, qint32 vSortKey, const QString& TituloVentana);
};
