#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// How a sales listing is grouped and ordered, whether lines go by their
// category, whether only the summary prints and which area it covers; with
// the locks its caller may put on the choices before asking.
class OpcionesListadoVentas {
 public:
  enum Agrupar { PorDepartamento = 1, PorMarca = 2, PorPatron = 3, PorVendedor = 4 };
  enum Ordenar { MayorVentaPrimero = 1, MenorVentaPrimero = 2, SinOrdenar = 3 };

  struct Bloqueos {
    bool agrupar = false;           // grouping fixed on "Vendedor"
    bool resumen = false;           // the summary box fixed as it is
    bool agruparCategoria = false;  // the category box cleared and fixed
  };

  qint32 agrupar = PorDepartamento;
  qint32 ordenar = MayorVentaPrimero;
  bool categoria = false;
  bool soloResumen = false;
  QString ambiente;  // empty for every area

  static QStringList EntradasAgrupar();
  static QStringList EntradasOrdenar();

  // The answers of the dialog as it opens with those locks: what express
  // runs take without asking.
  static OpcionesListadoVentas Predeterminadas(const Bloqueos& b);
  // The answers from the lists' indexes (0 on) and the chosen area entry
  // (index 0 is "(Todos)"); indexes out of range fall back to the first
  // entry. Locked choices keep their locked values.
  static OpcionesListadoVentas DesdeIndices(qint32 indiceAgrupar, qint32 indiceOrdenar, bool categoria,
                                            bool soloResumen, qint32 indiceAmbiente, const QString& ambiente,
                                            const Bloqueos& b);
  bool operator==(const OpcionesListadoVentas&) const = default;
};
