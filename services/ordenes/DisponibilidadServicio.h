#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsDB;

// Which items are free and which are taken on one agenda day by the open,
// valid orders scheduled on it: among the elements to occupy (items of
// internal-use departments, counted against their stock in warehouse "DEF"
// of the branch's inventory) or among the services. An order whose agenda
// runs over several days takes its items on every day up to its end. The
// day's occupation is read by one grouped statement, so stations that ask
// at the same time never see each other's work.
class DisponibilidadServicio {
 public:
  enum class Restriccion { ElementosOcupar, Servicios };
  enum class Pestana { Disponibles, Ocupados };

  struct Fila {
    QString idItem;
    QString descripcion;
    QString idDepartamento;
    // Stock left that day (stock minus booked); absent when the item is
    // not booked that day or when services are listed.
    std::optional<Monto> disp;
    // The list's text of "Disp": "Si" for a free item, else a blank and
    // the number.
    QString TextoDisp() const;
  };

  explicit DisponibilidadServicio(clsDB& db) : db_(db) {}

  // The list of the tab; false when the query failed (told by the database
  // layer unless avisarError is off).
  bool Consultar(const QDate& dia, Restriccion r, Pestana p, const QString& inventario, std::vector<Fila>& filas,
                 bool avisarError = true);
  // The statement Consultar runs, with its values in order.
  QString Sentencia(Restriccion r, Pestana p) const;
  static QVariantList Valores(const QDate& dia, const QString& inventario);
  // The item's department is one of internal use.
  bool EsUsoInterno(const QString& idItem);

  // The day moved by one step of the up-down buttons: 0 days, 1 weeks,
  // 2 months (calendar months: the 31st gives the last day of a shorter
  // month); arriba adds, else subtracts.
  static QDate MoverFecha(const QDate& dia, int unidad, bool arriba);

 private:
  clsDB& db_;
};
