#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// What the service states card stores of one state.
struct DatosEstadoServicio {
  qint32 idEstado = 0;
  QString Titulo;
  QString Explicacion;
  bool RequiereNotificarCliente = false;
  bool RequiereNotificarDirector = false;
};

// The named states a service order goes through (waiting for a part, in
// the workshop, ready to collect...), which "Estado" on the order window
// offers. A state's code is its number, above zero; the list is offered in
// that order.
class ReglasEstadosServicio {
 public:
  static constexpr qint32 kFicha = 97;
  static constexpr const char* kTitulo = "Estados de Servicio";
  // Whoever may open and change the service orders keeps their states.
  static constexpr qint32 kPermisoAbrir = 26086;
  static constexpr qint32 kPermisoEditar = 26087;
  static constexpr qint32 kLargoTitulo = 100;

  // The code as a state number: a whole number above zero.
  static bool NumeroEstado(const QString& codigo, qint32& numero);
  static QString TextoNumeroInvalido();
  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosEstadoServicio& d, bool nuevo);
  // How many orders have the state now or had it once ("?": the number).
  static QString ConsultaUso();
  static QString TextoEnUso();
};
