#pragma once

// The sub-item in which a list view of payment lines shows each field; 0 or
// below shows it nowhere. Only the bank, the card, the number and the amount
// are shown; the others are kept for the windows that pass them.
struct ColumnasListaFormaDePago {
  int idFormaDePago = 0;
  int RequiereBanco = 0;
  int RequiereTarjeta = 0;
  int RequiereInfo = 0;
  int RequiereNumero = 0;
  int idBanco = 0;
  int idTarjeta = 0;
  int Numero = 0;
  int Info = 0;
  int Monto = 0;
};
