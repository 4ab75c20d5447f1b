#pragma once
#include <memory>

#include "RegistroServicios.h"
#include <QString>

class QObject;

// The record cards the options window opens: one card on a key, or the
// browse window of a card. By default both go through the program's card
// service (ServiciosFichas); tests install their own.
class IFichasOpciones {
 public:
  // VAT rates, opened on key "123"; document numbering, browsed with two key fields.
  static constexpr int kFichaAlicuotasIVA = 42;
  static constexpr int kFichaCorrelativos = 43;

  virtual ~IFichasOpciones();

  // Opens card Ficha modally on Clave; true when it was shown.
  virtual bool AbrirFichaPorNumero(int Ficha, const QString& Clave, QObject* dueno) = 0;
  // Opens the browse window of card Ficha; true when it was shown.
  virtual bool RevisarFicha(int Ficha, int CamposClave, QObject* dueno) = 0;

  // What answers while nobody installed one: the program's card service.
  static std::shared_ptr<IFichasOpciones> CrearRespaldo();
};
