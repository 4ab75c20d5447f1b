#pragma once
#include <QString>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"

class clsDB;
class IDialogosCaja;

// A register found closed by an operation whose window holds the program
// (a payment, a till's charge): the cashier cannot reach the register
// window from there, so the opening is offered in its place. Nothing is
// asked while a transaction is open: the question comes first, the
// opening's own transaction is over when this returns.
class OfertaAperturaCaja {
 public:
  OfertaAperturaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache = CacheCaja::Proceso());

  // Asks `pregunta` (Yes or No, titled `titulo`); on Yes opens the register
  // `idCaja` with its usual questions. Whether the register is open now.
  bool Ofrecer(const QString& idCaja, const QString& pregunta, const QString& titulo);
  // Said when the register was found open once the question was answered.
  static QString TextoYaAbierta();

 private:
  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  CacheCaja& cache_;
};
