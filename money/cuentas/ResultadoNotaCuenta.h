#pragma once
#include <QString>
#include <QtGlobal>

// How a note or advance ended. Only Guardada wrote anything.
struct ResultadoNotaCuenta {
  enum class Estado {
    Guardada,
    Cancelada,   // a question was not answered, or the user gave up
    SinPermiso,  // the right of the account's side was refused
    Rehusada,    // bad input or a state that does not allow it, told to the user
    Fallida,     // a statement or the commit failed: rolled back
  };
  Estado estado = Estado::Cancelada;
  qint32 idMovimientoCuenta = 0;
  // The money of an advance was taken with a card.
  bool conTarjeta = false;
  QString motivo;

  bool Guardada() const { return estado == Estado::Guardada; }
};
