#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "impresora/IImpresoraFiscal.h"

// Creates the driver of a printer type. The drivers register one creator
// per type when the program starts; a type nobody registered answers no
// driver and the text "... no está disponible en esta instalación.".
// Creators may be called from the printer's worker thread.
class FabricaImpresorasFiscales {
 public:
  using Creador = std::function<std::unique_ptr<IImpresoraFiscal>()>;

  // Replaces the creator of the type; an empty creator removes it.
  static void Registrar(qint32 tipo, Creador creador);
  static bool Disponible(qint32 tipo);
  // The driver, or null with the reason in *error.
  static std::unique_ptr<IImpresoraFiscal> Crear(qint32 tipo, QString* error = nullptr);

  // The family's name as the messages give it.
  static QString NombreTipo(qint32 tipo);
  static QString TextoNoDisponible(qint32 tipo);
};
