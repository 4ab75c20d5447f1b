#pragma once

// The twenty printer functions of every emulation. The number is the
// function's place in each emulation, its row in the escape-sequence editor
// and its tag in the template language; it never changes.
enum FuncionImpresion : int {
  fiInicializar = 0,
  fiNegrilla = 1,
  fiSubrayado = 2,
  fiItalicas = 3,
  fiComprimido = 4,
  fiExpandido = 5,
  fiSaltoPagina = 6,
  // The text printer adds one byte after it: the page length in lines.
  fiAlturaPagina = 7,
  fiLetra10CPI = 8,
  fiLetra12CPI = 9,
  fiNuevaLinea = 10,
  fiAperturaGaveta = 11,
  // The data to encode goes between the switch-on and the switch-off bytes.
  fiCodigoBarrasCODE39 = 12,
  fiAlinearIzquierda = 13,
  fiCentrarLinea = 14,
  fiAlinearDerecha = 15,
  fiDobleAltura = 16,
  fiLetraInvertida = 17,
  fiCortarPapel = 18,
  fiCodigoBarrasCODE128 = 19,
};
