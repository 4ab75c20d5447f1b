#pragma once
#include <QString>

// The numbered texts the record cards show, read from the program's string
// table, and the product name that titles the messages that are not the
// card's own.
class TextosFichas {
 public:
  static constexpr int kErrorMostrarRegistro = 10002;
  static constexpr int kAgregarNuevoElemento = 10003;
  static constexpr int kNoSeEncontroRegistro = 10004;
  static constexpr int kSinAccesoVentana = 10006;
  static constexpr int kCambiosGuardados = 10008;
  static constexpr int kRegistros = 10009;
  static constexpr int kSinClaveRegistro = 10010;
  static constexpr int kNoSePermiteEliminar = 10011;
  static constexpr int kNoEliminarPredeterminado = 10012;
  static constexpr int kSeguroEliminar = 10013;
  static constexpr int kElementoEliminado = 10014;
  static constexpr int kCambiarDatosPredeterminado = 10015;
  static constexpr int kCaptionCodigo = 35008;
  static constexpr int kCaptionDescripcion = 35016;
  static constexpr int kCaptionMarca = 35040;
  static constexpr int kCaptionDepartamento = 35042;
  static constexpr int kBusquedaPorSeriales = 36914;

  // The text of a number; an unknown number gives an empty text.
  static QString texto(int id);
  // The program's name as the application carries it ("Velmora" by default).
  static QString producto();
};
