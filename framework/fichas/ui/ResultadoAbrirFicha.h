#pragma once
#include <QString>

#include <memory>
#include <optional>

#include "errores/ErrorVB.h"
#include "fichas/ui/FichaRegistro.h"

// What the opening of a card by number hands back.
struct ResultadoAbrirFicha {
  bool Abierta = false;          // shown (or prepared and handed back)
  QString Clave;                 // the key asked for; the card's key when DevolverClave
  bool TransporteOK = false;     // the card processed the transport object
  QString ClaveSecundaria;       // the card's second key, when asked for
  // The prepared window when NoMostrar; the caller owns it from now on.
  std::unique_ptr<FichaRegistro> FormDevuelto;
  // Set when the card lacks a member the caller's request needs.
  std::optional<ErrorVB> Error;
};
