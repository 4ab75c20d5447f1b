#pragma once
#include <QString>
#include <QtGlobal>

class IAplicacion;
class clsSQLSyntaxEngine;

// The stage of life of the service orders a service report lists: 1 not
// yet opened, 2 open but not closed, 3 closed but not invoiced, 4 invoiced;
// any other answer is every stage. The report asks the stage, composes its
// query up to a WHERE that holds at least one condition on the orders
// aliased O, and then appends the stage's condition and its line of the
// filter text. It also tells whether the selected company is a Mexican one.
class EstadoServiciosReporte {
 public:
  // The four stages offered, in their order.
  static constexpr qint32 kPorAbrir = 1;
  static constexpr qint32 kPorCerrar = 2;
  static constexpr qint32 kCerradosPorFacturar = 3;
  static constexpr qint32 kFacturados = 4;

  // "Filtrar por Estado" with the four stages, the given one preselected;
  // the number of the stage chosen, 0 when the question was cancelled (or
  // no dialog can be shown).
  static qint32 PedirEstadoServicios(qint32 opcionPredeterminada);

  // Appends a line break and the stage's filter line to descriptor and,
  // for stages 1 to 4, the stage's condition (each beginning with " AND ")
  // to condicion, in the dialect's booleans; soloFacturados is true only
  // for stage 4. Any other value appends "Todos los servicios" and leaves
  // condicion as it was.
  static void CondicionEstadoServicios(const clsSQLSyntaxEngine& sql, QString& condicion, QString& descriptor,
                                       qint32 opcion, bool& soloFacturados);

  // Whether the country code is Mexico's ("mx", in any case).
  static bool CompaniaEsMexico(const QString& pais);
  // Whether the program's selected company is a Mexican one.
  static bool CompaniaEsMexico(const IAplicacion& aplicacion);
};
